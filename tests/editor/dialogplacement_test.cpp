#include "cards/cardstyledialog.h"
#include "html/imagemodedialog.h"
#include "windowfixture.h"

#include <QDialog>
#include <QTest>

namespace {

class DialogPlacementTest : public WindowTest
{
protected:
    // Shows the next dialog, notes its outer geometry as shown and confirms it with result.
    void noteShownGeometry(int result)
    {
        platform.dialogHandlers.push_back([this, result](QDialog &dialog) {
            dialog.show();
            if (QTest::qWaitForWindowExposed(&dialog))
                shown = dialog.frameGeometry();
            dialog.done(result);
            return result;
        });
    }

    QRect shown;
};

} // namespace

// The card style and image mode dialogs stand 1500 twips below the main window's top,
// centred on its width by the outer widths of both as shown: with the frames that the
// window system draws, and without any, as on a display with no window manager (the run
// editor_window_tests_frameless).
TEST_F(DialogPlacementTest, CardStyleAndImageModeDialogsAreCentredOnTheMainWindowWidth)
{
    HlpGen &w = start();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::function<void()> showDialog[] = {
        [&] { chooseCardStyle(platform, &w, 1); },
        [&] { chooseImageMode(platform, &w, commun); },
    };
    for (const auto &show : showDialog) {
        shown = QRect();
        noteShownGeometry(1);
        show();
        ASSERT_FALSE(shown.isEmpty());
        const QRect main = w.frameGeometry();
        // Halves are placed on the nearest pixel.
        EXPECT_NEAR(shown.x() + shown.width() / 2.0, main.x() + main.width() / 2.0, 0.5);
        EXPECT_EQ(shown.y(), main.y() + 100);
    }
}
