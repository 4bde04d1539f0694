#include "html/htmlviewer.h"

#include "scriptedplatform.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HtmlButton, DoesNothingWithoutAFileOfFiveCharacters)
{
    for (const QString &file : {QString(), u"a.kv"_s, u"    "_s}) {
        Commun commun;
        commun.Fichier = file;
        commun.Cible = u"before"_s;
        ScriptedPlatform platform;
        EXPECT_EQ(Voir_Htm(commun), std::nullopt) << file.toStdString();
        EXPECT_FALSE(openHtmlPage(commun, platform));
        EXPECT_EQ(commun.Cible, u"before"_s);
        EXPECT_TRUE(platform.viewerOpened.empty());
    }
}

TEST(HtmlButton, FiveCharacterFileNamesItsOneLetterPage)
{
    Commun commun;
    commun.Fichier = u"x.hlp"_s;
    EXPECT_EQ(htmlPagePath(commun), u"x.htm"_s);
    // A file name shorter than four characters: the page Alt+H writes for it, never one
    // in the folder above.
    commun.Fichier = u"/dir/ab"_s;
    EXPECT_EQ(htmlPagePath(commun), u"/dir/ab.htm"_s);
}

TEST(HtmlButton, HiddenWithoutThePageAndCibleSetAnyway)
{
    TempFolder temp;
    Commun commun;
    commun.Fichier = temp.path(u"pump.kvp"_s);
    ScriptedPlatform platform;
    EXPECT_EQ(Voir_Htm(commun), false);
    EXPECT_EQ(commun.Cible, temp.path(u"pump.htm"_s));
    EXPECT_FALSE(openHtmlPage(commun, platform));
    EXPECT_TRUE(platform.viewerOpened.empty());
}

TEST(HtmlButton, PageWrittenInUpperCaseIsFoundAndOpened)
{
    TempFolder temp;
    const QString page = temp.write(u"my pump.HTM"_s, "<HTML>");
    Commun commun;
    commun.Fichier = temp.path(u"my pump.kvp"_s);
    ScriptedPlatform platform;
    EXPECT_EQ(Voir_Htm(commun), true);
    EXPECT_EQ(commun.Cible, temp.path(u"my pump.htm"_s));
    EXPECT_TRUE(openHtmlPage(commun, platform));
    EXPECT_EQ(platform.viewerOpened, std::vector<QString>{page});

    platform.viewerSucceeds = false;
    EXPECT_FALSE(openHtmlPage(commun, platform));
}
