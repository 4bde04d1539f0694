/*
 * Draws named SVG pictures from the compiled-in artwork resource into pixmaps and icons, at a
 * chosen device pixel ratio.
 */
#include "editor/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

static void initArtworkResource()
{
    // The function-local static runs Q_INIT_RESOURCE once, on the first call, however many
    // pictures are drawn after it.
    static const bool done = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)done;
}

namespace Artwork {

QPixmap pixmap(const QString &name, qreal devicePixelRatio)
{
    initArtworkResource();
    QSvgRenderer renderer(QStringLiteral(":/artwork/%1.svg").arg(name));
    if (!renderer.isValid())
        return QPixmap();
    const QSize size = renderer.defaultSize();
    // Example: a 16x16 picture at ratio 2 gets a 32x32 pixmap, which setDevicePixelRatio then
    // reports as 16x16 logical pixels.
    QPixmap picture(size * devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QIcon icon(const QString &name, qreal devicePixelRatio)
{
    return QIcon(pixmap(name, devicePixelRatio));
}

} // namespace Artwork
