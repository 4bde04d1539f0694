/*
 * Checks lookForSavedPictures, which takes a screen height, a document path and the current
 * preview state, then looks beside the document for a strip picture and a mini card picture. It
 * returns those pictures, an applied flag and the resulting layout state. Each test first writes
 * bitmaps into a temporary folder next to the named document.
 */
#include "cards/savedpreviews.h"
#include "files/bitmapfile.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Builds a one-colour picture of the given size, so each preview can be told apart by its size
// alone.
QImage picture(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(SavedPreviews, NothingHappensOnALowScreenOrWithAShortPath)
{
    TempFolder folder;
    const QString fichier = folder.path(QStringLiteral("prime.hlp"));
    ASSERT_TRUE(saveBitmap(picture({408, 90}, Qt::red), folder.path(QStringLiteral("prime.bmp"))));
    const PreviewLayout::State before;
    // A screen height of 9000 is too low for anything to be applied, even with a strip picture
    // present.
    EXPECT_FALSE(lookForSavedPictures(9000, fichier, before).applied);
    // The path here is only four characters long, and the returned state still reports a window
    // height of 7980 although nothing was applied.
    const SavedPreviews shortPath = lookForSavedPictures(12000, QStringLiteral("a.hl"), before);
    EXPECT_FALSE(shortPath.applied);
    EXPECT_EQ(shortPath.state.windowHeight, 7980);
}

TEST(SavedPreviews, FindsBothPicturesWhateverTheCaseOfTheirNames)
{
    TempFolder folder;
    const QString fichier = folder.path(QStringLiteral("prime.hlp"));
    ASSERT_TRUE(saveBitmap(picture({408, 90}, Qt::red), folder.path(QStringLiteral("prime.BMP"))));
    ASSERT_TRUE(saveBitmap(picture({320, 65}, Qt::blue), folder.path(QStringLiteral("prime.crd"))));

    const SavedPreviews found = lookForSavedPictures(12000, fichier, {});
    ASSERT_TRUE(found.applied);
    EXPECT_EQ(found.strip.size(), QSize(408, 90));
    EXPECT_EQ(found.miniCard.size(), QSize(320, 65));
    EXPECT_TRUE(found.state.stripVisible);
    EXPECT_TRUE(found.state.miniCardVisible);
    // With a strip shown, the mini card sits at 9360 and the window grows to 11000; without one,
    // they take 7800 and 9500.
    EXPECT_EQ(found.state.miniCardTop, 9360);
    EXPECT_EQ(found.state.windowHeight, 11000);
}

TEST(SavedPreviews, OnlyTheMiniCardGoesUpToTheStripsPlace)
{
    TempFolder folder;
    ASSERT_TRUE(saveBitmap(picture({320, 65}, Qt::blue), folder.path(QStringLiteral("prime.CRD"))));
    const SavedPreviews found =
        lookForSavedPictures(12000, folder.path(QStringLiteral("prime.kvp")), {});
    EXPECT_TRUE(found.strip.isNull());
    EXPECT_FALSE(found.state.stripVisible);
    EXPECT_TRUE(found.state.miniCardVisible);
    EXPECT_EQ(found.state.miniCardTop, 7800);
    EXPECT_EQ(found.state.windowHeight, 9500);
}

TEST(SavedPreviews, AStripThatDoesNotLoadStillMovesTheMiniCardDown)
{
    TempFolder folder;
    ASSERT_TRUE(saveBitmap(picture({320, 65}, Qt::blue), folder.path(QStringLiteral("prime.CRD"))));
    folder.write(QStringLiteral("prime.bmp"), "not a picture");
    const SavedPreviews found =
        lookForSavedPictures(12000, folder.path(QStringLiteral("prime.hlp")), {});
    EXPECT_TRUE(found.strip.isNull());
    EXPECT_FALSE(found.state.stripVisible);
    EXPECT_TRUE(found.state.miniCardVisible);
    // A strip file that fails to load stays hidden, yet the mini card keeps the lower 9360
    // position while the window stays at 9500.
    EXPECT_EQ(found.state.miniCardTop, 9360);
    EXPECT_EQ(found.state.windowHeight, 9500);
}

TEST(SavedPreviews, MissingFilesLeaveEarlierPreviewsShown)
{
    TempFolder folder;
    // With neither file found, this earlier state is returned as it was and still counts as
    // applied.
    const PreviewLayout::State before{false, true, 7800, 9500};
    const SavedPreviews found =
        lookForSavedPictures(12000, folder.path(QStringLiteral("other.hlp")), before);
    EXPECT_TRUE(found.applied);
    EXPECT_TRUE(found.miniCard.isNull());
    EXPECT_TRUE(found.state.miniCardVisible);
    EXPECT_EQ(found.state.windowHeight, 9500);
}
