/*
 * Tests the text side of the editor's insert tools. split cuts a CR LF body at a cursor so that a
 * block stands on a line of its own. insert puts a rule, step header, spaced title or banner
 * there, moves the body cursor, and stores the prior body and insert position in Commun's Annule
 * fields for undo. spacedTitle is checked for its centring, letter spacing and character counting.
 */
#include "editor/inserttools.h"

#include <gtest/gtest.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");
// Each rule is 49 characters plus CR LF, 51 in all, which explains the many expected cursors built
// from 51 or 49.
const QString EqualsRule = QString(49, u'=') + CrLf;
const QString DashRule = QString(49, u'-') + CrLf;

// Lets the case tables hold UTF-16 literals and turn them into QString.
QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

TEST(InsertTools, SplitPutsTheBlockOnALineOfItsOwn)
{
    struct Case
    {
        const char16_t *body;
        int cursor;
        const char16_t *before;
        const char16_t *after;
        // This is an index into the original body, not the new one. It is clamped to 0..length and
        // moved behind the LF when it falls between CR and LF.
        int splitCursor;
    };
    // A CR LF is added to before only when the cut is inside a line. A cut at the start, or right
    // after a CR LF, adds nothing.
    const Case cases[] = {
        {u"", 0, u"", u"", 0},
        {u"abc", 0, u"", u"abc", 0},
        {u"abc", 1, u"a\r\n", u"bc", 1},            // one character cannot end a line
        {u"ab\r\ncd", 4, u"ab\r\n", u"cd", 4},      // right after a line end
        {u"ab\r\ncd", 5, u"ab\r\nc\r\n", u"d", 5},  // inside a line
        {u"ab\r\ncd", 6, u"ab\r\ncd\r\n", u"", 6},  // at the end
        {u"ab\r\n", 4, u"ab\r\n", u"", 4},          // at the end, after a line end
        {u"ab\r\ncd", 3, u"ab\r\n", u"cd", 4},      // between CR and LF: behind the LF
        {u"ab\rcd", 3, u"ab\r\r\n", u"cd", 3},      // a lone CR is an ordinary character
        {u"ab\ncd", 2, u"ab\r\n", u"\ncd", 2},      // in front of a lone LF: it follows the block
        {u"ab\ncd", 3, u"ab\n\r\n", u"cd", 3},      // behind a lone LF: it ends no line
        {u"ab\r\n\ncd", 4, u"ab\r\n", u"\ncd", 4},  // a lone LF after a line end follows too
        {u"ab\r\ncd", 99, u"ab\r\ncd\r\n", u"", 6}, // beyond the end
        {u"ab\r\ncd", -3, u"", u"ab\r\ncd", 0},     // before the start
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.cursor);
        const BodySplit split = InsertTools::split(text(c.body), c.cursor);
        EXPECT_EQ(split.before, text(c.before));
        EXPECT_EQ(split.after, text(c.after));
        EXPECT_EQ(split.cursor, c.splitCursor);
    }
}

TEST(InsertTools, RuleLinesAndCursorRule)
{
    struct Case
    {
        InsertKind kind;
        const char16_t *body;
        int cursor;
        QString expected;
        int expectedCursor;
    };
    // Where a line end was added, the cursor stops before the block's own CR LF: "abc" at 1 gives
    // 3 + 49 = 52. Otherwise it passes the block: "ab\r\ncd" at 4 gives 4 + 51 = 55, landing on
    // "cd".
    const Case cases[] = {
        {InsertKind::EqualsRule, u"", 0, EqualsRule, 51},
        {InsertKind::DashRule, u"abc", 3, text(u"abc\r\n") + DashRule, 54},
        {InsertKind::EqualsRule, u"abc", 1, text(u"a\r\n") + EqualsRule + text(u"bc"), 52},
        {InsertKind::DashRule, u"ab\r\ncd", 4, text(u"ab\r\n") + DashRule + text(u"cd"), 55},
        {InsertKind::EqualsRule, u"abcd", 2, text(u"ab\r\n") + EqualsRule + text(u"cd"), 53},
        {InsertKind::DashRule, u"ab\r\n", 0, DashRule + text(u"ab\r\n"), 51},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.cursor);
        DocumentAide doc;
        Commun commun;
        doc.setBody(text(c.body));
        doc.setBodyCursor(c.cursor);
        InsertTools::insert(doc, commun, c.kind, c.cursor);
        EXPECT_EQ(doc.body(), c.expected);
        EXPECT_EQ(doc.bodyCursor(), c.expectedCursor);
        // The undo fields hold the body and position from before the insert.
        EXPECT_EQ(commun.Annule_Texte, text(c.body));
        EXPECT_EQ(commun.Annule_Pos, c.cursor);
    }
}

