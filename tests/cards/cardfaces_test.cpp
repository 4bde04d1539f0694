/*
 * Checks every pixel of the blank card faces against a rule mask built in the test: text colour on
 * a rule, paper colour everywhere else. The face index encodes the merged rows: 0 none, 1 upper, 2
 * lower, 3 both. It also checks that faces are cached and how Type_Carte maps to a colour style.
 */
#include "cards/cardfaces.h"
#include "cards/cardstyle.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using RuleMask = std::function<bool(int x, int y)>;

// Indexes 1 and 3 have the upper row merged. mergedLower below gives 2 and 3, so each row adds its
// own bit to the index.
bool mergedUpper(int index)
{
    return index == 1 || index == 3;
}

bool mergedLower(int index)
{
    return index == 2 || index == 3;
}

// The strip's grid: double rule, row rules up to the right rule, dividers of five-cell rows.
RuleMask stripRules(int style, int index)
{
    // The double rule covers rows 21–22 at full width. From row 23 down there is a right rule at x
    // 396, widened to 397 for style 2. Row rules at y 44 and 67 stop at x 396. Dividers are drawn
    // only in rows that are not merged.
    return [=](int x, int y) {
        const int rightRuleEnd = style == 2 ? 397 : 396;
        if (y == 21 || y == 22)
            return true;
        if (y >= 23 && x >= 396 && x <= rightRuleEnd)
            return true;
        if ((y == 44 || y == 67) && x <= 396)
            return true;
        const bool divider = x == 78 || x == 157 || x == 236 || x == 315;
        if (divider && y >= 45 && y <= 66 && !mergedUpper(index))
            return true;
        if (divider && y >= 68 && y <= 89 && !mergedLower(index))
            return true;
        return false;
    };
}

RuleMask miniRules(int index)
{
    // The mini card rules are two pixels thick, rows 20–21 and 42–43 and the divider pairs, and
    // the mini card has no right rule.
    return [=](int x, int y) {
        if (y == 20 || y == 21 || y == 42 || y == 43)
            return true;
        const bool divider = x == 63 || x == 64 || x == 127 || x == 128 || x == 191 || x == 192 ||
                             x == 255 || x == 256;
        if (divider && y >= 22 && y <= 41 && !mergedUpper(index))
            return true;
        if (divider && y >= 44 && y <= 64 && !mergedLower(index))
            return true;
        return false;
    };
}

// Every pixel from firstRow down is the text colour on the rules and the paper colour
// elsewhere; rows above it are in one of the two colours.
void expectFace(const QImage &face, QSize size, int style, int firstRow, const RuleMask &rule,
                const char *what, int index, const QColor &paperColour)
{
    const CardStyle colours = CardStyle::byNumber(style);
    ASSERT_EQ(face.size(), size);
    EXPECT_EQ(face.format(), QImage::Format_RGB32);
    EXPECT_EQ(face.dotsPerMeterX(), 3780);
    int wrong = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            // Masking with 0xFFFFFF compares only RGB and ignores alpha.
            const QRgb pixel = face.pixel(x, y) & 0xFFFFFF;
            const QRgb ink = colours.text.rgb() & 0xFFFFFF;
            const QRgb paper = paperColour.rgb() & 0xFFFFFF;
            const bool ok = y < firstRow ? (pixel == ink || pixel == paper)
                                         : pixel == (rule(x, y) ? ink : paper);
            // Only the first three wrong pixels are reported, so one shifted rule doesn't flood
            // the output with thousands of failures.
            if (!ok && ++wrong <= 3)
                ADD_FAILURE() << what << " style " << style << " index " << index << " pixel " << x
                              << "," << y;
        }
    }
}

} // namespace

// Rows 0–20 hold the decoration artwork, so there they need only be one of the two colours.
TEST(CardFaces, StripFacesFollowTheGridInTheStyleColours)
{
    for (int style : {1, 2})
        for (int index = 0; index < 4; ++index)
            expectFace(CardFaces::strip(style, index), QSize(408, 90), style, 21,
                       stripRules(style, index), "strip", index,
                       CardStyle::byNumber(style).background);
}

// The first row is 0, so every mini card pixel must fit the mask.
TEST(CardFaces, MiniCardFacesFollowTheGridInTheStyleColours)
{
    for (int style : {1, 2})
        for (int index = 0; index < 4; ++index)
            // Style 1: a black face; style 2: the style's background.
            expectFace(CardFaces::mini(style, index), QSize(320, 65), style, 0, miniRules(index),
                       "mini card", index,
                       style == 1 ? QColor(0, 0, 0) : CardStyle::byNumber(style).background);
}

// Requires more than 50 pixels in exactly the text colour in the band above row 21. This compares
// full QRgb values, alpha included.
TEST(CardFaces, DecorationBandCarriesSomeArtwork)
{
    for (int style : {1, 2}) {
        const QImage &face = CardFaces::strip(style, 0);
        const QRgb ink = CardStyle::byNumber(style).text.rgb();
        int inked = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < face.width(); ++x)
                inked += face.pixel(x, y) == ink;
        EXPECT_GT(inked, 50) << "style " << style;
    }
}

// The same address on repeated calls shows that a face is built once and returned by reference.
// Style 0 shares its face with style 2.
TEST(CardFaces, FacesAreMadeOnceAndKept)
{
    EXPECT_EQ(&CardFaces::strip(1, 2), &CardFaces::strip(1, 2));
    EXPECT_EQ(CardFaces::strip(2, 3).cacheKey(), CardFaces::strip(2, 3).cacheKey());
    EXPECT_EQ(&CardFaces::strip(0, 1), &CardFaces::strip(2, 1));
}

// Only Type_Carte 1 gives style 1. Every other value tried, including 0 and -1, gives style 2.
TEST(CardStyle, StyleOneOnlyForTypeCarteOne)
{
    EXPECT_EQ(CardStyle::fromTypeCarte(1).background, QColor(23, 23, 23));
    EXPECT_EQ(CardStyle::fromTypeCarte(1).text, QColor(255, 142, 41));
    for (int typeCarte : {0, 2, 3, -1}) {
        EXPECT_EQ(CardStyle::fromTypeCarte(typeCarte).number, 2);
        EXPECT_EQ(CardStyle::fromTypeCarte(typeCarte).background, QColor(235, 155, 9));
        EXPECT_EQ(CardStyle::fromTypeCarte(typeCarte).text, QColor(0, 0, 0));
    }
}
