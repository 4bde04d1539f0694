/*
 * Builds each of the two fixed card layouts once, on first call, and places captions by an
 * estimated width. A cell caption is centred by taking its characters times charWidth from the
 * cell width and halving the rest. A merged caption does the same over the whole row's span, plus
 * that row's offset. backgroundIndex turns the two row modes into the face index that CardFaces
 * draws.
 */
#include "cards/cardlayout.h"

namespace {

CardLayout makeStrip()
{
    CardLayout layout;
    layout.pixels = QSize(408, 90);
    layout.titleX = 140;
    layout.titleY = 350;
    layout.titleSize = 12;
    layout.rowTop = {720, 1070};
    layout.cellCaptionSize = 9;
    layout.mergedSize = {9, 9};
    layout.columnStart = {20, 1205, 2391, 3548, 4777};
    layout.cellWidth = 1200;
    layout.charWidth = 109;
    layout.mergedSpan = 5760;
    layout.mergedOffset = {40, 20};
    layout.miniCard = false;
    return layout;
}

CardLayout makeMini()
{
    CardLayout layout;
    layout.pixels = QSize(320, 65);
    layout.titleX = 100;
    layout.titleY = 24;
    layout.titleSize = 11;
    layout.rowTop = {370, 710};
    layout.cellCaptionSize = 6;
    layout.mergedSize = {7, 8};
    layout.columnStart = {30, 1000, 1950, 2920, 3880};
    layout.cellWidth = 862;
    layout.charWidth = 96;
    layout.mergedSpan = 4800;
    layout.mergedOffset = {40, 20};
    layout.miniCard = true;
    return layout;
}

// Half of (span - charWidth * n), computed without overflow for any text length.
double centringShift(int span, int charWidth, qsizetype n)
{
    // The factors are widened to 64 bits before multiplying, so no text length can overflow. A
    // text wider than the span gives a negative shift, which moves the caption left of its start.
    const qint64 free = qint64(span) - qint64(charWidth) * qint64(n);
    return double(free) / 2.0;
}

} // namespace

const CardLayout &CardLayout::strip()
{
    static const CardLayout layout = makeStrip();
    return layout;
}

const CardLayout &CardLayout::mini()
{
    static const CardLayout layout = makeMini();
    return layout;
}

double CardLayout::cellCaptionX(int column, qsizetype n) const
{
    const int start = columnStart[column];
    if (n >= CentringLimit)
        return start;
    // For example, on the strip, column 1 with n = 4 gives 1205 + (1200 - 4 * 109) / 2 = 1205 +
    // 382 = 1587 twips.
    return start + centringShift(cellWidth, charWidth, n);
}

double CardLayout::mergedCaptionX(Touche::Row row, qsizetype n) const
{
    return mergedOffset[static_cast<int>(row)] + centringShift(mergedSpan, charWidth, n);
}

// This matches the face drawing, where index 1 or 3 leaves the upper row undivided and index 2 or
// 3 the lower.
int backgroundIndex(bool upperMerged, bool lowerMerged)
{
    if (upperMerged && lowerMerged)
        return 3;
    if (lowerMerged)
        return 2;
    if (!upperMerged)
        return 0;
    return 1;
}
