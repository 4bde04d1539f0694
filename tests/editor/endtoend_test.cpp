/*
 * Drives one window through a whole session on the scripted platform: a listing is opened, every
 * output is written with an Alt-letter shortcut, the information panel is filled, and Generate
 * saves under a new name before the window closes. Each picture on disk is compared pixel for
 * pixel with the same picture drawn on a separate platform. Dialog answers are queued before the
 * action that shows the dialog, so the order of pushes and presses matters, and the end checks
 * that every answer was used and no stray file remains.
 */
#include "cards/cardstrip.h"
#include "cards/minicard.h"
#include "editor/infopanel.h"
#include "editor/picturebutton.h"
#include "outputsfixture.h"
#include "settings/settingsfile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// The main road, as a user takes it: start on a listing, write every output with the Alt
// shortcuts, fill the information panel, Generate a help file under a new name, close.
TEST_F(OutputsTest, MainRoadFromAListingToEveryOutput)
{
    // The phrase files are replaced by the shipped ones so captions use real phrases; each is
    // removed first because QFile::copy will not overwrite an existing file.
    for (const char *name : {"vemlxFR.lan", "vemlxEN.lan"}) {
        QFile::remove(program.path(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/") + QString::fromLatin1(name),
                                program.path(QString::fromLatin1(name))));
    }
    copyConverters();
    TempFolder work;
    // CRLF listing: the comment above each LBL gives that key's caption, so "// ** Enter a **"
    // above LBL A comes out as "Enter a" in slot 5, the first box of the lower row.
    const QString listing = work.write(
        QStringLiteral("quadraticEN.kvp"),
        "// Quadratic equation a.x\xB2 + b.x + c = 0\r\n\r\n// ** Enter a **\r\nLBL A\r\n"
        "STO 01\r\nR/S\r\n// Enter b\r\nLBL B\r\nSTO 02\r\nR/S\r\n// Solve = roots\r\nLBL E\r\n"
        "RCL 01\r\n// Clear all\r\nLBL A'\r\nCLR\r\n");
    const auto file = [&work](const char *name) { return work.path(QString::fromLatin1(name)); };
    // The pictures that the document gives in a style, drawn apart from the window.
    ScriptedPlatform apart;
    // Both sides are converted to RGB32 so a different stored format or alpha channel cannot make
    // equal pixels compare unequal.
    const auto rgb = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_RGB32);
    };

    HlpGen &w = startActive(listing);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vemtra HLP Generator - quadraticEN"));
    EXPECT_EQ(w.captionField(5)->text(), QStringLiteral("Enter a"));

    QTest::keyClicks(w.bodyField(), QStringLiteral("Press A to enter a."));
    QTest::keyClick(w.bodyField(), Qt::Key_Return);
    QTest::keyClicks(w.bodyField(), QStringLiteral("E gives both roots <x1 & x2>."));

    press(Qt::Key_S);
    // Title line first, then the upper and lower rows with each of the five slots followed by #,
    // then the body lines; the "=" in "Solve = roots" comes out as spaces.
    EXPECT_EQ(TempFolder::read(file("quadraticEN.hlp")),
              "Quadratic\r\nClear all#####\r\nEnter a#Enter b###Solve   roots#\r\n"
              "Press A to enter a.\r\nE gives both roots <x1 & x2>.\r\n");

    // The style answer must be queued before the shortcut that opens the style dialog.
    platform.dialogHandlers.push_back(cardStyle(1));
    press(Qt::Key_B);
    const QImage strip(file("quadraticEN.BMP"));
    EXPECT_EQ(sizeOf(file("quadraticEN.BMP")), 110214);
    EXPECT_EQ(strip.size(), QSize(408, 90));
    EXPECT_EQ(strip.pixelColor(404, 80), QColor(23, 23, 23)); // style 1's face
    EXPECT_EQ(rgb(strip), rgb(Image_BMP(document, 1, apart)));

    platform.dialogHandlers.push_back(cardStyle(2));
    press(Qt::Key_C);
    const QImage mini(file("quadraticEN.CRD"));
    EXPECT_EQ(sizeOf(file("quadraticEN.CRD")), 62454);
    EXPECT_EQ(mini.size(), QSize(320, 65));
    EXPECT_EQ(mini.pixelColor(316, 10), QColor(235, 155, 9)); // style 2's face
    EXPECT_EQ(rgb(mini), rgb(Image_CRD(document, 2, apart)));
    // Startup height is 7980 twips; showing the strip and mini card previews grows it to 11000.
    EXPECT_EQ(w.heightTwips(), 11000); // both previews shown

    platform.dialogHandlers.push_back(imageMode(1));
    press(Qt::Key_H);
    const QByteArray page = TempFolder::read(file("quadraticEN.HTM"));
    EXPECT_TRUE(page.contains("<TITLE>Quadratic help</TITLE>\r\n"));
    EXPECT_TRUE(page.contains("<FONT FACE='Courier' SIZE=2>\r\nPress&nbsp;A&nbsp;to&nbsp;enter"
                              "&nbsp;a.<BR>\r\nE&nbsp;gives&nbsp;both&nbsp;roots&nbsp;&lt;x1&nbsp;"
                              "&amp;&nbsp;x2&gt;.<BR>\r\n</FONT>\r\n"));
    // The embedded PNG lies between this marker and the closing quote; its base64 is split into
    // CRLF lines, so those are stripped before decoding.
    const QByteArray marker = "src='data:image/png;base64,\r\n";
    const qsizetype dataStart = page.indexOf(marker) + marker.size();
    const qsizetype dataEnd = page.indexOf("\r\n'>\r\n", dataStart);
    // indexOf gives -1 for a missing marker, making dataStart marker.size() - 1, which this assert
    // rejects before any decode.
    ASSERT_GT(dataStart, marker.size());
    ASSERT_GT(dataEnd, dataStart);
    const QByteArray png =
        QByteArray::fromBase64(page.mid(dataStart, dataEnd - dataStart).replace("\r\n", ""));
    EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(408, 90));
    // The page carries the strip in the style last chosen, that of the mini card.
    EXPECT_EQ(rgb(QImage::fromData(png, "PNG")), rgb(Image_BMP(document, 2, apart)));
    EXPECT_FALSE(w.picHtml()->isHidden());

    press(Qt::Key_I);
    InfoPanel &panel = *w.infoPanel();
    ASSERT_FALSE(panel.isHidden());
    QTest::keyClicks(panel.field(1), QStringLiteral("Ada L.")); // replaces the selected text
    panel.field(3)->setFocus();
    QTest::keyClicks(panel.field(3), QStringLiteral("MU"), Qt::NoModifier);
    QTest::mouseClick(panel.printerBox(), Qt::LeftButton);
    QTest::mouseClick(panel.confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    // Date and Partition were not typed here; ticking the printer box is what writes PC100=Oui.
    EXPECT_EQ(TempFolder::read(file("quadraticEN.infos")),
              "[Documentation]\r\nProgrammeur=Ada L.\r\nDate=2021\r\nModule=MU\r\n"
              "Partition=989.999\r\nPC100=Oui\r\n");

    platform.fileDialogAnswers.push_back(file("solver.hlp"));
    QTest::mouseClick(w.generateButton(), Qt::LeftButton);
    ASSERT_EQ(platform.fileDialogsShown.size(), 1u);
    // The proposed name is the current file's base name, not the document title.
    EXPECT_EQ(platform.fileDialogsShown[0].fileName, QStringLiteral("quadraticEN"));
    // Choosing .hlp writes the same help text under the new name, and that file becomes current,
    // which renames the caption.
    EXPECT_EQ(TempFolder::read(file("solver.hlp")), TempFolder::read(file("quadraticEN.hlp")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vemtra HLP Generator - solver"));
    EXPECT_EQ(commun.Fichier, file("solver.hlp"));

    EXPECT_TRUE(w.close());
    EXPECT_EQ(TempFolder::read(settingsPath(program.folder())),
              "[CHOIX]\r\nLangue=FR\r\nCadrage=Non\r\n");

    QStringList expected = {QStringLiteral("quadraticEN.BMP"),   QStringLiteral("quadraticEN.CRD"),
                            QStringLiteral("quadraticEN.HTM"),   QStringLiteral("quadraticEN.hlp"),
                            QStringLiteral("quadraticEN.infos"), QStringLiteral("quadraticEN.kvp"),
                            QStringLiteral("solver.hlp")};
    // Hidden files are listed too, so a leftover hidden work file would also break the match.
    QStringList written = QDir(work.folder()).entryList(QDir::Files | QDir::Hidden);
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected); // no work file left behind
    EXPECT_TRUE(platform.writeFailures.empty());
    EXPECT_TRUE(platform.dialogHandlers.empty());
}
