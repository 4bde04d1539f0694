#include "platform/dialogplacement.h"

#include "platform/twips.h"

#include <QWidget>

namespace DialogPlacement {

namespace {

constexpr int BelowMainTopTwips = 1500;

QRectF toTwips(const QRect &pixels)
{
    return QRectF(pixels.x() * TwipsPerPixel, pixels.y() * TwipsPerPixel,
                  pixels.width() * TwipsPerPixel, pixels.height() * TwipsPerPixel);
}

void moveTo(QWidget &dialog, const QPointF &cornerTwips)
{
    dialog.move(qRound(twipsToPixelsF(cornerTwips.x())), qRound(twipsToPixelsF(cornerTwips.y())));
}

} // namespace

void setOuterSize(QWidget &dialog, int outerWidthTwips, int outerHeightTwips)
{
    dialog.setFixedSize(twipsToPixels(outerWidthTwips - FrameWidthTwips),
                        twipsToPixels(outerHeightTwips - FrameHeightTwips));
}

QPointF position(const QRectF &mainWindowTwips, int dialogWidthTwips)
{
    return QPointF(mainWindowTwips.left() + (mainWindowTwips.width() - dialogWidthTwips) / 2.0,
                   mainWindowTwips.top() + BelowMainTopTwips);
}

void placeOver(QWidget &dialog, const QWidget &mainWindow, int dialogWidthTwips)
{
    moveTo(dialog, position(toTwips(mainWindow.frameGeometry()), dialogWidthTwips));
}

QPointF centredPosition(const QRectF &mainWindowTwips, const QSizeF &dialogTwips)
{
    return QPointF(mainWindowTwips.left() + (mainWindowTwips.width() - dialogTwips.width()) / 2.0,
                   mainWindowTwips.top() + (mainWindowTwips.height() - dialogTwips.height()) / 2.0);
}

void centreOver(QWidget &dialog, const QWidget &mainWindow)
{
    const QWidget &main = *mainWindow.window();
    const QRect frame = main.frameGeometry();
    const QSize outer = dialog.size() + (frame.size() - main.size());
    moveTo(dialog, centredPosition(toTwips(frame), toTwips(QRect(QPoint(), outer)).size()));
}

} // namespace DialogPlacement
