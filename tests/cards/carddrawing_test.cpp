/*
 * Checks the strip and mini card pictures that Image_BMP and Image_CRD draw for a DocumentAide.
 * Each picture is compared pixel by pixel with the blank face from CardFaces, counting the pixels
 * that differ inside fixed rectangles. A cell counts as written when any of its pixels differ from
 * the face. ScriptedPlatform records the busy pointer and clipboard calls, so drawing can be
 * checked without a real desktop. One test starts this same test binary as a child process with
 * doubled screen scaling and compares the pictures it saves with the ones drawn here.
 */
#include "cards/cardfaces.h"
#include "cards/cardstrip.h"
#include "cards/cardstyle.h"
#include "cards/minicard.h"
#include "document/documentaide.h"
#include "scriptedplatform.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>

using Touche::Row;

namespace {

// Rectangle from column x0 to x1 and row y0 to y1, inclusive.
QRect cells(int x0, int y0, int x1, int y1)
{
    // A QRect built from two points includes both corners, so cells(0, 23, 395, 43) is 396 pixels
    // wide and 21 high.
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Inside of the cells, rules left out.
const QRect StripTitle = cells(0, 23, 395, 43);
// Indexed [row][column]. The columns skip x 78, 157, 236 and 315 and the rows skip y 44 and 67,
// where the face draws its rules, so a rule never counts as ink.
const QRect StripCells[2][5] = {
    {cells(0, 45, 77, 66), cells(79, 45, 156, 66), cells(158, 45, 235, 66), cells(237, 45, 314, 66),
     cells(316, 45, 395, 66)},
    {cells(0, 68, 77, 89), cells(79, 68, 156, 89), cells(158, 68, 235, 89), cells(237, 68, 314, 89),
     cells(316, 68, 395, 89)}};
// The mini card title ends at row 19 because rows 20 and 21 hold its double rule.
const QRect MiniTitle = cells(0, 0, 319, 19);
// The mini card dividers are two pixels wide (63–64, 127–128 and so on), so consecutive cells are
// three columns apart.
const QRect MiniCells[2][5] = {
    {cells(0, 22, 62, 41), cells(65, 22, 126, 41), cells(129, 22, 190, 41), cells(193, 22, 254, 41),
     cells(257, 22, 319, 41)},
    {cells(0, 44, 62, 64), cells(65, 44, 126, 64), cells(129, 44, 190, 64), cells(193, 44, 254, 64),
     cells(257, 44, 319, 64)}};

// Pixels of the card that differ from its face inside a rectangle.
int inked(const QImage &card, const QImage &face, const QRect &area)
{
    // Compares whole QRgb values, alpha included. The result is a count and not a yes or no, so
    // tests can require a minimum amount of text.
    int count = 0;
    // Uses inclusive bounds, matching cells(), so the right and bottom edges are counted too.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += card.pixel(x, y) != face.pixel(x, y);
    return count;
}

// First column inside the area where the card differs from its face; -1 when none does.
int firstInkedColumn(const QImage &card, const QImage &face, const QRect &area)
{
    // Scans column by column, so the first difference found is in the leftmost inked column.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (card.pixel(x, y) != face.pixel(x, y))
                return x;
    return -1;
}

// Fills only the even slots 0, 2, 4, 6 and 8, leaving the odd cells empty for the "nothing drawn"
// checks. Slot 8 has two leading blanks.
void fillSome(DocumentAide &doc)
{
    doc.setTitle(QStringLiteral("Prime numbers"));
    doc.setCaption(0, QStringLiteral("Go"));
    doc.setCaption(2, QStringLiteral("Run"));
    doc.setCaption(4, QStringLiteral("1/x"));
    doc.setCaption(6, QStringLiteral("Sto"));
    doc.setCaption(8, QStringLiteral("  Rcl"));
}

} // namespace

// Requires at least 31 changed pixels in the title, and ink in a cell exactly when its slot's
// caption is non-empty.
TEST(CardDrawing, TextInTheTitleAndEveryFilledCellAndNoneInEmptyCells)
{
    DocumentAide doc;
    fillSome(doc);
    // Face index 0 is the face with neither row merged, which matches this document.
    for (int typeCarte : {1, 2}) {
        ScriptedPlatform platform;
        const QImage strip = Image_BMP(doc, typeCarte, platform);
        const QImage mini = Image_CRD(doc, typeCarte, platform);
        const QImage &stripFace = CardFaces::strip(typeCarte, 0);
        const QImage &miniFace = CardFaces::mini(typeCarte, 0);
        EXPECT_GT(inked(strip, stripFace, StripTitle), 30);
        EXPECT_GT(inked(mini, miniFace, MiniTitle), 30);
        // Slots 0–4 form the upper row and 5–9 the lower row; for example slot 7 maps to
        // StripCells[1][2].
        for (int slot = 0; slot < 10; ++slot) {
            const bool filled = !doc.caption(slot).isEmpty();
            const QRect stripCell = StripCells[slot / 5][slot % 5];
            const QRect miniCell = MiniCells[slot / 5][slot % 5];
            EXPECT_EQ(inked(strip, stripFace, stripCell) > 0, filled)
                << "strip, style " << typeCarte << ", slot " << slot;
            EXPECT_EQ(inked(mini, miniFace, miniCell) > 0, filled)
                << "mini card, style " << typeCarte << ", slot " << slot;
        }
        // Nothing drawn outside the title band and the caption rows.
        EXPECT_EQ(inked(strip, stripFace, cells(0, 0, 407, 22)), 0);
        EXPECT_EQ(inked(strip, stripFace, cells(396, 23, 407, 89)), 0);
    }
}

// Face index 1 is the strip face with only the upper row merged, so its upper row has no dividers.
TEST(CardDrawing, MergedRowsCarryTheirCaptionOnTheMergedFace)
{
    DocumentAide doc;
    doc.setCaption(0, QStringLiteral("Whole upper row"));
    doc.setCaption(1, QStringLiteral("hidden"));
    doc.setCaption(5, QStringLiteral("Lower"));
    doc.setRowMerged(Row::Upper, true);
    ScriptedPlatform platform;
    const QImage strip = Image_BMP(doc, 1, platform);
    const QImage &face = CardFaces::strip(1, 1);
    EXPECT_GT(inked(strip, face, cells(0, 45, 395, 66)), 50);
    // The centred caption spans the places of the hidden dividers.
    EXPECT_GT(inked(strip, face, cells(157, 45, 236, 66)), 0);
    // Column 78, a divider on the unmerged face, matches the merged face at row 60.
    EXPECT_EQ(strip.pixel(78, 60), face.pixel(78, 60));
    // Only the upper row is merged, so slot 5 still prints in its own lower-left cell.
    EXPECT_GT(inked(strip, face, StripCells[1][0]), 0);

    const QImage mini = Image_CRD(doc, 1, platform);
    EXPECT_GT(inked(mini, CardFaces::mini(1, 1), cells(0, 22, 319, 41)), 30);
}

// An empty document at Type_Carte 0 gives exactly the style 2 face. Pixel (200, 30) lies in the
// title band and shows the orange paper; (200, 44) lies on the row rule and shows the black text
// colour.
TEST(CardDrawing, TypeCarteZeroDrawsStyleTwo)
{
    DocumentAide doc;
    ScriptedPlatform platform;
    const QImage strip = Image_BMP(doc, 0, platform);
    EXPECT_EQ(strip, CardFaces::strip(2, 0));
    EXPECT_EQ(QColor(strip.pixel(200, 30)), QColor(235, 155, 9));
    EXPECT_EQ(QColor(strip.pixel(200, 44)), QColor(0, 0, 0));
    const QImage mini = Image_CRD(doc, 0, platform);
    EXPECT_EQ(mini, CardFaces::mini(2, 0));
}

// Each drawing turns the busy pointer on and then off, clears the clipboard once and leaves its
// image there. The earlier clipboard text is gone afterwards.
TEST(CardDrawing, DrawingShowsTheBusyPointerAndPutsThePictureOnTheClipboard)
{
    DocumentAide doc;
    fillSome(doc);
    ScriptedPlatform platform;
    platform.clipboardText = QStringLiteral("earlier");
    const QImage strip = Image_BMP(doc, 1, platform);
    EXPECT_EQ(platform.busyCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(platform.clipboardClears, 1);
    EXPECT_EQ(platform.clipboardImage, strip);
    EXPECT_TRUE(platform.clipboardText.isEmpty());

    const QImage mini = Image_CRD(doc, 1, platform);
    EXPECT_EQ(platform.busyCalls, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(platform.clipboardClears, 2);
    EXPECT_EQ(platform.clipboardImage, mini);
    // 3780 dots per metre is about 96 dots per inch.
    EXPECT_EQ(strip.size(), QSize(408, 90));
    EXPECT_EQ(mini.size(), QSize(320, 65));
    EXPECT_EQ(strip.format(), QImage::Format_RGB32);
    EXPECT_EQ(mini.dotsPerMeterX(), 3780);
}

// Twenty W's are too wide for cell 0 and are not cut on the strip, so ink reaches column 1's cell.
TEST(CardDrawing, LongCaptionRunsOverTheNextCell)
{
    DocumentAide doc;
    doc.setCaption(0, QString(20, QLatin1Char('W')));
    ScriptedPlatform platform;
    const QImage strip = Image_BMP(doc, 2, platform);
    EXPECT_GT(inked(strip, CardFaces::strip(2, 0), StripCells[0][1]), 0);
    // The mini card cuts it to ten characters, which still pass the cell's right edge.
    const QImage mini = Image_CRD(doc, 2, platform);
    EXPECT_GT(inked(mini, CardFaces::mini(2, 0), MiniCells[0][0]), 0);
}

// At 54 characters the merged caption's x falls below zero (-23 in CardLayout), so its ink starts
// at the very first column.
TEST(CardDrawing, LongMergedCaptionBeginsBeyondTheLeftEdge)
{
    DocumentAide doc;
    doc.setCaption(0, QString(54, QLatin1Char('W')));
    doc.setRowMerged(Row::Upper, true);
    ScriptedPlatform platform;
    const QImage strip = Image_BMP(doc, 2, platform);
    EXPECT_EQ(firstInkedColumn(strip, CardFaces::strip(2, 1), cells(0, 45, 395, 66)), 0);
}

// Both captions place "ab" by the trimmed length. The strip also draws the two leading blanks,
// which pushes the visible letters right. The mini card trims both sides.
TEST(CardDrawing, StripPrintsLeadingBlanksAndTheMiniCardDropsThem)
{
    DocumentAide leading;
    leading.setCaption(0, QStringLiteral("  ab"));
    DocumentAide trailing;
    trailing.setCaption(0, QStringLiteral("ab  "));
    ScriptedPlatform platform;
    const QImage &stripFace = CardFaces::strip(2, 0);
    const int leadingStart =
        firstInkedColumn(Image_BMP(leading, 2, platform), stripFace, StripCells[0][0]);
    const int trailingStart =
        firstInkedColumn(Image_BMP(trailing, 2, platform), stripFace, StripCells[0][0]);
    ASSERT_GE(trailingStart, 0);
    // Two blanks shift the first inked column by more than three pixels.
    EXPECT_GT(leadingStart, trailingStart + 3);

    // Once both sides are trimmed the two captions become the same text, so the mini card pictures
    // are identical.
    EXPECT_EQ(Image_CRD(leading, 2, platform), Image_CRD(trailing, 2, platform));
}

// The inputs include empty, long, right-to-left, combining, emoji, lone surrogate and
// control-character text. Every one must give fixed picture sizes, and the title must be inked
// exactly when the text is not blank after trimmed().
TEST(CardDrawing, AnyTextIsDrawnWithoutFailing)
{
    const QString texts[] = {QString(),
                             QStringLiteral("x"),
                             QString(10, QLatin1Char('M')),
                             QString(11, QLatin1Char('M')),
                             QString(54, QLatin1Char('M')),
                             QString(500, QLatin1Char('M')),
                             QStringLiteral("   leading"),
                             QString::fromUtf16(u"Число π ≈ 3,14 — 素数 שלום مرحبا"),
                             QString::fromUtf16(u"\U0001F600 e\u0301 \uFFFD"),
                             QString(QChar(0xD800)) + QStringLiteral("lone surrogate"),
                             QStringLiteral("tab\tcr\rlf\nend")};
    for (const QString &text : texts) {
        // Exactly one row is merged each time. The matching face is index 1 (upper only) or 2
        // (lower only), following backgroundIndex.
        for (bool merged : {false, true}) {
            DocumentAide doc;
            doc.setTitle(text);
            for (int slot = 0; slot < 10; ++slot)
                doc.setCaption(slot, text);
            doc.setRowMerged(Row::Upper, merged);
            doc.setRowMerged(Row::Lower, !merged);
            ScriptedPlatform platform;
            const QImage strip = Image_BMP(doc, 1, platform);
            const QImage mini = Image_CRD(doc, 2, platform);
            EXPECT_EQ(strip.size(), QSize(408, 90));
            EXPECT_EQ(mini.size(), QSize(320, 65));
            const bool blank = text.trimmed().isEmpty();
            EXPECT_EQ(inked(strip, CardFaces::strip(1, merged ? 1 : 2), StripTitle) > 0, !blank)
                << text.size();
        }
    }
}

// Child side of the test below: run in a process of its own with the screen scaling that
// the parent sets, it saves the sample pictures into the folder that the parent names.
TEST(CardDrawingChild, SavesTheSamplePictures)
{
    // Without the folder variable the test skips, so it only does work when started by the parent
    // test below.
    const QString folder = qEnvironmentVariable("HLP_CARD_PICTURES_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by PicturesDoNotDependOnTheScreenScaling";
    DocumentAide doc;
    fillSome(doc);
    ScriptedPlatform platform;
    // The file name is appended directly to the folder string.
    ASSERT_TRUE(Image_BMP(doc, 1, platform).save(folder + QStringLiteral("strip.png")));
    ASSERT_TRUE(Image_CRD(doc, 2, platform).save(folder + QStringLiteral("mini.png")));
}

// Runs this binary filtered to the child test on the offscreen platform with scale factor 2. It
// then requires the saved PNGs to equal the pictures drawn here at the default scaling.
TEST(CardDrawing, PicturesDoNotDependOnTheScreenScaling)
{
    TempFolder folder;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QStringLiteral("HLP_CARD_PICTURES_FOLDER"), folder.folder());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CardDrawingChild.*")});
    // Allows the child 60 seconds. Its output is printed if it exits with a failure.
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    DocumentAide doc;
    fillSome(doc);
    ScriptedPlatform platform;
    const QImage strip(folder.path(QStringLiteral("strip.png")));
    const QImage mini(folder.path(QStringLiteral("mini.png")));
    ASSERT_FALSE(strip.isNull());
    ASSERT_FALSE(mini.isNull());
    // A loaded PNG can come back in another pixel format, so it is converted to RGB32, the format
    // the drawing functions produce, before comparing.
    EXPECT_TRUE(strip.convertToFormat(QImage::Format_RGB32) == Image_BMP(doc, 1, platform));
    EXPECT_TRUE(mini.convertToFormat(QImage::Format_RGB32) == Image_CRD(doc, 2, platform));
}
