#include "document/documentaide.h"
#include "editor/bodyedit.h"
#include "editor/bodytext.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>

namespace {

const QChar Nbsp(0x00A0);

// Walks the blocks until next() gives an invalid one, so a body ending in a line end yields a
// trailing empty string.
QStringList blocks(const BodyEdit &field)
{
    QStringList result;
    for (QTextBlock b = field.document()->begin(); b.isValid(); b = b.next())
        result << b.text();
    return result;
}

int fieldPosition(const BodyEdit &field)
{
    return field.textCursor().position();
}

// setPosition without KeepAnchor drops any selection; the document's cursor is read right after
// setTextCursor.
void moveFieldCursor(BodyEdit &field, int position)
{
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(position);
    field.setTextCursor(cursor);
}

} // namespace

TEST(BodyEdit, ShowsTheDocumentBodyWithStandInsAndGivesItBackUnchanged)
{
    DocumentAide doc;
    BodyEdit field(doc);
    // Mixes CR LF, a lone CR, a lone LF and a trailing CR LF, so one body covers every conversion:
    // the last CR LF leaves an empty third block.
    const QString body = QStringLiteral("ab\r\ncd") + Nbsp + QStringLiteral("e\rf\ng\r\n");
    doc.setBody(body);
    // Until posted events run, the field is still empty.
    QCoreApplication::processEvents();

    EXPECT_EQ(blocks(field),
              (QStringList{QStringLiteral("ab"),
                           QStringLiteral("cd") + Nbsp + QStringLiteral("e") + BodyText::CrStandIn +
                               QStringLiteral("f") + BodyText::LfStandIn + QStringLiteral("g"),
                           QString()}));
    EXPECT_EQ(field.bodyText(), body);
    EXPECT_EQ(doc.body(), body); // showing it did not write anything back
}

TEST(BodyEdit, CursorOfTheDocumentAndOfTheFieldAgree)
{
    DocumentAide doc;
    BodyEdit field(doc);
    doc.setBody(QStringLiteral("ab\r\ncd\r\nef"));
    doc.setBodyCursor(8); // start of "ef"
    field.showDocument();
    // Body position 8 lies after two CR LF pairs, each one character shorter in the field: 8 - 2 =
    // 6.
    EXPECT_EQ(fieldPosition(field), 6);

    moveFieldCursor(field, 4); // after "c"
    // Field position 4 is "ab", break, "c"; in the body that is "ab\r\nc", 5 characters.
    EXPECT_EQ(doc.bodyCursor(), 5);

    // A selection counts from its start, whichever way it was made.
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(7);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    // Anchor 7 and position 3 give a start of 3, the start of "cd", which is 4 in the body.
    EXPECT_EQ(doc.bodyCursor(), 4);
}

TEST(BodyEdit, TypingReachesTheDocumentAndShiftEnterIsALineEnd)
{
    DocumentAide doc;
    BodyEdit field(doc);
    doc.setBody(QStringLiteral("ab\r\ncd"));
    doc.setBodyCursor(6);
    int changes = 0;
    // Counts bodyChanged so the test can check that one keystroke makes exactly one change.
    QObject::connect(&doc, &DocumentAide::bodyChanged, [&changes] { ++changes; });

    QTest::keyClicks(&field, QStringLiteral("x")); // shows the pending body first
    EXPECT_EQ(doc.body(), QStringLiteral("ab\r\ncdx"));
    EXPECT_EQ(doc.bodyCursor(), 7);
    EXPECT_EQ(changes, 1);

    // Shift+Return inserts a line separator, which is read back as CR LF like a block break:
    // "\r\ny" moves the cursor from 7 to 10.
    QTest::keyClick(&field, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&field, QStringLiteral("y"));
    EXPECT_EQ(doc.body(), QStringLiteral("ab\r\ncdx\r\ny"));
    EXPECT_EQ(doc.bodyCursor(), 10);

    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(doc.body(), QStringLiteral("ab\r\ncdx\r\ny\r\n"));
    EXPECT_EQ(doc.bodyCursor(), 12);
}

TEST(BodyEdit, NoBreakSpaceTypedStaysANoBreakSpace)
{
    DocumentAide doc;
    BodyEdit field(doc);
    QTest::keyClicks(&field, QStringLiteral("a") + Nbsp + QStringLiteral("b"));
    EXPECT_EQ(doc.body(), QStringLiteral("a") + Nbsp + QStringLiteral("b"));
}

TEST(BodyEdit, BodySetLineByLineIsShownOnceWithTheLastCursor)
{
    DocumentAide doc;
    BodyEdit field(doc);
    QString body;
    for (int line = 0; line < 2000; ++line) {
        body += QStringLiteral("line %1\r\n").arg(line);
        doc.setBody(body);
    }
    doc.setBodyCursor(9);                     // after the "l" of "line 1"
    EXPECT_TRUE(field.document()->isEmpty()); // nothing shown before events run
    // Bounded to 100 turns so a field that never catches up fails instead of hanging.
    for (int turn = 0; turn < 100 && !field.isUpToDate(); ++turn)
        QCoreApplication::processEvents();
    // 2000 lines, each ending in CR LF, give 2000 blocks plus the empty one after the last line
    // end.
    EXPECT_EQ(field.document()->blockCount(), 2001);
    EXPECT_EQ(fieldPosition(field), 8);
    EXPECT_EQ(doc.body(), body);
}

TEST(BodyEdit, LongBodyShowsItsBeginningFirstAndIsWholeBeforeAnyKey)
{
    DocumentAide doc;
    BodyEdit field(doc);
    const QString line = QStringLiteral("0123456789 0123456789 0123456789 0123456789\r\n");
    QString body;
    while (body.size() < 1'000'000)
        body += line;
    doc.setBody(body);
    doc.setBodyCursor(static_cast<int>(body.size())); // the end, not shown at first

    QCoreApplication::sendPostedEvents(); // one step
    EXPECT_FALSE(field.isUpToDate());
    // The lines of the body's first FirstPart characters, whole, and an empty block after
    // the last line end.
    EXPECT_EQ(field.document()->blockCount(), BodyEdit::FirstPart / line.size() + 2);
    EXPECT_EQ(fieldPosition(field), 0);

    QTest::keyClicks(&field, QStringLiteral("z")); // typed at the document's cursor
    EXPECT_TRUE(field.isUpToDate());
    EXPECT_EQ(doc.body(), body + QStringLiteral("z"));
    // The key press completes the showing first, so "z" lands at the body's end rather than at
    // field position 0.
    EXPECT_EQ(doc.bodyCursor(), body.size() + 1);
    EXPECT_TRUE(field.document()->isUndoAvailable());
}