TEST(InsertTools, BlockGoesInFrontOfTheSelectionAndKeepsIt)
{
    DocumentAide doc;
    Commun commun;
    doc.setBody(QStringLiteral("one\r\ntwo three"));
    doc.setBodyCursor(14); // the selection "two three" runs from 5 to 14
    // The position passed is the selection's start, 5, while the body cursor is its end, 14. The
    // block goes at 5, and the cursor ends at 5 + 51 = 56 on "two three".
    InsertTools::insert(doc, commun, InsertKind::EqualsRule, 5);
    EXPECT_EQ(doc.body(), QStringLiteral("one\r\n") + EqualsRule + QStringLiteral("two three"));
    EXPECT_EQ(doc.bodyCursor(), 56);
    // Annule_Pos records the insert position, not the body cursor.
    EXPECT_EQ(commun.Annule_Pos, 5);
}

TEST(InsertTools, StepHeaderIsAlwaysOneLineOf49Characters)
{
    Commun commun;
    commun.Entete1 = QStringLiteral("Step  ");
    commun.Entete2 = QStringLiteral("Keys").leftJustified(22);
    commun.Entete3 = QStringLiteral("Display").leftJustified(11);
    commun.Entete4 = QStringLiteral("Notes").leftJustified(10);
    DocumentAide doc;
    // The four cells are 6, 22, 11 and 10 wide, making the 49 characters before CR LF.
    EXPECT_EQ(InsertTools::block(InsertKind::StepHeader, doc, commun),
              QStringLiteral("Step  Keys                  Display    Notes     \r\n"));

    // Cells of the wrong width are cut or padded to theirs.
    commun.Entete1 = QStringLiteral("Etape");
    commun.Entete2 = QString(30, u'k');
    commun.Entete3.clear();
    commun.Entete4 = QStringLiteral("Remarques longues");
    EXPECT_EQ(InsertTools::block(InsertKind::StepHeader, doc, commun),
              QStringLiteral("Etape ") + QString(22, u'k') + QString(11, u' ') +
                  QStringLiteral("Remarques ") + CrLf);

    InsertTools::insert(doc, commun, InsertKind::StepHeader, 0);
    // In an empty body the header takes 51 characters and the cursor goes past it.
    EXPECT_EQ(doc.body().size(), 51);
    EXPECT_EQ(doc.bodyCursor(), 51);
}

TEST(InsertTools, SpacedTitleLengths)
{
    struct Case
    {
        int titleLength;
        int lineLength;
        int leadingBlanks;
        bool spaced;
    };
    // Titles of up to 24 characters are spaced and indented by 24 minus the length, e.g. 4 gives
    // 20 blanks plus 8 characters. Longer titles are upper-cased unspaced and centred by (49 -
    // length) / 2, e.g. 26 gives 11. From 49 on there are no blanks.
    const Case cases[] = {
        {0, 24, 24, false},  {4, 28, 20, true},  {24, 48, 0, true},  {25, 37, 12, false},
        {26, 37, 11, false}, {49, 49, 0, false}, {60, 60, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "title of " << c.titleLength);
        const QString title = QStringLiteral("abcdefghij").repeated(6).left(c.titleLength);
        const QString line = InsertTools::spacedTitle(title);
        EXPECT_EQ(line.size(), c.lineLength);
        EXPECT_EQ(line.left(c.leadingBlanks), QString(c.leadingBlanks, u' '));
        QString expectedText = title.toUpper();
        if (c.spaced) {
            expectedText.clear();
            for (QChar ch : title.toUpper())
                expectedText += QString(ch) + u' ';
        }
        EXPECT_EQ(line.mid(c.leadingBlanks), expectedText);
    }
}

TEST(InsertTools, SpacedTitleDropsOuterBlanksAndSpacesInnerOnes)
{
    // "go to" has 5 characters, so the indent is 19. The inner blank gets its own trailing blank,
    // giving three in a row.
    EXPECT_EQ(InsertTools::spacedTitle(QStringLiteral("  go to  ")),
              QString(19, u' ') + QStringLiteral("G O   T O "));
    // Tabs are no blanks; letters the files cannot hold in capitals stay as they are.
    EXPECT_EQ(InsertTools::spacedTitle(QStringLiteral("\t\u00e9\u00b5\u00ff")),
              QString(20, u' ') + QStringLiteral("\t \u00c9 \u00b5 \u0178 "));
    const QString longTitle = QStringLiteral("x").repeated(10000);
    // At 10000 characters there is no indent and no spacing, only upper case.
    EXPECT_EQ(InsertTools::spacedTitle(longTitle), longTitle.toUpper());
}

