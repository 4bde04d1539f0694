/*
 * Tests htmlPagePath, htmlButtonShows and openHtmlPage. The page path comes from the current
 * file's name, the button is shown only when that page exists, and the page is handed to the
 * platform's viewer. ScriptedPlatform records each page the viewer is asked to open, and
 * viewerSucceeds decides the viewer's answer.
 */
#include "html/htmlviewer.h"

#include "scriptedplatform.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HtmlButton, DoesNothingWithoutAFileOfFiveCharacters)
{
    // For an empty name, a four-character name and four blanks, htmlButtonShows has no answer at
    // all rather than false, and no viewer is opened.
    for (const QString &file : {QString(), u"a.kv"_s, u"    "_s}) {
        ScriptedPlatform platform;
        EXPECT_EQ(htmlButtonShows(file), std::nullopt) << file.toStdString();
        EXPECT_FALSE(openHtmlPage(file, platform));
        EXPECT_TRUE(platform.viewerOpened.empty());
    }
}

TEST(HtmlButton, FiveCharacterFileNamesItsOneLetterPage)
{
    // A five-character name like x.hlp has its last three characters replaced by htm, giving
    // x.htm.
    EXPECT_EQ(htmlPagePath(u"x.hlp"_s), u"x.htm"_s);
    // A file name shorter than four characters: the page Alt+H writes for it, never one
    // in the folder above.
    EXPECT_EQ(htmlPagePath(u"/dir/ab"_s), u"/dir/ab.htm"_s);
}

TEST(HtmlButton, HiddenWithoutThePage)
{
    TempFolder temp;
    const QString fichier = temp.path(u"pump.kvp"_s);
    ScriptedPlatform platform;
    // The name is long enough, so the answer is false rather than none: the page is missing.
    EXPECT_EQ(htmlButtonShows(fichier), false);
    EXPECT_FALSE(openHtmlPage(fichier, platform));
    EXPECT_TRUE(platform.viewerOpened.empty());
}

TEST(HtmlButton, PageWrittenInUpperCaseIsFoundAndOpened)
{
    TempFolder temp;
    // The page exists only as .HTM. It must still be found, and opened under the name it has on
    // disk.
    const QString page = temp.write(u"my pump.HTM"_s, "<HTML>");
    const QString fichier = temp.path(u"my pump.kvp"_s);
    ScriptedPlatform platform;
    EXPECT_EQ(htmlButtonShows(fichier), true);
    EXPECT_TRUE(openHtmlPage(fichier, platform));
    EXPECT_EQ(platform.viewerOpened, std::vector<QString>{page});

    // When the viewer fails, openHtmlPage must return false.
    platform.viewerSucceeds = false;
    EXPECT_FALSE(openHtmlPage(fichier, platform));
}
