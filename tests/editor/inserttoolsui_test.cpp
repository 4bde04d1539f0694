#include "editor/bodyedit.h"
#include "editor/inserttoolsui.h"
#include "editor/picturebutton.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

namespace {

const QString Equals = QString(49, u'=') + QStringLiteral("\r\n");
const QString Dashes = QString(49, u'-') + QStringLiteral("\r\n");

class InsertToolsUiTest : public WindowTest
{
protected:
    // The body field showing the document whole, as the user sees it.
    void settle(HlpGen &w)
    {
        for (int i = 0; i < 1000 && !w.bodyField()->isUpToDate(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(w.bodyField()->isUpToDate());
    }

    // Selects from anchor to position in the body field, in the field's own positions
    // (one character per line end).
    void selectInField(HlpGen &w, int anchor, int position)
    {
        QTextCursor cursor = w.bodyField()->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        w.bodyField()->setTextCursor(cursor);
    }

    void click(HlpGen &w, int index) { QTest::mouseClick(w.ajoutButton(index), Qt::LeftButton); }
};

} // namespace

TEST_F(InsertToolsUiTest, InsertGoesInAtTheFieldCursorCountingLineEndsAsTwo)
{
    HlpGen &w = start();
    w.show();
    const struct
    {
        int anchor, position; // in the field, where a line end counts one
        int index;
        QString body;
        int cursor; // in the document
    } cases[] = {
        // After a line end: nothing added in front, the cursor lands on the text that followed.
        {3, 3, 0, QStringLiteral("ab\r\n") + Equals + QStringLiteral("cd\r\nef"), 55},
        // Inside a line: the line is split; the cursor lands before the block's CR LF.
        {4, 4, 1, QStringLiteral("ab\r\nc\r\n") + Dashes + QStringLiteral("d\r\nef"), 56},
        // A selection, made either way: the block goes in front of it and it stays.
        {3, 5, 0, QStringLiteral("ab\r\n") + Equals + QStringLiteral("cd\r\nef"), 55},
        {5, 3, 0, QStringLiteral("ab\r\n") + Equals + QStringLiteral("cd\r\nef"), 55},
        // At the start of the body.
        {0, 0, 1, Dashes + QStringLiteral("ab\r\ncd\r\nef"), 51},
    };
    for (const auto &c : cases) {
        document.setBody(QStringLiteral("ab\r\ncd\r\nef"));
        settle(w);
        selectInField(w, c.anchor, c.position);
        click(w, c.index);
        EXPECT_EQ(document.body(), c.body) << c.anchor << "-" << c.position;
        EXPECT_EQ(document.bodyCursor(), c.cursor) << c.anchor << "-" << c.position;
        EXPECT_FALSE(w.ajoutButton(3)->isHidden());
        settle(w);
        EXPECT_EQ(w.bodyField()->bodyText(), c.body);
        document.setBody(QString());
    }
}

// A lone LF is an ordinary character of its line, shown by a stand-in: the cursor in front
// of it splits the line there, and the LF starts the text after the block.
TEST_F(InsertToolsUiTest, InsertInFrontOfALoneLfLeavesItAfterTheBlock)
{
    HlpGen &w = start();
    w.show();
    document.setBody(QStringLiteral("ab\ncd"));
    settle(w);
    selectInField(w, 2, 2);
    click(w, 0);
    EXPECT_EQ(document.body(), QStringLiteral("ab\r\n") + Equals + QStringLiteral("\ncd"));
    EXPECT_EQ(document.bodyCursor(), 53);
    settle(w);
    EXPECT_EQ(w.bodyField()->bodyText(), document.body());
}

TEST_F(InsertToolsUiTest, TitleToolsUseTheTitleField)
{
    HlpGen &w = start();
    w.titleField()->setText(QStringLiteral("  Go 2 "));
    click(w, 4);
    EXPECT_EQ(document.body(), QString(20, u' ') + QStringLiteral("G O   2 \r\n"));
    EXPECT_EQ(document.bodyCursor(), 30);

    document.setBody(QString());
    document.setBodyCursor(0);
    w.titleField()->setText(QStringLiteral("Go 2"));
    click(w, 5);
    EXPECT_EQ(document.body().size(), 108);
    EXPECT_TRUE(
        document.body().startsWith(QString(16, u' ') + QStringLiteral("\r\n  __ _   ___    \r\n")));
    EXPECT_EQ(document.bodyCursor(), 108);

    document.setBody(QString());
    document.setBodyCursor(0);
    commun.Entete1 = QStringLiteral("Step");
    click(w, 2);
    EXPECT_EQ(document.body().size(), 51);
    EXPECT_TRUE(document.body().startsWith(u"Step  "));
}

TEST_F(InsertToolsUiTest, UndoGivesBackTheBodyBeforeTheLastInsertAndHidesItself)
{
    HlpGen &w = start();
    w.show();
    document.setBody(QStringLiteral("text"));
    document.setBodyCursor(4);
    click(w, 0);
    const QString afterFirst = document.body();
    const int cursorAfterFirst = document.bodyCursor();
    settle(w);
    click(w, 1);
    QTest::keyClicks(w.bodyField(), QStringLiteral("typed")); // lost on Undo
    ASSERT_TRUE(document.body().contains(u"typed"));

    click(w, 3);
    EXPECT_EQ(document.body(), afterFirst);
    EXPECT_EQ(document.bodyCursor(), cursorAfterFirst);
    EXPECT_EQ(commun.Annule_Pos, cursorAfterFirst);
    EXPECT_TRUE(w.ajoutButton(3)->isHidden());
    settle(w);
    EXPECT_EQ(w.bodyField()->bodyText(), afterFirst);
}

TEST_F(InsertToolsUiTest, BodyOfOneMegabyteTakesAnInsertAtItsEnd)
{
    HlpGen &w = start();
    w.show();
    QString body;
    while (body.size() < 1024 * 1024)
        body += QStringLiteral("a line of the body, under fifty\r\n");
    const int end = static_cast<int>(body.size());
    document.setBody(body);
    document.setBodyCursor(end);

    click(w, 1); // while the field is still showing the body
    EXPECT_EQ(document.body(), body + Dashes);
    EXPECT_EQ(document.bodyCursor(), end + 51);

    settle(w);
    click(w, 0); // from the field's cursor, now at the end
    EXPECT_EQ(document.body(), body + Dashes + Equals);
    EXPECT_EQ(document.bodyCursor(), end + 102);
    click(w, 3);
    EXPECT_EQ(document.body(), body + Dashes);
    settle(w);
    EXPECT_EQ(w.bodyField()->bodyText(), body + Dashes);
}

TEST_F(InsertToolsUiTest, LongLineShowsTheReflowButtonWhichReflowsAndHidesItself)
{
    HlpGen &w = start();
    w.show();
    const QString longLine = QStringLiteral("word ").repeated(12); // 60 characters
    QTest::keyClicks(w.bodyField(), longLine);
    EXPECT_TRUE(commun.A_Recadrer);
    EXPECT_FALSE(w.recadreButton()->isHidden());

    platform.busyCalls.clear();
    QTest::mouseClick(w.recadreButton(), Qt::LeftButton);
    EXPECT_EQ(document.body(),
              QStringLiteral("word ").repeated(10).chopped(1) + QStringLiteral("\r\nword word "));
    EXPECT_TRUE(w.recadreButton()->isHidden());
    EXPECT_EQ(platform.busyCalls, (std::vector<bool>{true, false}));

    // Once the flag is set, any change of the body shows it again.
    click(w, 0);
    EXPECT_FALSE(w.recadreButton()->isHidden());
}

TEST_F(InsertToolsUiTest, AutomaticReflowNeverShowsTheReflowButton)
{
    writeLines(QStringLiteral("Sorbane.ini"),
               {QStringLiteral("[CHOIX]"), QStringLiteral("Cadrage=Oui")});
    HlpGen &w = start();
    ASSERT_TRUE(commun.Cadrage_Auto);
    document.setBody(QString(80, u'x') + QStringLiteral(" tail"));
    click(w, 0);
    EXPECT_FALSE(commun.A_Recadrer);
    EXPECT_TRUE(w.recadreButton()->isHidden());
}