TEST(InsertTools, SpacedTitleCountsACharacterBeyondSixteenBitsOnce)
{
    const QString smile = QString::fromUtf8("\U0001F600");
    // Length is counted in characters, not UTF-16 units. One emoji gives an indent of 24 - 1 = 23,
    // and 25 emoji are centred by (49 - 25) / 2 = 12.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Prime"), QString(19, u' ') + QStringLiteral("P R I M E ")},
        {smile, QString(23, u' ') + smile + u' '},
        {QStringLiteral("a") + smile + QStringLiteral("b"),
         QString(21, u' ') + QStringLiteral("A ") + smile + QStringLiteral(" B ")},
        {smile.repeated(24), (smile + u' ').repeated(24)},
        {smile.repeated(25), QString(12, u' ') + smile.repeated(25)},
        {smile.repeated(49), smile.repeated(49)},
    };
    for (const auto &[title, line] : cases)
        EXPECT_EQ(InsertTools::spacedTitle(title), line) << qPrintable(title);
}

TEST(InsertTools, SpacedTitleInsertAdvancesByTheLineAndItsLineEnd)
{
    DocumentAide doc;
    Commun commun;
    doc.setTitle(QStringLiteral("Quad"));
    doc.setBody(QStringLiteral("x\r\n"));
    // At 3, right after a line end, no CR LF is added. The line is 20 + 8 = 28 characters plus CR
    // LF, so the cursor moves to 3 + 30 = 33.
    InsertTools::insert(doc, commun, InsertKind::SpacedTitle, 3);
    EXPECT_EQ(doc.body(),
              QStringLiteral("x\r\n") + QString(20, u' ') + QStringLiteral("Q U A D ") + CrLf);
    EXPECT_EQ(doc.bodyCursor(), 33);
}

TEST(InsertTools, UndoGivesBackTheBodyFromBeforeTheLastInsert)
{
    DocumentAide doc;
    Commun commun;
    doc.setBody(QStringLiteral("start"));
    InsertTools::insert(doc, commun, InsertKind::EqualsRule, 5);
    const QString afterFirst = doc.body();
    const int cursorAfterFirst = doc.bodyCursor();
    // The second insert overwrites the undo fields, so undo returns only to the body after the
    // first insert.
    InsertTools::insert(doc, commun, InsertKind::DashRule, cursorAfterFirst);
    // Text added after the last insert is lost on undo.
    doc.setBody(doc.body() + QStringLiteral("typed later"));

    InsertTools::undo(doc, commun);
    EXPECT_EQ(doc.body(), afterFirst);
    EXPECT_EQ(doc.bodyCursor(), cursorAfterFirst);
}

TEST(InsertTools, WorksOnAOneMegabyteBodyWithTheCursorAtItsEnd)
{
    QString body;
    while (body.size() < 1024 * 1024)
        body += QStringLiteral("a short line of the body, well under fifty\r\n");
    // The body ends without a line end, so every insert must add CR LF before its block.
    body += QStringLiteral("last line");
    const int end = static_cast<int>(body.size());

    DocumentAide doc;
    Commun commun;
    doc.setTitle(QStringLiteral("Big"));
    for (InsertKind kind : {InsertKind::EqualsRule, InsertKind::DashRule, InsertKind::StepHeader,
                            InsertKind::SpacedTitle, InsertKind::Banner}) {
        SCOPED_TRACE(static_cast<int>(kind));
        doc.setBody(body);
        doc.setBodyCursor(end);
        InsertTools::insert(doc, commun, kind, end);
        EXPECT_TRUE(doc.body().startsWith(body + CrLf));
        // The block ends the body; the cursor stands before its last line end.
        EXPECT_TRUE(doc.body().endsWith(CrLf));
        // Since a line end was added in front, the cursor stops before the block's final CR LF.
        EXPECT_EQ(doc.bodyCursor(), doc.body().size() - 2);

        InsertTools::undo(doc, commun);
        // Undo restores the megabyte body and its end cursor exactly for each kind.
        EXPECT_EQ(doc.body(), body);
        EXPECT_EQ(doc.bodyCursor(), end);
    }
}
