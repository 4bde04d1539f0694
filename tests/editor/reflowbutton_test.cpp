/*
 * Checks when the reflow button shows and what its click does. ReflowWindow joins the document's
 * bodyChanged signal to ReflowButton::bodyChanged, which looks at the Commun flags Cadrage_Auto
 * and A_Recadrer. ReflowWindow's click runs ReflowButton::click only while the button is shown.
 */
#include "editor/reflowbutton.h"

#include "document/reflow.h"
#include "editor/inserttools.h"
#include "scriptedplatform.h"

#include <gtest/gtest.h>

namespace {

// Twelve copies of "word " make one 60-column line, which the tests expect to count as long,
// followed by a short line. The click test compares the reflowed body with Recadre_Texte applied
// to this same text.
const QString LongLine =
    QStringLiteral("word ").repeated(12) + QStringLiteral("\r\nshort line\r\n"); // 60 columns

// The window's side: the body's change event shows the button, its click reflows and
// hides it.
struct ReflowWindow
{
    DocumentAide doc;
    Commun commun;
    ScriptedPlatform platform;
    bool shown = false;

    ReflowWindow()
    {
        // Only a change that reports true sets shown. A later change that reports false leaves it
        // set, and only click clears it.
        QObject::connect(&doc, &DocumentAide::bodyChanged, [this] {
            if (ReflowButton::bodyChanged(doc, commun))
                shown = true;
        });
    }

    void click()
    {
        // A click on the hidden button returns before any busy pointer, which is why the call
        // count stays at two after the second click.
        if (!shown)
            return;
        ReflowButton::click(doc, platform);
        shown = false;
    }
};

} // namespace

TEST(ReflowButton, ShownOnceALongLineIsMet)
{
    ReflowWindow window;
    window.doc.setBody(QStringLiteral("short\r\nlines"));
    EXPECT_FALSE(window.shown);
    EXPECT_FALSE(window.commun.A_Recadrer);

    window.doc.setBody(LongLine);
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.commun.A_Recadrer);
}

TEST(ReflowButton, NeverShownWithAutomaticReflow)
{
    ReflowWindow window;
    window.commun.Cadrage_Auto = true;
    window.doc.setBody(LongLine);
    EXPECT_FALSE(window.shown);
    EXPECT_FALSE(window.commun.A_Recadrer);
}

TEST(ReflowButton, OnceSetTheFlagShowsTheButtonAfterEveryChange)
{
    ReflowWindow window;
    window.commun.A_Recadrer = true;
    window.doc.setBody(QStringLiteral("a"));
    EXPECT_TRUE(window.shown);

    // An insert is a change of the body like typing.
    window.shown = false;
    // InsertTools::insert changes the body through the document, so it raises the same bodyChanged
    // signal as setBody.
    InsertTools::insert(window.doc, window.commun, InsertKind::EqualsRule, 0);
    EXPECT_TRUE(window.shown);
}

TEST(ReflowButton, ClickReflowsUnderTheBusyPointerAndHides)
{
    ReflowWindow window;
    window.doc.setBody(LongLine);
    ASSERT_TRUE(window.shown);

    window.click();
    EXPECT_EQ(window.doc.body(), Recadre_Texte(LongLine));
    EXPECT_NE(window.doc.body(), LongLine);
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(window.platform.busyCalls, (std::vector<bool>{true, false}));

    // Hidden, the button does nothing.
    window.click();
    EXPECT_EQ(window.platform.busyCalls.size(), 2u);
}
