/*
 * Tests CardStyleDialog and chooseCardStyle. ScriptedPlatform's dialogHandlers queue plays the
 * user: each shown dialog is given to the next handler, and the handler's return value stands as
 * the dialog's result.
 */
#include "cards/cardstyledialog.h"

#include "scriptedplatform.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Records a non-fatal failure when the dialog shown is not a CardStyleDialog.
CardStyleDialog &asCardDialog(QDialog &dialog)
{
    auto *card = qobject_cast<CardStyleDialog *>(&dialog);
    EXPECT_NE(card, nullptr);
    return *card;
}

// A handler that checks the preset, optionally clicks a picture, then presses OK.
std::function<int(QDialog &)> answer(int expectedPreset, int pictureToClick)
{
    // A picture number of 0 means nothing is clicked. After OK, result() holds the chosen style.
    return [=](QDialog &dialog) {
        CardStyleDialog &card = asCardDialog(dialog);
        EXPECT_EQ(card.chosenStyle(), expectedPreset);
        if (pictureToClick)
            QTest::mouseClick(card.picture(pictureToClick), Qt::LeftButton);
        card.okButton()->click();
        return card.result();
    };
}

} // namespace

// Only Type_Carte 2 presets style 2; 0, 1 and 7 preset style 1, unlike CardStyle::fromTypeCarte,
// which maps 0 to style 2. Each run must use up its handler and leave the busy pointer off.
TEST(CardStyleDialog, PresetFollowsTypeCarteAndOkReturnsTheChoice)
{
    struct Case
    {
        int typeCarte;
        int preset;
        int click;
        int chosen;
    };
    const Case cases[] = {{0, 1, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 2}, {7, 1, 0, 1},
                          {0, 1, 2, 2}, {2, 2, 1, 1}, {1, 1, 1, 1}};
    for (const Case &c : cases) {
        ScriptedPlatform platform;
        platform.busy = true;
        platform.dialogHandlers.push_back(answer(c.preset, c.click));
        EXPECT_EQ(chooseCardStyle(platform, nullptr, c.typeCarte), c.chosen)
            << "Type_Carte " << c.typeCarte << ", click " << c.click;
        EXPECT_TRUE(platform.dialogHandlers.empty());
        EXPECT_FALSE(platform.busy);
    }
}

// Escape, reject() and close() all leave the dialog shown with result 0. Only confirm() hides it,
// and the result is the chosen style, here 2.
TEST(CardStyleDialog, HasNoCancelAndNoCloseBox)
{
    CardStyleDialog dialog(2, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Card"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    dialog.confirm();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
}

// The two radio buttons are exclusive, so clicking picture 2 leaves exactly one checked, and it is
// style 2.
TEST(CardStyleDialog, OptionsFormOneGroupAndPicturesShowTheMiniatures)
{
    CardStyleDialog dialog(0, nullptr);
    auto options = dialog.findChildren<QRadioButton *>();
    ASSERT_EQ(options.size(), 2);
    dialog.clickPicture(2);
    EXPECT_EQ(options[0]->isChecked() + options[1]->isChecked(), 1);
    EXPECT_EQ(dialog.chosenStyle(), 2);
    for (int i : {1, 2}) {
        ASSERT_NE(dialog.picture(i), nullptr);
        EXPECT_EQ(dialog.picture(i)->pixmap().size(), QSize(272, 60));
        EXPECT_EQ(dialog.picture(i)->cursor().shape(), Qt::PointingHandCursor);
    }
}

// By the dialog's own outer width (here without frames, the main window not being shown);
// shown over the real main window in DialogPlacementTest.
TEST(CardStyleDialog, PlacedBelowTheMainWindowTopAndCentredOnItsWidth)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 60, 635, 532);
    ScriptedPlatform platform;
    QRect shownAt;
    platform.dialogHandlers.push_back([&](QDialog &dialog) {
        shownAt = dialog.geometry();
        return 1;
    });
    EXPECT_EQ(chooseCardStyle(platform, &mainWindow, 2), 1);
    // y is the main window frame top plus 100, and x centres the 374-wide dialog on the frame
    // width.
    const QRect frame = mainWindow.frameGeometry();
    EXPECT_EQ(shownAt.y(), frame.y() + 100);
    EXPECT_EQ(shownAt.width(), 374);
    // 100 + (635 - 374) / 2 = 230.5, placed on the nearest pixel.
    EXPECT_NEAR(shownAt.x(), frame.x() + (frame.width() - shownAt.width()) / 2.0, 0.5);
}

// With no handler the dialog counts as rejected, and chooseCardStyle returns the Type_Carte it was
// given unchanged.
TEST(CardStyleDialog, UnconfirmedDialogKeepsTypeCarte)
{
    ScriptedPlatform platform; // no handler: the dialog is rejected
    EXPECT_EQ(chooseCardStyle(platform, nullptr, 0), 0);
    EXPECT_EQ(chooseCardStyle(platform, nullptr, 2), 2);
}
