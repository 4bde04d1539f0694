#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QWidget;

// The tool's small fixed dialogs, placed over the main window by outer sizes (the windows
// with their frames). The card style and image mode dialogs are sized by their outer window
// and opened 1500 twips below the main window's top edge, centred on its width; the
// language chooser is centred on the main window both ways.
namespace DialogPlacement {

// What the fixed dialog border and the caption bar take from a dialog's outer size.
constexpr int FrameWidthTwips = 90;
constexpr int FrameHeightTwips = 360;

// Fixes dialog's size so that its outer window is outerWidthTwips x outerHeightTwips.
void setOuterSize(QWidget &dialog, int outerWidthTwips, int outerHeightTwips);

// Top-left corner in twips of a dialog dialogWidthTwips wide (outer) over a main window
// whose outer geometry in twips is mainWindowTwips: 1500 below its top, centred on its
// width (halves kept).
QPointF position(const QRectF &mainWindowTwips, int dialogWidthTwips);

// Moves dialog, dialogWidthTwips wide (outer), to position() over mainWindow's outer
// geometry, to the nearest pixel.
void placeOver(QWidget &dialog, const QWidget &mainWindow, int dialogWidthTwips);

// Top-left corner in twips of a dialog of outer size dialogTwips centred on a main window
// whose outer geometry in twips is mainWindowTwips (halves kept).
QPointF centredPosition(const QRectF &mainWindowTwips, const QSizeF &dialogTwips);

// Moves dialog to centredPosition() over the outer geometry of mainWindow's window, to the
// nearest pixel. A dialog not yet shown has no frame: its outer size is taken as its own
// size plus the frame that the window system gives the main window (none without a window
// manager), so that it is centred the same with or without one.
void centreOver(QWidget &dialog, const QWidget &mainWindow);

} // namespace DialogPlacement
