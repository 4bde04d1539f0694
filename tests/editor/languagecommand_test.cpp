/*
 * Tests the main window's language command. A click on the language button flashes the button,
 * then opens the Hlplang chooser. The chooser's result and typed code decide the stored language
 * code (commun.CodeLangue) and the phrases put into the captions. The fixture writes an EN phrase
 * file before each test. answerChooser queues a dialog handler on the scripted platform that
 * records what the chooser showed, then types a code and returns a result.
 */
#include "editor/picturebutton.h"
#include "settings/hlplang.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class LanguageCommandTest : public WindowTest
{
protected:
    // The 22 EN phrases are numbered E0 to E21, so each caption shows which entry it came from:
    // "E1" as the window title is entry 1, "E4" on add button 4 is entry 4.
    LanguageCommandTest()
    {
        QStringList english;
        for (int i = 0; i < 22; ++i)
            english << QStringLiteral("E%1").arg(i);
        writePhrases(QStringLiteral("EN"), english);
    }

    // Answers the next chooser: notes what it showed, types code into its text and closes
    // it with result.
    void answerChooser(const QString &code, int result)
    {
        // The handler is queued, so it answers exactly one later dialog. code and result are
        // captured by value because the lambda runs after this method has returned.
        platform.dialogHandlers.push_back([this, code, result](QDialog &dialog) {
            auto &chooser = dynamic_cast<Hlplang &>(dialog);
            shownCaption = chooser.windowTitle();
            shownText = chooser.combo()->currentText();
            // Cleared first so that a second chooser in the same test does not append to the list
            // recorded from the first.
            shownCodes.clear();
            for (int i = 0; i < chooser.combo()->count(); ++i)
                shownCodes << chooser.combo()->itemText(i);
            // The code goes into the combo's edit text rather than being picked from the list, so
            // codes that are not listed, such as blanks, one letter or an empty string, can be
            // given too.
            chooser.combo()->setEditText(code);
            return result;
        });
    }

    QString shownCaption;
    QString shownText;
    QStringList shownCodes;
};

} // namespace

TEST_F(LanguageCommandTest, OkStoresTheCodeAndAppliesItsPhrases)
{
    HlpGen &w = start();
    w.show();
    answerChooser(QStringLiteral("EN"), QDialog::Accepted);
    QTest::mouseClick(w.languageButton(), Qt::LeftButton);

    EXPECT_EQ(shownCodes, (QStringList{QStringLiteral("EN"), QStringLiteral("FR")}));
    EXPECT_EQ(shownText, QStringLiteral("FR"));
    EXPECT_EQ(shownCaption, QStringLiteral("P0"));
    EXPECT_EQ(platform.sleeps, (std::vector<int>{500, 200})); // the button flashed first
    EXPECT_EQ(commun.CodeLangue, QStringLiteral("EN"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("E1"));
    EXPECT_EQ(w.ajoutButton(4)->text(), QStringLiteral("E4"));
    // Entete1 takes phrase 9 followed by four blanks.
    EXPECT_EQ(commun.Entete1, QStringLiteral("E9    "));
}

TEST_F(LanguageCommandTest, CloseBoxKeepsTheCodeAndStillReloadsItsPhrases)
{
    HlpGen &w = start();
    document.setTitle(QStringLiteral("Prime"));
    writePhrases(QStringLiteral("FR"), {QStringLiteral("Q0"), QStringLiteral("Q1")});
    // Rejected keeps the FR code, but the FR file written just before is still read: two phrases.
    // The title joins phrase 1 and the document title with " - ".
    answerChooser(QStringLiteral("EN"), QDialog::Rejected);
    QTest::mouseClick(w.languageButton(), Qt::LeftButton);
    EXPECT_EQ(commun.CodeLangue, QStringLiteral("FR"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Q1 - Prime"));
    EXPECT_EQ(commun.Phrases.size(), 2);
}

TEST_F(LanguageCommandTest, CodeWithoutAPhraseFileIsKeptAndLeavesTheCaptions)
{
    // None of these codes has a phrase file: an unknown code, two blanks, a single letter and a
    // null string.
    const QString codes[] = {QStringLiteral("ZZ"), QStringLiteral("  "), QStringLiteral("E"),
                             QString()};
    for (const QString &code : codes) {
        // Reset on each pass so that the code stored by the previous pass does not carry over into
        // the next start().
        commun = Commun();
        HlpGen &w = start();
        answerChooser(code, QDialog::Accepted);
        QTest::mouseClick(w.languageButton(), Qt::LeftButton);
        EXPECT_EQ(commun.CodeLangue, code);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("P1")) << code.toStdString();
        EXPECT_EQ(w.generateButton()->text(), QStringLiteral("P3"));
        EXPECT_TRUE(commun.Phrases.isEmpty());

        // The next opening has an empty caption and shows the code as it was typed.
        answerChooser(QStringLiteral("FR"), QDialog::Accepted);
        QTest::mouseClick(w.languageButton(), Qt::LeftButton);
        EXPECT_EQ(shownCaption, QString());
        EXPECT_EQ(shownText, code);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("P1"));
        // Choosing FR afterwards loads a full list of 22 phrases.
        EXPECT_EQ(commun.Phrases.size(), 22);
    }
}

// Centred on the main window by outer sizes, frames included: with the frames that the
// window system draws, and without any, as on a display with no window manager (the run
// editor_window_tests_frameless).
TEST_F(LanguageCommandTest, ChooserIsCentredOnTheMainWindow)
{
    HlpGen &w = start();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QRect shown;
    // The handler shows the dialog itself so that its frame geometry is real. If the dialog is
    // never exposed, shown stays empty and the ASSERT below stops the test.
    platform.dialogHandlers.push_back([&](QDialog &dialog) {
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog))
            shown = dialog.frameGeometry();
        dialog.close();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(w.languageButton(), Qt::LeftButton);
    ASSERT_FALSE(shown.isEmpty());
    const QRect main = w.frameGeometry();
    // Halves are placed on the nearest pixel.
    EXPECT_NEAR(shown.x() + shown.width() / 2.0, main.x() + main.width() / 2.0, 0.5);
    EXPECT_NEAR(shown.y() + shown.height() / 2.0, main.y() + main.height() / 2.0, 0.5);
}
