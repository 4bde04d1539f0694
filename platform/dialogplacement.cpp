#include "platform/dialogplacement.h"

#include "platform/twips.h"

#include <QWidget>

namespace DialogPlacement {

namespace {

constexpr int BelowMainTopTwips = 1500;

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
    const QRect frame = mainWindow.frameGeometry();
    const QPointF corner =
        position(QRectF(frame.x() * TwipsPerPixel, frame.y() * TwipsPerPixel,
                        frame.width() * TwipsPerPixel, frame.height() * TwipsPerPixel),
                 dialogWidthTwips);
    dialog.move(qRound(twipsToPixelsF(corner.x())), qRound(twipsToPixelsF(corner.y())));
}

} // namespace DialogPlacement
