/*
 * Tests the banner drawer AsciiArt and the banner insert tool. Each glyph has a fixed width and is
 * drawn from a small set of characters. A banner joins the glyph rows of every character of the
 * title, with CR LF after each of the six rows. Inserting a banner into a body at the cursor must
 * be undone exactly, cursor included.
 */
#include "editor/asciiart.h"
#include "editor/inserttools.h"

#include <gtest/gtest.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The banner's rows without their line ends; fails the test when a row lacks its CR LF.
QStringList rowsOf(const QString &banner)
{
    // Splitting on CR LF gives one piece per row plus an empty piece after the last line end.
    QStringList rows = banner.split(CrLf);
    EXPECT_EQ(rows.size(), AsciiArt::RowCount + 1);
    EXPECT_TRUE(rows.last().isEmpty());
    rows.removeLast();
    return rows;
}

} // namespace

TEST(AsciiArt, GlyphsHaveTheirWidthsAndOnlyTheDrawingCharacters)
{
    // The widths of glyphs 1 to 26, for a to z, add up to 167; the last width is 1.
    const int widths[AsciiArt::GlyphCount] = {7, 7, 6, 7, 6, 5, 7, 7, 3,  5, 6, 3, 11, 7,
                                              7, 7, 7, 6, 5, 5, 7, 7, 10, 7, 7, 5, 1};
    const QString drawing = QStringLiteral(" '`\\|_/,.()<>V");
    for (int glyph = 1; glyph <= AsciiArt::GlyphCount; ++glyph) {
        for (int row = 1; row <= AsciiArt::RowCount; ++row) {
            const QLatin1StringView text = AsciiArt::glyphRow(glyph, row);
            EXPECT_EQ(text.size(), widths[glyph - 1]) << "glyph " << glyph << " row " << row;
            for (char c : text)
                EXPECT_TRUE(drawing.contains(QLatin1Char(c)))
                    << "glyph " << glyph << " row " << row;
        }
    }
    for (int row = 1; row <= AsciiArt::RowCount; ++row)
        EXPECT_EQ(AsciiArt::glyphRow(AsciiArt::OtherGlyph, row), QLatin1StringView(" "));
    // Glyph 0 and row 7 lie outside the tables and give empty text.
    EXPECT_TRUE(AsciiArt::glyphRow(0, 1).isEmpty());
    EXPECT_TRUE(AsciiArt::glyphRow(1, 7).isEmpty());
}

TEST(AsciiArt, DrawsTheTitleGoTwo)
{
    const QString art = AsciiArt::banner(QStringLiteral("Go 2"));
    // Six rows of 16 columns each: g and o take 7 each, and the blank and the digit take 1 each.
    // Adding 2 for each CR LF gives 6 × 18 = 108.
    EXPECT_EQ(art.size(), 108);
    const QStringList expected = {
        QStringLiteral("                "),   QStringLiteral("  __ _   ___    "),
        QStringLiteral(" / _` | / _ \\   "),  QStringLiteral("| (_| || (_) |  "),
        QStringLiteral(" \\__, | \\___/   "), QStringLiteral(" |___/          "),
    };
    EXPECT_EQ(rowsOf(art), expected);
}

TEST(AsciiArt, EveryRowSpansTheSumOfTheGlyphWidths)
{
    // Widths: a to z add up to 167; the blank, the digit, the accented letter and the
    // punctuation mark take one column each.
    const QString title = QStringLiteral("abcdefghijklmnopqrstuvwxyz 9\u00e9!");
    // 167 plus 4 single columns gives 171 in every row.
    for (const QString &row : rowsOf(AsciiArt::banner(title)))
        EXPECT_EQ(row.size(), 171);
}

TEST(AsciiArt, EmptyTitleGivesSixEmptyLines)
{
    EXPECT_EQ(AsciiArt::banner(QString()), CrLf.repeated(6));
}

TEST(AsciiArt, TitleWithoutLettersGivesBlankColumns)
{
    const QString title = QStringLiteral(" 12,\u00c9 ");
    // Six characters with no letter among them give six blank columns per row; the accented
    // capital counts as one column.
    for (const QString &row : rowsOf(AsciiArt::banner(title)))
        EXPECT_EQ(row, QString(6, u' '));
}

