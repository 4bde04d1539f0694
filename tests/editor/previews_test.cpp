/*
 * Tests how the main window shows a document's saved pictures and sizes itself. Voir_Cartes looks
 * beside the file set by setFileContext for the mini card (.crd) and strip (.bmp) pictures. It
 * shows a preview for each one that loads and sets the window height in twips. Voir_Htm and
 * Charge_Langue show or hide the HTML page button.
 */
#include "document/filenames.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "editor/previews.h"
#include "windowfixture.h"

#include <QDesktopServices>
#include <QTest>

TEST_F(WindowTest, PreviewsShowTheSavedPicturesAndSetTheWindowHeight)
{
    struct Case
    {
        bool crd;
        bool bmp;
        int height;
        bool stripShown;
        bool miniShown;
        int miniTop;
    };
    // Each picture adds height: none gives 7980, the card alone 9500, the strip alone 9900 and
    // both 11000. The mini preview moves up to 7800, where the strip would sit, only when it is
    // shown without the strip.
    const Case cases[] = {
        {false, false, 7980, false, false, 9360},
        {true, false, 9500, false, true, 7800},
        {false, true, 9900, true, false, 9360},
        {true, true, 11000, true, true, 9360},
    };
    for (const Case &c : cases) {
        TempFolder folder;
        const QString help = folder.write(QStringLiteral("prime.hlp"), "Prime\r\n");
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        if (c.crd)
            picture.scaled(320, 65).save(folder.path(QStringLiteral("prime.crd")), "BMP");
        if (c.bmp)
            picture.scaled(408, 90).save(folder.path(QStringLiteral("PRIME.BMP")), "BMP");
        commun = Commun();
        HlpGen &w = start();
        setFileContext(commun, help);
        w.previews().Voir_Cartes();

        EXPECT_EQ(w.heightTwips(), c.height);
        // The pixel size of the window follows from a fixed width of 9525 twips and the case's
        // height.
        EXPECT_EQ(w.size(), MainLayout::innerSize(9525, c.height));
        EXPECT_EQ(w.bande()->isHidden(), !c.stripShown);
        EXPECT_EQ(w.oncalc()->isHidden(), !c.miniShown);
        EXPECT_EQ(w.oncalc()->y(), twipsToPixels(c.miniTop));
        EXPECT_EQ(w.bande()->y(), twipsToPixels(7800));
        if (c.miniShown) {
            EXPECT_EQ(w.oncalc()->image().size(), QSize(320, 65));
        }
        if (c.stripShown) {
            EXPECT_EQ(w.bande()->image().size(), QSize(408, 90));
        }
        // The previews fit in the window.
        EXPECT_LE(w.oncalc()->isHidden() ? 0 : w.oncalc()->geometry().bottom(), w.height());
        EXPECT_LE(w.bande()->isHidden() ? 0 : w.bande()->geometry().bottom(), w.height());
    }
}

TEST_F(WindowTest, PreviewsStayOffOnAScreenOf9000TwipsAndForAPictureThatDoesNotLoad)
{
    const QString help = program.write(QStringLiteral("prime.hlp"), "Prime\r\n");
    writeBitmap(QStringLiteral("prime.bmp"), {408, 90});
    program.write(QStringLiteral("prime.CRD"), "not a picture");

    // With a screen 9000 twips high, the previews stay off and the height stays 7980, even though
    // prime.bmp is a valid picture.
    platform.screenHeight = 9000;
    HlpGen &w = start();
    setFileContext(commun, help);
    w.previews().Voir_Cartes();
    EXPECT_EQ(w.heightTwips(), 7980);

    // At 9015 the previews come on. The .CRD that is not a picture stays hidden, so the height
    // matches the strip-only case, 9900.
    platform.screenHeight = 9015;
    w.previews().Voir_Cartes();
    EXPECT_TRUE(w.oncalc()->isHidden());
    EXPECT_FALSE(w.bande()->isHidden());
    EXPECT_EQ(w.heightTwips(), 9900);
}

TEST_F(WindowTest, PhraseLoadWithoutABaseNameHidesThePreviewsAndWithOneRefreshesThem)
{
    const QString help = program.write(QStringLiteral("prime.hlp"), "Prime\r\n");
    writeBitmap(QStringLiteral("prime.bmp"), {408, 90});
    program.write(QStringLiteral("prime.htm"), "<html></html>");
    HlpGen &w = start();
    setFileContext(commun, help);
    w.Charge_Langue();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - prime"));
    EXPECT_FALSE(w.bande()->isHidden());
    EXPECT_FALSE(w.picHtml()->isHidden());
    EXPECT_EQ(w.heightTwips(), 9900);

    // Clearing both the file and the base name leaves no base name. The title loses " - prime",
    // the previews hide and the height returns to 7980.
    commun.Fichier.clear();
    commun.NomBase.clear();
    w.Charge_Langue();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1"));
    EXPECT_TRUE(w.bande()->isHidden());
    EXPECT_TRUE(w.picHtml()->isHidden());
    EXPECT_EQ(w.heightTwips(), 7980);
}

TEST_F(WindowTest, PageButtonFollowsThePageAndItsClickFlashesThenOpensIt)
{
    const QString kvp = program.write(QStringLiteral("prime.kvp"), "");
    HlpGen &w = start();
    w.show();
    setFileContext(commun, kvp);
    w.previews().Voir_Htm();
    EXPECT_TRUE(w.picHtml()->isHidden());

    // The page has an upper-case extension and is still found.
    const QString page = program.write(QStringLiteral("prime.HTM"), "<html></html>");
    w.previews().Voir_Htm();
    ASSERT_FALSE(w.picHtml()->isHidden());

    QTest::mouseClick(w.picHtml(), Qt::LeftButton);
    EXPECT_EQ(platform.sleeps, (std::vector<int>{500, 200}));
    ASSERT_EQ(platform.viewerOpened.size(), 1u);
    EXPECT_EQ(platform.viewerOpened[0], page);
    // Border style 0 after the click means the flash has ended.
    EXPECT_EQ(w.picHtml()->borderStyle(), 0);
}
