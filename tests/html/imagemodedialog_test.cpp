#include "html/imagemodedialog.h"

#include "scriptedplatform.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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
    auto &htm = static_cast<HlpHTM &>(dialog);
    QTest::mouseClick(htm.okButton(), Qt::LeftButton);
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
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(dialog.size(), QSize(380, 242));
}

TEST(ImageModeDialog, PresetsOptionTwoOnlyForModeTwo)
{
    for (const auto &[typeHtml, preset] :
         QList<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {7, 1}}) {
        Commun commun = withPhrases();
        commun.Type_Html = typeHtml;
        ScriptedPlatform platform;
        platform.dialogHandlers.push_back([preset = preset](QDialog &dialog) {
            auto &htm = static_cast<HlpHTM &>(dialog);
            EXPECT_EQ(htm.option(preset)->isChecked(), true);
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
    platform.setBusyPointer(true);
    platform.dialogHandlers.push_back([&platform](QDialog &dialog) {
        EXPECT_FALSE(platform.busy);
        static_cast<HlpHTM &>(dialog).option(2)->click();
        EXPECT_FALSE(static_cast<HlpHTM &>(dialog).option(1)->isChecked());
        return pressOk(dialog);
    });
    EXPECT_EQ(chooseImageMode(platform, nullptr, commun), 2);
}

TEST(ImageModeDialog, WorksWithAnEmptyPhraseTable)
{
    const Commun commun;
    HlpHTM dialog(commun, nullptr);
    EXPECT_TRUE(dialog.questionLabel()->text().isEmpty());
    EXPECT_TRUE(dialog.option(1)->text().isEmpty());
    ScriptedPlatform platform;
    platform.dialogHandlers.push_back(pressOk);
    EXPECT_EQ(chooseImageMode(platform, nullptr, commun), 1);
}

TEST(ImageModeDialog, EscapeDoesNotCloseIt)
{
    const Commun commun = withPhrases();
    HlpHTM dialog(commun, nullptr);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.selectMode(2);
    dialog.confirm();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
}

TEST(ImageModeDialog, ComesUnderTheMainWindowTopCentredOnIt)
{
    QWidget main;
    main.setGeometry(200, 150, 635, 532);
    main.show();
    const Commun commun = withPhrases();
    HlpHTM dialog(commun, &main);
    const QRect frame = main.frameGeometry();
    EXPECT_EQ(dialog.pos(), QPoint(frame.left() + (frame.width() - 380) / 2, frame.top() + 100));
}