TEST(AsciiArt, CharacterBeyondSixteenBitsIsOneBlankColumn)
{
    // A character outside 16 bits is a surrogate pair of two UTF-16 units, and it must draw as one
    // OtherGlyph column, not as two.
    const QString smile = QString::fromUtf8("\U0001F600");
    const int other = AsciiArt::OtherGlyph;
    const std::pair<QString, std::vector<int>> cases[] = {
        {smile, {other}},
        {QStringLiteral("a") + smile + QStringLiteral("b"), {1, other, 2}},
        {smile + smile, {other, other}},
        {QStringLiteral("ab"), {1, 2}},
    };
    for (const auto &[title, glyphs] : cases) {
        const QStringList rows = rowsOf(AsciiArt::banner(title));
        for (int row = 1; row <= AsciiArt::RowCount; ++row) {
            QString expected;
            for (int glyph : glyphs)
                expected += AsciiArt::glyphRow(glyph, row);
            EXPECT_EQ(rows[row - 1], expected) << qPrintable(title) << " row " << row;
        }
    }
}

TEST(AsciiArt, LetterCaseDoesNotChangeTheBanner)
{
    const QString lower = AsciiArt::banner(QStringLiteral("  vemtra help  "));
    EXPECT_EQ(AsciiArt::banner(QStringLiteral("  VEMTRA HELP  ")), lower);
    EXPECT_EQ(AsciiArt::banner(QStringLiteral("  Vemtra help  ")), lower);
    // The blanks around the words stay as blank columns at both ends of every row.
    for (const QString &row : rowsOf(lower)) {
        EXPECT_TRUE(row.startsWith(QStringLiteral("  ")));
        EXPECT_TRUE(row.endsWith(QStringLiteral("  ")));
    }
}

TEST(AsciiArt, DrawsATitleOfTenThousandCharacters)
{
    const QString title = QStringLiteral("Mw").repeated(5000);
    const QStringList rows = rowsOf(AsciiArt::banner(title));
    for (int row = 1; row <= AsciiArt::RowCount; ++row) {
        // M is glyph 13 with 11 columns and w is glyph 23 with 10, so every row is this 21-column
        // pair repeated 5000 times.
        const QString pair =
            AsciiArt::glyphRow(13, row).toString() + AsciiArt::glyphRow(23, row).toString();
        EXPECT_EQ(rows[row - 1], pair.repeated(5000));
    }
}

TEST(AsciiArt, BannerInsertGoesOnALineOfItsOwnAndUndoRestores)
{
    struct Case
    {
        const char16_t *body;
        int cursor;
        const char16_t *expectedBefore;
        const char16_t *expectedAfter;
        int cursorFromBannerEnd; // where the cursor lands, relative to the banner's end
    };
    // An empty body, or a cursor at the start of a line, takes the banner as it is, with the
    // cursor after it. A cursor inside or at the end of a line first gets a CR LF, and it then
    // lands 2 before the banner's end, ahead of its last CR LF.
    const Case cases[] = {
        {u"", 0, u"", u"", 0},
        {u"rest", 0, u"", u"rest", 0},
        {u"abc\r\ndef", 5, u"abc\r\n", u"def", 0},
        {u"abcdef", 3, u"abc\r\n", u"def", -2},
        {u"abc", 3, u"abc\r\n", u"", -2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.body).toStdString());
        DocumentAide doc;
        Commun commun;
        doc.setTitle(QStringLiteral("Go 2"));
        doc.setBody(QString::fromUtf16(c.body));
        InsertTools::insert(doc, commun, InsertKind::Banner, c.cursor);

        const QString before = QString::fromUtf16(c.expectedBefore);
        const QString art = AsciiArt::banner(doc.title());
        EXPECT_EQ(doc.body(), before + art + QString::fromUtf16(c.expectedAfter));
        EXPECT_EQ(doc.bodyCursor(), before.size() + art.size() + c.cursorFromBannerEnd);

        // Undo must restore both the body and the cursor position from before the insert.
        InsertTools::undo(doc, commun);
        EXPECT_EQ(doc.body(), QString::fromUtf16(c.body));
        EXPECT_EQ(doc.bodyCursor(), c.cursor);
    }
}
