/*
 * Checks the main window as it opens: its fixed size and each control's place from the twips
 * design, which controls start hidden, the captions loaded from the phrase file of the chosen
 * language, and how edits, row merging and the about panel reach or change the shared document.
 * Most tests use the window fixture's scripted platform; the busy pointer test uses the real Qt
 * platform to read the application's override cursor, and the flash test swaps in a platform that
 * records a picture button's border at each sleep.
 */
#include "editor/aboutpanel.h"
#include "editor/bodyedit.h"
#include "editor/feedback.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "platform/qtplatform.h"
#include "windowfixture.h"

#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace L = MainLayout;

// Fifteen twips to a pixel, rounded to nearest: 22 is 1.47 and gives 1, 23 is 1.53 and gives 2,
// 1700 is 113.33 and gives 113.
TEST(MainLayout, ConvertsTwipsToPixelsAtFifteenAPixel)
{
    EXPECT_EQ(twipsToPixels(0), 0);
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(1700), 113);
    EXPECT_EQ(twipsToPixels(8900), 593);
    EXPECT_EQ(twipsToPixels(22), 1);
    EXPECT_EQ(twipsToPixels(23), 2);
    // The design's window size converts to the 627 by 504 the window opens at.
    EXPECT_EQ(L::innerSize(L::WindowWidth, L::WindowHeight), QSize(627, 504));
}

TEST_F(WindowTest, OpensAtTheDesignedSizesWithEveryControlInPlace)
{
    HlpGen &w = start();
    EXPECT_EQ(w.size(), QSize(627, 504));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.heightTwips(), 7980);

    // Left, top, width, height in twips as the window was designed: the editing frame's
    // controls within the frame, the others within the window.
    const std::pair<const char *, TwipsRect> controls[] = {
        {"HelpCad", {40, 60, 9360, 7500}},       {"SSCommand3", {135, 285, 450, 450}},
        {"SSCommand1", {615, 285, 450, 450}},    {"Label3", {1200, 370, 700, 260}},
        {"Text1", {2000, 340, 5000, 285}},       {"Command1", {7340, 270, 1600, 525}},
        {"Fonc(0)", {100, 900, 1700, 285}},      {"Fonc(1)", {1900, 900, 1700, 285}},
        {"Fonc(2)", {3700, 900, 1700, 285}},     {"Fonc(3)", {5500, 900, 1700, 285}},
        {"Fonc(4)", {7300, 900, 1700, 285}},     {"Picture4(0)", {9030, 920, 255, 255}},
        {"Picture2", {100, 1230, 8910, 765}},    {"Fonc(5)", {100, 2020, 1700, 285}},
        {"Fonc(6)", {1900, 2020, 1700, 285}},    {"Fonc(7)", {3700, 2020, 1700, 285}},
        {"Fonc(8)", {5500, 2020, 1700, 285}},    {"Fonc(9)", {7300, 2020, 1700, 285}},
        {"Picture4(5)", {9030, 2040, 255, 255}}, {"Texte", {100, 2430, 7000, 4935}},
        {"Ajout(0)", {7300, 2500, 1700, 345}},   {"Ajout(4)", {7300, 2900, 1700, 345}},
        {"Ajout(2)", {7300, 3300, 1700, 345}},   {"Ajout(1)", {7300, 3700, 1700, 345}},
        {"Ajout(5)", {7300, 4100, 1700, 345}},   {"Ajout(3)", {7300, 4500, 1700, 345}},
        {"Picture1", {7240, 5400, 1800, 1470}},  {"Recadre", {7120, 7125, 240, 240}},
        {"PicHTML", {7500, 7020, 300, 285}},     {"Picture3", {7940, 7000, 480, 315}},
        {"SSCommand2", {8540, 6940, 510, 450}},  {"About", {60, 60, 9165, 7500}},
        {"Picture6", {9500, 60, 9360, 7500}},    {"bande", {1780, 7800, 6120, 1350}},
        {"oncalc", {2390, 9360, 4800, 975}},
    };
    // Each control is found by object name and its pixel geometry compared with the twips
    // rectangle run through toPixels.
    for (const auto &[name, at] : controls) {
        const QWidget *control = w.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), toPixels(at)) << name;
    }
    // Caption boxes: 113 pixels wide, 120 apart, the rows above and below the key picture.
    EXPECT_EQ(w.captionField(0)->geometry(), QRect(7, 60, 113, 19));
    EXPECT_EQ(w.captionField(4)->geometry(), QRect(487, 60, 113, 19));
    EXPECT_EQ(w.captionField(7)->geometry(), QRect(247, 135, 113, 19));
    EXPECT_LT(w.captionField(0)->geometry().bottom(), w.keyPicture()->geometry().top());
    EXPECT_GT(w.captionField(5)->geometry().top(), w.keyPicture()->geometry().bottom());

    // The pictures are drawn at the sizes of the design.
    const std::pair<const QLabel *, QSize> pictures[] = {
        {w.rowToggle(Touche::Row::Upper), {17, 17}},
        {w.keyPicture(), {594, 51}},
        {w.decorativePicture(), {120, 98}},
        {w.picHtml(), {20, 19}},
        {w.languageButton(), {32, 21}},
        {w.aboutPanel()->closeButton(), {13, 13}},
        {w.recadreButton(), {14, 14}},
    };
    // The device-independent size removes the screen's pixel ratio, so the check holds at any
    // display scale.
    for (const auto &[picture, size] : pictures)
        EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), size)
            << picture->objectName().toStdString();
    EXPECT_EQ(w.aboutButton()->iconSize(), QSize(32, 28));
}

