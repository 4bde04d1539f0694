/*
 * Checks the x positions CardLayout gives for captions. For a cell caption, x = column left +
 * (cell width − character width × length) / 2, and a length of 11 or more puts it at the column
 * left. For a merged caption the formula uses the row width and is never clamped.
 */
#include "cards/cardlayout.h"

#include <gtest/gtest.h>

using Touche::Row;

namespace {

struct CellCase
{
    int column;
    qsizetype length;
    double x;
};

struct MergedCase
{
    Row row;
    qsizetype length;
    double x;
};

} // namespace

// For the strip, cells are 1200 wide and a character is 109. For example column 0, length 1 gives
// 20 + (1200 − 109) / 2 = 565.5, and column 3, length 4 gives 3548 + 382 = 3930.
TEST(CardLayout, StripCellCaptionsAreCentredBelowElevenCharactersWithHalvesKept)
{
    const CellCase cases[] = {{0, 0, 620},   {0, 1, 565.5}, {0, 2, 511},  {0, 10, 75},
                              {0, 11, 20},   {0, 500, 20},  {3, 4, 3930}, {1, 11, 1205},
                              {2, 11, 2391}, {4, 0, 5377},  {4, 11, 4777}};
    for (const CellCase &c : cases)
        EXPECT_DOUBLE_EQ(CardLayout::strip().cellCaptionX(c.column, c.length), c.x)
            << "column " << c.column << " length " << c.length;
}

// Upper row: 40 + (5760 − 109 × length) / 2; the lower row uses a base of 20. At 53 characters the
// upper x is 31.5, and at 54 it is 40 − 63 = −23.
TEST(CardLayout, StripMergedCaptionsRunPastTheLeftEdgeWhenLong)
{
    const MergedCase cases[] = {{Row::Upper, 0, 2920},  {Row::Upper, 53, 31.5},
                                {Row::Upper, 54, -23},  {Row::Lower, 0, 2900},
                                {Row::Lower, 53, 11.5}, {Row::Lower, 54, -43}};
    for (const MergedCase &c : cases)
        EXPECT_DOUBLE_EQ(CardLayout::strip().mergedCaptionX(c.row, c.length), c.x)
            << "length " << c.length;
}

// For the mini card, cells are 862 wide and a character is 96. Length 10 in column 0 gives 30 +
// (862 − 960) / 2 = −19; a length of 11 or more snaps to the column left, 30.
TEST(CardLayout, MiniCardCellCaptionsAreCentredBelowElevenCharacters)
{
    const CellCase cases[] = {{0, 0, 461}, {0, 1, 413},  {0, 9, 29},   {0, 10, -19},
                              {0, 11, 30}, {0, 500, 30}, {2, 4, 2189}, {4, 11, 3880}};
    for (const CellCase &c : cases)
        EXPECT_DOUBLE_EQ(CardLayout::mini().cellCaptionX(c.column, c.length), c.x)
            << "column " << c.column << " length " << c.length;
}

// The mini card row is 4800 wide, so 50 characters fill it exactly (x = 40) and 51 gives 40 − 48 =
// −8.
TEST(CardLayout, MiniCardMergedCaptionsRunPastTheLeftEdgeWhenLong)
{
    const MergedCase cases[] = {{Row::Upper, 0, 2440}, {Row::Upper, 50, 40}, {Row::Upper, 51, -8},
                                {Row::Lower, 0, 2420}, {Row::Lower, 50, 20}, {Row::Lower, 51, -28}};
    for (const MergedCase &c : cases)
        EXPECT_DOUBLE_EQ(CardLayout::mini().mergedCaptionX(c.row, c.length), c.x)
            << "length " << c.length;
}

// The length is 2^40, and the expected value is computed in double.
TEST(CardLayout, HugeLengthsDoNotOverflow)
{
    const qsizetype huge = qsizetype(1) << 40;
    EXPECT_DOUBLE_EQ(CardLayout::strip().mergedCaptionX(Row::Upper, huge),
                     40 + (5760 - 109.0 * double(huge)) / 2);
}

TEST(CardLayout, BackgroundIndexFollowsTheRowModes)
{
    // The first flag adds 1 and the second adds 2.
    EXPECT_EQ(backgroundIndex(false, false), 0);
    EXPECT_EQ(backgroundIndex(true, false), 1);
    EXPECT_EQ(backgroundIndex(false, true), 2);
    EXPECT_EQ(backgroundIndex(true, true), 3);
}
