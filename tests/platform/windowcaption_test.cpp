#include "platform/windowcaption.h"

#include "nativetitles.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// The title given to the platform window is the caption as it stands, and the window system
// gets it through the window's own handle when the native window appears and at each change.
TEST(WindowCaption, WindowSystemGetsTheCaptionExactlyEmptyIncluded)
{
    NativeTitles titles;
    QWidget window;
    WindowCaption::set(window, QString()); // before the native window exists
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->title(), QString());
    EXPECT_EQ(titles.last(window.windowHandle()), QString());

    for (const QString &caption : {QStringLiteral("Gen [*]"), QStringLiteral("[*][*] - x"),
                                   QString(), QStringLiteral(" ")}) {
        WindowCaption::set(window, caption);
        EXPECT_EQ(window.windowHandle()->title(), caption);
        EXPECT_EQ(titles.last(window.windowHandle()), caption);
        EXPECT_EQ(WindowCaption::of(window), caption);
    }
}
