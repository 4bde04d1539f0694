/*
 * cardTexts turns a document into PlacedText entries (text, x, y, point size) for one card layout.
 * The order is the title, then the upper row left to right, then the lower row. A merged row gives
 * a single entry taken from its first slot. The strip keeps leading blanks but trims trailing
 * ones. The mini card trims both sides and cuts cell captions to ten characters. Only the space
 * counts as a blank.
 */
#include "cards/cardtexts.h"

#include "document/documentaide.h"

#include <gtest/gtest.h>

using Touche::Row;

namespace {

// Builds a QString from a UTF-16 literal, so the emoji below stay surrogate pairs.
QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

// Slot n holds n + 1 x's, so lengths run 1–10 and every caption is centred. For example slot 0
// gives 20 + (1200 − 109) / 2 = 565.5.
TEST(CardTexts, StripListsTitleThenUpperThenLowerRowLeftToRight)
{
    DocumentAide doc;
    doc.setTitle(QStringLiteral("  Prime  "));
    for (int slot = 0; slot < 10; ++slot)
        doc.setCaption(slot, QString(slot + 1, QLatin1Char('x')));

    const QList<PlacedText> texts = cardTexts(CardLayout::strip(), doc);
    ASSERT_EQ(texts.size(), 11);
    EXPECT_EQ(texts[0].text, QStringLiteral("Prime"));
    EXPECT_DOUBLE_EQ(texts[0].x, 140);
    EXPECT_DOUBLE_EQ(texts[0].y, 350);
    EXPECT_DOUBLE_EQ(texts[0].pointSize, 12);
    const int columns[] = {20, 1205, 2391, 3548, 4777};
    for (int slot = 0; slot < 10; ++slot) {
        const PlacedText &caption = texts[slot + 1];
        EXPECT_EQ(caption.text, doc.caption(slot));
        EXPECT_DOUBLE_EQ(caption.y, slot < 5 ? 720 : 1070);
        EXPECT_DOUBLE_EQ(caption.pointSize, 9);
        const int n = slot + 1;
        EXPECT_DOUBLE_EQ(caption.x,
                         n >= 11 ? columns[slot % 5] : columns[slot % 5] + (1200 - 109 * n) / 2.0);
    }
}

// "  ab" keeps its blanks but is placed as length 2: 20 + (1200 − 218) / 2 = 511. "ab  " loses its
// trailing blanks and gets the same 491 offset in column 1.
TEST(CardTexts, StripKeepsLeadingBlanksAndPlacesByTheTrimmedLength)
{
    DocumentAide doc;
    doc.setCaption(0, QStringLiteral("  ab"));
    doc.setCaption(1, QStringLiteral("ab  "));
    const QList<PlacedText> texts = cardTexts(CardLayout::strip(), doc);
    EXPECT_EQ(texts[1].text, QStringLiteral("  ab"));
    EXPECT_DOUBLE_EQ(texts[1].x, 511);
    EXPECT_EQ(texts[2].text, QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(texts[2].x, 1205 + 491);
}

// Slot 5 is the lower row's first cell. At 500 characters it stays whole and sits at the column
// left, 20.
TEST(CardTexts, StripPrintsLongCaptionsWhole)
{
    DocumentAide doc;
    const QString longCaption(500, QLatin1Char('W'));
    doc.setCaption(5, longCaption);
    const QList<PlacedText> texts = cardTexts(CardLayout::strip(), doc);
    EXPECT_EQ(texts[6].text, longCaption);
    EXPECT_DOUBLE_EQ(texts[6].x, 20);
}

// The second slot's "hidden" produces no entry. "Upper" is 5 × 109 = 545 wide and is centred on
// the 5760 row. On the mini card, 5 × 96 = 480.
TEST(CardTexts, MergedRowsGiveOneTextFromTheirFirstCaption)
{
    DocumentAide doc;
    doc.setCaption(0, QStringLiteral("Upper"));
    doc.setCaption(1, QStringLiteral("hidden"));
    doc.setCaption(5, QStringLiteral("Lower"));
    doc.setRowMerged(Row::Upper, true);
    doc.setRowMerged(Row::Lower, true);

    const QList<PlacedText> strip = cardTexts(CardLayout::strip(), doc);
    ASSERT_EQ(strip.size(), 3);
    EXPECT_EQ(strip[1].text, QStringLiteral("Upper"));
    EXPECT_DOUBLE_EQ(strip[1].x, 40 + (5760 - 545) / 2.0);
    EXPECT_EQ(strip[2].text, QStringLiteral("Lower"));
    EXPECT_DOUBLE_EQ(strip[2].x, 20 + (5760 - 545) / 2.0);

    const QList<PlacedText> mini = cardTexts(CardLayout::mini(), doc);
    ASSERT_EQ(mini.size(), 3);
    EXPECT_DOUBLE_EQ(mini[1].pointSize, 7);
    EXPECT_DOUBLE_EQ(mini[1].y, 370);
    EXPECT_DOUBLE_EQ(mini[2].pointSize, 8);
    EXPECT_DOUBLE_EQ(mini[2].y, 710);
    EXPECT_DOUBLE_EQ(mini[2].x, 20 + (4800 - 480) / 2.0);
}

// Seven entries: the title, the five upper cells and the merged lower row. The 16-character
// caption is cut to ten letters. The one that is already ten long stays whole and sits 49 left of
// column 2's left edge at 1950. The merged row's 60 m's are not cut, and their x goes negative.
TEST(CardTexts, MiniCardTrimsBothSidesAndCutsCellCaptionsToTen)
{
    DocumentAide doc;
    doc.setTitle(QStringLiteral(" Prime "));
    doc.setCaption(0, QStringLiteral("  ab"));
    doc.setCaption(1, QStringLiteral("ABCDEFGHIJKLMNOP"));
    doc.setCaption(2, QStringLiteral("ABCDEFGHIJ"));
    doc.setCaption(5, QString(60, QLatin1Char('m')));
    doc.setRowMerged(Row::Lower, true);

    const QList<PlacedText> texts = cardTexts(CardLayout::mini(), doc);
    ASSERT_EQ(texts.size(), 7);
    EXPECT_EQ(texts[0].text, QStringLiteral("Prime"));
    EXPECT_DOUBLE_EQ(texts[0].x, 100);
    EXPECT_DOUBLE_EQ(texts[0].y, 24);
    EXPECT_DOUBLE_EQ(texts[0].pointSize, 11);
    EXPECT_EQ(texts[1].text, QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(texts[1].x, 30 + (862 - 192) / 2.0);
    EXPECT_DOUBLE_EQ(texts[1].pointSize, 6);
    EXPECT_EQ(texts[2].text, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_DOUBLE_EQ(texts[2].x, 1000);
    EXPECT_EQ(texts[3].text, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_DOUBLE_EQ(texts[3].x, 1950 - 49);
    EXPECT_EQ(texts[6].text, QString(60, QLatin1Char('m')));
    EXPECT_DOUBLE_EQ(texts[6].x, 20 + (4800 - 96 * 60) / 2.0);
}

// Cutting at ten code units would leave the high half of the first emoji, so the cut drops the
// whole pair and leaves nine characters.
TEST(CardTexts, CutNeverLeavesHalfASurrogatePair)
{
    DocumentAide doc;
    doc.setCaption(0, text(u"123456789\U0001F600\U0001F600"));
    const QList<PlacedText> texts = cardTexts(CardLayout::mini(), doc);
    EXPECT_EQ(texts[1].text, QStringLiteral("123456789"));
}

// The tab survives trimming on both sides. "a\t" is placed as two characters: 20 + (1200 − 218) /
// 2.
TEST(CardTexts, OnlyTheSpaceCountsAsABlank)
{
    DocumentAide doc;
    doc.setTitle(QStringLiteral("\tTab "));
    doc.setCaption(0, QStringLiteral("a\t"));
    const QList<PlacedText> texts = cardTexts(CardLayout::strip(), doc);
    EXPECT_EQ(texts[0].text, QStringLiteral("\tTab"));
    EXPECT_EQ(texts[1].text, QStringLiteral("a\t"));
    EXPECT_DOUBLE_EQ(texts[1].x, 20 + (1200 - 218) / 2.0);
}
