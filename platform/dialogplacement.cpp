/*
 * Places dialogs by working in twips. The main window's outer geometry and the dialog's outer size
 * are turned into twips, the corner is worked out there, and the result is turned back into whole
 * pixels for the move.
 */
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

// The dialog's outer size in twips as it is shown over main: its own size with the frame
// that main has (the dialog gets its own only once shown).
QSizeF outerSize(const QWidget &dialog, const QWidget &main)
{
    // The main window's frame is its outer size less its inner size; inside 800 x 600 with outer
    // 808 x 631 adds 8 x 31 to the dialog.
    const QSize outer = dialog.size() + (main.frameGeometry().size() - main.size());
    return toTwips(QRect(QPoint(), outer)).size();
}

void moveTo(QWidget &dialog, const QPointF &cornerTwips)
{
    // A corner in twips may fall between pixels; each axis goes to the nearest.
    dialog.move(qRound(twipsToPixelsF(cornerTwips.x())), qRound(twipsToPixelsF(cornerTwips.y())));
}

} // namespace

QPointF position(const QRectF &mainWindowTwips, qreal dialogWidthTwips)
{
    // Over a main window at left 0 and 9000 twips wide, a 4000-twip dialog gets left 2500.
    return QPointF(mainWindowTwips.left() + (mainWindowTwips.width() - dialogWidthTwips) / 2.0,
                   mainWindowTwips.top() + BelowMainTopTwips);
}

void placeOver(QWidget &dialog, const QWidget &mainWindow)
{
    // A child widget may be passed; its top-level window is what the dialog is placed over.
    const QWidget &main = *mainWindow.window();
    moveTo(dialog, position(toTwips(main.frameGeometry()), outerSize(dialog, main).width()));
}

QPointF centredPosition(const QRectF &mainWindowTwips, const QSizeF &dialogTwips)
{
    return QPointF(mainWindowTwips.left() + (mainWindowTwips.width() - dialogTwips.width()) / 2.0,
                   mainWindowTwips.top() + (mainWindowTwips.height() - dialogTwips.height()) / 2.0);
}

void centreOver(QWidget &dialog, const QWidget &mainWindow)
{
    const QWidget &main = *mainWindow.window();
    moveTo(dialog, centredPosition(toTwips(main.frameGeometry()), outerSize(dialog, main)));
}

} // namespace DialogPlacement
