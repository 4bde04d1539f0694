/*
 * PreviewLayout decides whether the card preview applies to a window width and file path. It
 * derives the mini card and strip picture paths from the document path. It also steps a State
 * (strip and mini card visibility, mini card top, window height) from a Found record of what was
 * found on disk.
 */
#include "cards/previewlayout.h"

#include <gtest/gtest.h>

using namespace PreviewLayout;

TEST(PreviewLayout, AppliesOnlyAboveNineThousandTwipsWithAPathOfFiveCharactersOrMore)
{
    // The width must be strictly above 9000 and the path at least five characters long.
    EXPECT_FALSE(applies(9000, QStringLiteral("/a/prime.hlp")));
    EXPECT_TRUE(applies(9001, QStringLiteral("/a/prime.hlp")));
    EXPECT_FALSE(applies(12000, QStringLiteral("a.hl")));
    EXPECT_FALSE(applies(12000, QString()));
    EXPECT_TRUE(applies(12000, QStringLiteral("a.hlp")));
}

TEST(PreviewLayout, PathsReplaceTheLastFourCharacters)
{
    // The last four characters are replaced by ".CRD" or ".bmp", whatever they were.
    EXPECT_EQ(miniCardPath(QStringLiteral("a.hlp")), QStringLiteral("a.CRD"));
    EXPECT_EQ(stripPath(QStringLiteral("a.hlp")), QStringLiteral("a.bmp"));
    EXPECT_EQ(stripPath(QStringLiteral("/d/prime.kvp")), QStringLiteral("/d/prime.bmp"));
    // A file name shorter than four characters: the pictures that the shortcuts write for
    // it, never a file of the folder above.
    EXPECT_EQ(miniCardPath(QStringLiteral("/dir/x")), QStringLiteral("/dir/x.CRD"));
    EXPECT_EQ(stripPath(QStringLiteral("/dir/ab")), QStringLiteral("/dir/ab.bmp"));
}

TEST(PreviewLayout, WindowHeightTable)
{
    // The first flag is the strip and the second the mini card, as the "only the .CRD" case below
    // shows with 9500.
    EXPECT_EQ(windowHeight(false, false), 7980);
    EXPECT_EQ(windowHeight(false, true), 9500);
    EXPECT_EQ(windowHeight(true, false), 9900);
    EXPECT_EQ(windowHeight(true, true), 11000);
}

TEST(PreviewLayout, NextStateFromWhatWasFound)
{
    struct Case
    {
        const char *name;
        State before;
        Found found;
        State after;
    };
    const State hidden;
    const State miniShown{false, true, 7800, 9500};
    // The first two Found flags are about the .CRD and the last two about the .bmp. A picture
    // becomes visible only when both of its flags hold. A picture already shown stays shown when
    // nothing is found. The height follows windowHeight; for example, both shown gives 11000.
    const Case cases[] = {
        {"nothing found", hidden, {}, {false, false, 9360, 7980}},
        {"only the .CRD", hidden, {true, true, false, false}, {false, true, 7800, 9500}},
        {"only the .bmp", hidden, {false, false, true, true}, {true, false, 9360, 9900}},
        {"both", hidden, {true, true, true, true}, {true, true, 9360, 11000}},
        {"mini card left shown, .CRD gone", miniShown, {}, {false, true, 7800, 9500}},
        {"mini card left shown, .bmp found",
         miniShown,
         {false, false, true, true},
         {true, true, 9360, 11000}},
        {"bmp does not load", hidden, {true, true, true, false}, {false, true, 9360, 9500}},
        {"crd does not load", hidden, {true, false, false, false}, {false, false, 7800, 7980}},
        {"strip left shown, nothing found",
         {true, false, 9360, 9900},
         {},
         {true, false, 9360, 9900}},
    };
    for (const Case &c : cases) {
        const State after = next(c.before, c.found);
        EXPECT_EQ(after.stripVisible, c.after.stripVisible) << c.name;
        EXPECT_EQ(after.miniCardVisible, c.after.miniCardVisible) << c.name;
        EXPECT_EQ(after.miniCardTop, c.after.miniCardTop) << c.name;
        EXPECT_EQ(after.windowHeight, c.after.windowHeight) << c.name;
    }
}
