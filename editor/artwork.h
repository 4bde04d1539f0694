#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The window's own pictures, drawn from the SVG files of the artwork resource.
namespace Artwork {

// The picture of that name (its file name without ".svg") at its own size in pixels, drawn
// for the given device pixel ratio. A null pixmap when there is no such picture.
QPixmap pixmap(const QString &name, qreal devicePixelRatio = 1.0);

// The picture as an icon, drawn at its own size for the given device pixel ratio.
QIcon icon(const QString &name, qreal devicePixelRatio = 1.0);

} // namespace Artwork
