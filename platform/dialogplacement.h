#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QWidget;

// The tool's small fixed dialogs, placed over the main window by outer sizes (the windows
// with their frames), as shown. The card style and image mode dialogs open 1500 twips below
// the main window's top edge, centred on its width; the language chooser is centred on the
// main window both ways.
namespace DialogPlacement {

// Top-left corner in twips of a dialog dialogWidthTwips wide (outer) over a main window
// whose outer geometry in twips is mainWindowTwips: 1500 below its top, centred on its
// width (halves kept).
QPointF position(const QRectF &mainWindowTwips, qreal dialogWidthTwips);

// Moves dialog to position() over the outer geometry of mainWindow's window, by the
// dialog's outer width (see centreOver), to the nearest pixel.
void placeOver(QWidget &dialog, const QWidget &mainWindow);

// Top-left corner in twips of a dialog of outer size dialogTwips centred on a main window
// whose outer geometry in twips is mainWindowTwips (halves kept).
QPointF centredPosition(const QRectF &mainWindowTwips, const QSizeF &dialogTwips);

// Moves dialog to centredPosition() over the outer geometry of mainWindow's window, to the
// nearest pixel. A dialog not yet shown has no frame: its outer size is taken as its own
// size plus the frame that the window system gives the main window (none without a window
// manager), so that it is centred the same with or without one.
void centreOver(QWidget &dialog, const QWidget &mainWindow);

} // namespace DialogPlacement
