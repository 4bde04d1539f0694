/*
 * Checks that a double-click on each picture button of the main window acts once. The second
 * press, which the window turns into a double-click, must not repeat the action. Each test shows
 * the window and sends the double-click through its QWindow at the control's centre. It then
 * counts the effect on the scripted platform: recorded sleeps for the flash, clipboard writes,
 * dialogs answered, viewers opened and busy calls.
 */
#include "document/filenames.h"
#include "editor/bodyedit.h"
#include "editor/picturebutton.h"
#include "editor/previews.h"
#include "windowfixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace {

class PictureButtonTest : public WindowTest
{
protected:
    HlpGen &startShown()
    {
        HlpGen &w = start();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }

    // A double-click as the window system gives it: press, release, then a second press
    // that the window turns into a double-click, and its release.
    static void doubleClick(HlpGen &w, QWidget *control)
    {
        // A hidden control would receive no mouse events, so the test stops rather than passing
        // vacuously.
        ASSERT_TRUE(control->isVisible());
        const QPoint at = control->mapTo(&w, control->rect().center());
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }

    // A single flash as the platform records it: a sleep of 500 then one of 200. A repeated action
    // would append a second pair.
    static const inline std::vector<int> OneFlash{500, 200};
};

} // namespace

TEST_F(PictureButtonTest, DoubleClickOnARowToggleMergesTheRowOnceWithOneFlash)
{
    HlpGen &w = startShown();
    for (Touche::Row row : {Touche::Row::Upper, Touche::Row::Lower}) {
        SCOPED_TRACE(static_cast<int>(row));
        platform.sleeps.clear();
        doubleClick(w, w.rowToggle(row));
        EXPECT_TRUE(document.isMerged(row));
        // Merging a row hides the caption field of the slot after the row's first one.
        EXPECT_TRUE(w.captionField(Touche::firstSlot(row) + 1)->isHidden());
        EXPECT_EQ(platform.sleeps, OneFlash);
    }
}

TEST_F(PictureButtonTest, DoubleClickOnTheKeyPictureCopiesTheTitleOnce)
{
    HlpGen &w = startShown();
    document.setTitle(QStringLiteral("Prime"));
    doubleClick(w, w.keyPicture());
    EXPECT_EQ(platform.clipboardText, QStringLiteral("Prime"));
    EXPECT_EQ(platform.clipboardClears, 1);
}

TEST_F(PictureButtonTest, DoubleClickOnTheLanguageButtonShowsTheChooserOnce)
{
    HlpGen &w = startShown();
    int choosersShown = 0;
    const auto countAndClose = [&choosersShown](QDialog &) {
        ++choosersShown;
        return int(QDialog::Rejected);
    };
    // Two handlers are queued so that a second chooser would be answered and counted instead of
    // waiting with no answer.
    platform.dialogHandlers = {countAndClose, countAndClose};
    doubleClick(w, w.languageButton());
    EXPECT_EQ(choosersShown, 1);
    EXPECT_EQ(platform.sleeps, OneFlash);
}

TEST_F(PictureButtonTest, DoubleClickOnTheHtmlButtonOpensThePageOnce)
{
    const QString kvp = program.write(QStringLiteral("prime.kvp"), "");
    program.write(QStringLiteral("prime.htm"), "<html></html>");
    HlpGen &w = startShown();
    setFileContext(commun, kvp);
    // Run after the file context is set, so that the HTML button is shown because prime.htm sits
    // beside prime.kvp.
    w.previews().Voir_Htm();
    doubleClick(w, w.picHtml());
    EXPECT_EQ(platform.viewerOpened.size(), 1u);
    EXPECT_EQ(platform.sleeps, OneFlash);
}

TEST_F(PictureButtonTest, DoubleClickOnTheReflowButtonReflowsOnce)
{
    HlpGen &w = startShown();
    QTest::keyClicks(w.bodyField(), QStringLiteral("word ").repeated(12));
    platform.busyCalls.clear();
    doubleClick(w, w.recadreButton());
    // One busy on/off pair means one reflow. The reflow button hides once the body has been
    // reflowed.
    EXPECT_EQ(platform.busyCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.recadreButton()->isHidden());
}
