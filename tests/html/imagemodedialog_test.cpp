/*
 * Checks the HTML image-mode dialog HlpHTM and chooseImageMode: the texts it takes from phrases 13
 * to 15 of a Commun, its window flags, size, position and icon, which option Type_Html presets,
 * and how OK and Escape end it. Tests that go through chooseImageMode use a ScriptedPlatform whose
 * queued dialog handlers act on the dialog while it is shown. Each handler hands back a result,
 * mostly by pressing OK through pressOk.
 */
#include "html/imagemodedialog.h"

#include "scriptedplatform.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fills 22 numbered phrases, then puts padded texts at indexes 13 to 15, the ones the dialog
// shows, so the tests can see which blanks get trimmed; the other phrases only give the table its
// length.
Commun withPhrases()
{
    Commun commun;
    for (int i = 0; i < 22; ++i)
        commun.Phrases.append(u"phrase %1"_s.arg(i));
    commun.Phrases[13] = u"  Quel type de fichier HTML ?  "_s;
    commun.Phrases[14] = u" avec image int\u00E9gr\u00E9e dans le HTML "_s;
    commun.Phrases[15] = u"avec image (png) externe\t "_s;
    return commun;
}

// Presses OK, as the user would.
int pressOk(QDialog &dialog)
{
    // The cast holds only for an HlpHTM, which is the dialog every handler in these tests
    // receives.
    auto &htm = static_cast<HlpHTM &>(dialog);
    QTest::mouseClick(htm.okButton(), Qt::LeftButton);
    // The result read after the click is what the handler returns to the ScriptedPlatform.
    return htm.result();
}

} // namespace

TEST(ImageModeDialog, ShowsTrimmedPhrasesWithoutCloseBox)
{
    const Commun commun = withPhrases();
    HlpHTM dialog(commun, nullptr);
    EXPECT_EQ(dialog.windowTitle(), u"HTML"_s);
    EXPECT_EQ(dialog.questionLabel()->text(), u"Quel type de fichier HTML ?"_s);
    EXPECT_EQ(dialog.option(1)->text(), u"avec image int\u00E9gr\u00E9e dans le HTML"_s);
    // Only blanks are trimmed: the tab stays.
    EXPECT_EQ(dialog.option(2)->text(), u"avec image (png) externe\t"_s);
    // Both hints are cleared, so the frame offers neither a close box nor a system menu.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
}

// The outer window is 5700 x 3630 twips (380 x 242 pixels), as the card style dialog's: the
// fixed border and the caption bar take 6 x 24 pixels of it.
TEST(ImageModeDialog, OuterWindowIsSizedAndCentredAsTheCardStyleDialog)
{
    QWidget main;
    main.move(200, 150); // the outer window's corner
    main.show();
    // Sizes the client area so that the frame, whatever its thickness on this window system, is
    // exactly 635 x 532 pixels.
    main.resize(main.size() + QSize(635, 532) - main.frameGeometry().size());
    ASSERT_EQ(main.frameGeometry(), QRect(200, 150, 635, 532)); // 9525 twips wide
    const Commun commun = withPhrases();
    HlpHTM dialog(commun, &main);
    // 374 x 218 is the 380 x 242 outer size less 6 pixels of border and 24 of caption.
    EXPECT_EQ(dialog.size(), QSize(374, 218));
    // 1500 twips below the main window's top, centred on its width by the dialog's own outer
    // width, which has the main window's frame once shown: 2 pixels a side offscreen, so the
    // left is 200 + (635 - 378) / 2 = 328.5 pixels, placed on the nearest pixel.
    ASSERT_EQ(main.frameGeometry().width() - main.width(), 4);
    // 1500 twips is 100 pixels at 15 twips a pixel (5700 / 380), so the top is 150 + 100 = 250.
    EXPECT_EQ(dialog.pos(), QPoint(329, 250));
}

TEST(ImageModeDialog, HasItsOwnIcon)
{
    QWidget main;
    QPixmap mainIcon(32, 32);
    mainIcon.fill(Qt::red);
    main.setWindowIcon(QIcon(mainIcon));
    const Commun commun = withPhrases();
    HlpHTM dialog(commun, &main);
    // The attribute shows the icon was set on the dialog itself, and the pixel comparison shows it
    // is not the parent's red one.
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_SetWindowIcon));
    const QImage icon = dialog.windowIcon().pixmap(32, 32).toImage();
    EXPECT_FALSE(icon.isNull());
    EXPECT_NE(icon, main.windowIcon().pixmap(32, 32).toImage());
}

TEST(ImageModeDialog, PresetsOptionTwoOnlyForModeTwo)
{
    // Only Type_Html 2 presets option 2; 0, 1 and 7 all give option 1.
    for (const auto &[typeHtml, preset] :
         QList<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {7, 1}}) {
        Commun commun = withPhrases();
        commun.Type_Html = typeHtml;
        ScriptedPlatform platform;
        // The init-capture copies the binding's value into the handler.
        platform.dialogHandlers.push_back([preset = preset](QDialog &dialog) {
            auto &htm = static_cast<HlpHTM &>(dialog);
            EXPECT_EQ(htm.option(preset)->isChecked(), true);
            // 3 - preset names the other option: 1 for 2, and 2 for 1.
            EXPECT_EQ(htm.option(3 - preset)->isChecked(), false);
            return pressOk(dialog);
        });
        EXPECT_EQ(chooseImageMode(platform, nullptr, commun), preset) << typeHtml;
    }
}

TEST(ImageModeDialog, OkReturnsTheSelectedModeWithTheBusyPointerOff)
{
    const Commun commun = withPhrases();
    ScriptedPlatform platform;
    // The busy pointer is on before the run, so the handler can check that it is off while the
    // dialog waits.
    platform.setBusyPointer(true);
    platform.dialogHandlers.push_back([&platform](QDialog &dialog) {
        EXPECT_FALSE(platform.busy);
        static_cast<HlpHTM &>(dialog).option(2)->click();
        // Clicking option 2 unchecks option 1, so the two act as one exclusive group.
        EXPECT_FALSE(static_cast<HlpHTM &>(dialog).option(1)->isChecked());
        return pressOk(dialog);
    });
    EXPECT_EQ(chooseImageMode(platform, nullptr, commun), 2);
}

TEST(ImageModeDialog, WorksWithAnEmptyPhraseTable)
{
    // A default Commun has no phrases, so every index the dialog reads lies past the end and must
    // give an empty text.
    const Commun commun;
    HlpHTM dialog(commun, nullptr);
    EXPECT_TRUE(dialog.questionLabel()->text().isEmpty());
    EXPECT_TRUE(dialog.option(1)->text().isEmpty());
    ScriptedPlatform platform;
    platform.dialogHandlers.push_back(pressOk);
    // With no phrases and no choice made, OK gives mode 1.
    EXPECT_EQ(chooseImageMode(platform, nullptr, commun), 1);
}

TEST(ImageModeDialog, EscapeDoesNotCloseIt)
{
    const Commun commun = withPhrases();
    HlpHTM dialog(commun, nullptr);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // Escape left the dialog open; only selectMode followed by confirm ends it, with the chosen
    // mode as its result.
    dialog.selectMode(2);
    dialog.confirm();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
}