TEST_F(WindowTest, StartsWithTheDesignedControlsHiddenAndTheRestShown)
{
    HlpGen &w = start();
    for (const QWidget *hidden : std::initializer_list<const QWidget *>{
             w.ajoutButton(3), w.recadreButton(), w.picHtml(), w.aboutPanel(), w.infoPanel(),
             w.bande(), w.oncalc()})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_FALSE(w.captionField(slot)->isHidden());
    EXPECT_FALSE(w.editingFrame()->isHidden());
    EXPECT_EQ(w.bodyField()->font().family(), QStringLiteral("Courier"));
    // QFontInfo reports the font actually matched, which for Courier is Liberation Mono on this
    // machine.
    EXPECT_EQ(QFontInfo(w.bodyField()->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(w.bodyField()->font().pointSize(), 12);
}

TEST_F(WindowTest, BodyShowsARuleLineWholeWithTheCursorAtItsEnd)
{
    HlpGen &w = start();
    // Shown and exposed so the body edit has a real width in which it could scroll.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    document.setBody(QStringLiteral("abc"));
    document.setBodyCursor(3);
    QTest::mouseClick(w.ajoutButton(1), Qt::LeftButton); // 49 dashes, cursor at their end
    // The cursor lands at 54, past the three characters of "abc" and everything inserted.
    ASSERT_EQ(document.bodyCursor(), 54);
    // Events are processed, at most 100 rounds, until the body edit has caught up with the
    // document.
    for (int i = 0; i < 100 && !w.bodyField()->isUpToDate(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(w.bodyField()->horizontalScrollBar()->value(), 0); // nothing scrolled out of sight
}

TEST_F(WindowTest, CaptionsComeFromThePhraseFileOfTheChosenLanguage)
{
    for (const char *name : {"vemlxFR.lan", "vemlxEN.lan"}) {
        QFile::remove(program.path(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/") + QString::fromLatin1(name),
                                program.path(QString::fromLatin1(name))));
    }
    // The settings file's Langue key picks which phrase file the window reads.
    writeLines(QStringLiteral("Sorbane.ini"),
               {QStringLiteral("[CHOIX]"), QStringLiteral("Langue=EN")});
    HlpGen &w = start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vemtra HLP Generator"));
    EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("Title :"));
    EXPECT_EQ(w.generateButton()->text(), QStringLiteral("Generate !"));
    EXPECT_EQ(w.ajoutButton(2)->text(), QStringLiteral("Step... [EN]"));
    EXPECT_EQ(w.aboutPanel()->forLabel()->text(), QStringLiteral("HLP Generator for"));

    // commun is reset so phrases loaded for the English start do not carry into the French one.
    commun = Commun();
    writeLines(QStringLiteral("Sorbane.ini"),
               {QStringLiteral("[CHOIX]"), QStringLiteral("Langue=FR")});
    HlpGen &fr = start();
    EXPECT_EQ(fr.titleLabel()->text(), QStringLiteral("Titre :"));
    EXPECT_EQ(fr.generateButton()->text(), QStringLiteral("Générer !"));
    EXPECT_EQ(fr.ajoutButton(4)->text(), QStringLiteral("T I T R E"));
    EXPECT_EQ(fr.aboutPanel()->heading()->text(),
              QStringLiteral("À propos de Vemtra HLP Generator "));
}

TEST_F(WindowTest, EachLoadedCaptionTakesItsPhraseAndOthersKeepTheirDesignText)
{
    HlpGen &w = start();
    // With the fixture's numbered phrase file each loaded caption shows P and its number, while
    // the name, version and two of the Ajout buttons keep their design text.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1"));
    EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("P2"));
    EXPECT_EQ(w.generateButton()->text(), QStringLiteral("P3"));
    EXPECT_EQ(w.ajoutButton(4)->text(), QStringLiteral("P4"));
    EXPECT_EQ(w.ajoutButton(2)->text(), QStringLiteral("P5"));
    EXPECT_EQ(w.aboutPanel()->heading()->text(), QStringLiteral("P6"));
    EXPECT_EQ(w.aboutPanel()->forLabel()->text(), QStringLiteral("P7"));
    EXPECT_EQ(w.aboutPanel()->modelLine()->text(), QStringLiteral("P8"));
    EXPECT_EQ(w.aboutPanel()->nameLabel()->text(), QStringLiteral("Vemtra"));
    EXPECT_EQ(w.aboutPanel()->versionLabel()->text(), QStringLiteral("Version 2023.04.19"));
    EXPECT_EQ(w.ajoutButton(0)->text(), QStringLiteral("= = = = ="));
    EXPECT_EQ(w.ajoutButton(5)->text(), QStringLiteral("Ascii Art"));
    // The ninth phrase followed by four spaces.
    EXPECT_EQ(commun.Entete1, QStringLiteral("P9    "));
}

TEST_F(WindowTest, LabelShowsAPhraseThatLooksLikeMarkupAsPlainText)
{
    QStringList phrases = numberedPhrases();
    phrases[2] = QStringLiteral("<b>Title</b> & :");
    phrases[7] = QStringLiteral("<i>for</i>");
    writePhrases(QStringLiteral("FR"), phrases);
    HlpGen &w = start();
    const std::pair<const QLabel *, int> labels[] = {{w.titleLabel(), 2},
                                                     {w.aboutPanel()->forLabel(), 7}};
    for (const auto &[label, index] : labels) {
        // Plain text format makes the tags show as written rather than as markup.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << index;
        EXPECT_EQ(label->text(), phrases[index]);
    }
}

TEST_F(WindowTest, PhraseFileThatCannotBeReadLeavesTheDesignTexts)
{
    QFile::remove(program.path(QStringLiteral("vemlxFR.lan")));
    HlpGen &w = start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vemtra HLP Generator"));
    EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("Title :"));
    EXPECT_EQ(w.ajoutButton(2)->text(), QStringLiteral("Etape... [FR]"));
    EXPECT_EQ(w.aboutPanel()->heading()->text(), QStringLiteral("About Vemtra HLP Generator "));
    // No phrases were loaded, so every caption keeps its design text.
    EXPECT_TRUE(commun.Phrases.isEmpty());
}

TEST_F(WindowTest, FieldsShowTheDocumentAndEditsReachIt)
{
    HlpGen &w = start();
    document.setTitle(QStringLiteral("Prime"));
    document.setCaption(7, QStringLiteral("run"));
    EXPECT_EQ(w.titleField()->text(), QStringLiteral("Prime"));
    EXPECT_EQ(w.captionField(7)->text(), QStringLiteral("run"));

    int titleChanges = 0;
    QObject::connect(&document, &DocumentAide::titleChanged, [&] { ++titleChanges; });
    // The cursor moves to the end without selecting, so the typed "s" appends and gives "Primes".
    w.titleField()->end(false);
    QTest::keyClicks(w.titleField(), QStringLiteral("s"));
    EXPECT_EQ(document.title(), QStringLiteral("Primes"));
    // One typed character raises titleChanged exactly once.
    EXPECT_EQ(titleChanges, 1);
    // Text set by code, not typed, still reaches the document.
    w.captionField(2)->setText(QStringLiteral("n?"));
    EXPECT_EQ(document.caption(2), QStringLiteral("n?"));
    QTest::keyClicks(w.bodyField(), QStringLiteral("a"));
    EXPECT_EQ(document.body(), QStringLiteral("a"));
}

TEST_F(WindowTest, RowModeSetsTheFirstBoxWidthAndHidesTheOtherFour)
{
    HlpGen &w = start();
    const struct
    {
        Touche::Row row;
        int first;
        int otherRowSlot;
    } rows[] = {{Touche::Row::Upper, 0, 6}, {Touche::Row::Lower, 5, 1}};
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "row of slot " << r.first);
        // A caption in a slot that the merge hides, to prove its text survives.
        document.setCaption(r.first + 3, QStringLiteral("kept"));
        document.setRowMerged(r.row, true);
        // The merged caption stays shown in the row's first slot, across the whole row.
        EXPECT_FALSE(w.captionField(r.first)->isHidden());
        // The merged box spans 8900 twips, 593 pixels.
        EXPECT_EQ(w.captionField(r.first)->width(), twipsToPixels(8900));
        for (int slot = r.first + 1; slot < r.first + 5; ++slot)
            EXPECT_TRUE(w.captionField(slot)->isHidden()) << slot;
        // Merging one row leaves the other row's boxes shown.
        EXPECT_FALSE(w.captionField(r.otherRowSlot)->isHidden());
        document.setRowMerged(r.row, false);
        // Unmerged, the first box is back to the same width as its neighbours.
        EXPECT_EQ(w.captionField(r.first)->width(), w.captionField(r.first + 1)->width());
        EXPECT_FALSE(w.captionField(r.first)->isHidden());
        EXPECT_FALSE(w.captionField(r.first + 3)->isHidden());
        EXPECT_EQ(w.captionField(r.first + 3)->text(), QStringLiteral("kept"));
    }
}

