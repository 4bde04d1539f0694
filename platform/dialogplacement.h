#pragma once

#include <QPointF>
#include <QRectF>

class QWidget;

// The tool's small fixed dialogs: sized by their outer window, and opened 1500 twips below
// the main window's top edge, centred on its width, the widths being the outer widths of
// the two windows.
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

} // namespace DialogPlacement