TEST_F(WindowTest, AboutPanelTakesThePlaceOfTheEditingFrameAndGivesItBack)
{
    HlpGen &w = start();
    document.setTitle(QStringLiteral("Kept"));
    // Shown so isVisible reflects each panel's own state and not a hidden parent.
    w.show();
    QTest::mouseClick(w.aboutButton(), Qt::LeftButton);
    EXPECT_TRUE(w.aboutPanel()->isVisible());
    EXPECT_FALSE(w.editingFrame()->isVisible());
    QTest::mouseClick(w.aboutPanel()->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(w.aboutPanel()->isVisible());
    EXPECT_TRUE(w.editingFrame()->isVisible());
    EXPECT_EQ(w.titleField()->text(), QStringLiteral("Kept"));
    // The height is unchanged once the about panel closes.
    EXPECT_EQ(w.heightTwips(), 7980);
    EXPECT_TRUE(platform.sleeps.empty()); // neither click flashes
}

namespace {

// Notes the focused picture button's border at every sleep.
class FlashWatch : public ScriptedPlatform
{
public:
    // Null makes each recorded border -1.
    PictureButton *button = nullptr;
    std::vector<std::pair<int, int>> bordersAtSleeps; // ms, border style
    void sleep(int ms) override
    {
        ScriptedPlatform::sleep(ms);
        // The border is read after the base sleep, as it stood during that pause.
        bordersAtSleeps.emplace_back(ms, button ? button->borderStyle() : -1);
    }
};

} // namespace

TEST(BusyPointer, DoesNotNestTheLastCallDecides)
{
    QtPlatform platform;
    Sablier_Off(platform); // without a Sablier_On before it
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Sablier_On(platform);
    Sablier_On(platform);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two On calls are undone by one Off, so calls are not counted.
    Sablier_Off(platform);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, FlashShowsTheFocusedPictureButtonsBorderThenRemovesIt)
{
    FlashWatch watch;
    watch.programFolderPath = program.folder();
    // Built on the watching platform so Clignote's sleeps are recorded.
    HlpGen w(commun, document, watch);
    w.startUp(QString());
    w.show();

    watch.button = w.rowToggle(Touche::Row::Lower);
    watch.button->setBorderStyle(1);
    watch.button->setFocus();
    Clignote(watch, w);
    // Border 1 held for 500 ms, then 0 for 200 ms, with two rounds of event processing between.
    EXPECT_EQ(watch.bordersAtSleeps, (std::vector<std::pair<int, int>>{{500, 1}, {200, 0}}));
    EXPECT_EQ(watch.processEventsCalls, 2);

    watch.bordersAtSleeps.clear();
    w.titleField()->setFocus();
    Clignote(watch, w);
    // With a line edit focused nothing flashes and no sleep is made.
    EXPECT_TRUE(watch.bordersAtSleeps.empty());
}
