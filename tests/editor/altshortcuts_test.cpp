#include "cards/cardstrip.h"
#include "document/reflow.h"
#include "editor/altshortcuts.h"
#include "editor/bodyedit.h"
#include "editor/infopanel.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "files/textfile.h"
#include "outputsfixture.h"
#include "settings/hlplang.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

class AltShortcutsTest : public OutputsTest
{
protected:
    // Files in the program folder other than the phrase file.
    QStringList outputsWritten() const
    {
        // Lists files only, so folders made by some tests never appear; the phrase file is dropped
        // by name.
        QStringList names = QDir(program.folder()).entryList(QDir::Files);
        names.removeAll(QStringLiteral("vemlxFR.lan"));
        return names;
    }
};

} // namespace

// The file a shortcut writes beside the current file.
TEST(AltShortcutTarget, CutsFourCharactersOrTheWholeInfosExtension)
{
    // The suffix replaces the last four characters of the path, or a whole .infos extension in any
    // letter case. So page.html keeps its own dot next to the suffix's dot, and the two-letter
    // name ab keeps both letters and just gains the suffix.
    const std::pair<const char *, const char *> cases[] = {
        {"/p/prime.kvp", "/p/prime.BMP"},   {"/p/prime.infos", "/p/prime.BMP"},
        {"/p/prime.INFOS", "/p/prime.BMP"}, {"/p/.infos", "/p/.BMP"},
        {"/p/page.html", "/p/page..BMP"},   {"/p/ab", "/p/ab.BMP"},
    };
    for (const auto &[fichier, target] : cases) {
        EXPECT_EQ(outputPath(QString::fromLatin1(fichier), QStringLiteral(".BMP")),
                  QString::fromLatin1(target))
            << fichier;
    }
}

TEST_F(AltShortcutsTest, EachOutputIsWrittenBesideTheCurrentFileWithoutADialog)
{
    copyConverters();
    const QString listing = writeListing(QStringLiteral("prime.kvp"));
    HlpGen &w = startActive(listing);
    program.write(QStringLiteral("prime.hlp"), "old help file\r\n");
    const QString caption = w.windowTitle();

    press(Qt::Key_S);
    EXPECT_TRUE(
        TempFolder::read(program.path(QStringLiteral("prime.hlp"))).startsWith("Prime\r\n"));

    // Each queued handler answers the next dialog the program opens; cardStyle(1) chooses card
    // style 1, which Type_Carte must then show.
    platform.dialogHandlers.push_back(cardStyle(1));
    press(Qt::Key_B);
    EXPECT_EQ(commun.Type_Carte, 1);
    EXPECT_EQ(sizeOf(program.path(QStringLiteral("prime.BMP"))), 110214);
    EXPECT_FALSE(w.bande()->isHidden()); // the previews show it
    EXPECT_EQ(platform.clipboardImage.size(), QSize(408, 90));

    platform.dialogHandlers.push_back(cardStyle(2));
    press(Qt::Key_C);
    EXPECT_EQ(commun.Type_Carte, 2);
    EXPECT_EQ(sizeOf(program.path(QStringLiteral("prime.CRD"))), 62454);
    EXPECT_FALSE(w.oncalc()->isHidden());
    EXPECT_EQ(w.heightTwips(), 11000);

    platform.dialogHandlers.push_back(imageMode(2));
    press(Qt::Key_H);
    EXPECT_EQ(commun.Type_Html, 2);
    EXPECT_TRUE(TempFolder::read(program.path(QStringLiteral("prime.HTM")))
                    .contains("<IMG ALT='' src='prime_HTM.png'>"));
    EXPECT_FALSE(w.picHtml()->isHidden());

    press(Qt::Key_I);
    EXPECT_TRUE(Fic_Existe(program.path(QStringLiteral("prime.infos"))));
    EXPECT_FALSE(w.infoPanel()->isHidden());

    // No shortcut opened a file dialog or failed a write, and every queued handler was used. The
    // current file, the base name and the caption stay as they were.
    EXPECT_TRUE(platform.fileDialogsShown.empty());
    EXPECT_TRUE(platform.writeFailures.empty());
    EXPECT_TRUE(platform.dialogHandlers.empty());
    EXPECT_EQ(commun.Fichier, listing);
    EXPECT_EQ(commun.NomBase, QStringLiteral("prime"));
    EXPECT_EQ(w.windowTitle(), caption);
}

TEST_F(AltShortcutsTest, PageOfADocumentStartedOnARelativePathOpensByItsAbsolutePath)
{
    // "hlpgen prime.kvp" typed in the document's folder, Alt+H, then the HTML button.
    copyConverters();
    const QString before = QDir::currentPath();
    // The current folder is the test program's again also after a failed assertion.
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
    // A folder name with a blank is tried as well, so the path given to the viewer must survive
    // the blank.
    for (const QString &folder : {QStringLiteral("docs"), QStringLiteral("my docs")}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir(program.folder()).mkdir(folder));
        writeListing(folder + QStringLiteral("/prime.kvp"));
        ASSERT_TRUE(QDir::setCurrent(program.path(folder)));
        platform.viewerOpened.clear();

        HlpGen &w = startActive(QStringLiteral("prime.kvp"));
        EXPECT_EQ(commun.Fichier, QStringLiteral("prime.kvp"));
        platform.dialogHandlers.push_back(imageMode(1));
        press(Qt::Key_H);
        ASSERT_FALSE(w.picHtml()->isHidden());
        QTest::mouseClick(w.picHtml(), Qt::LeftButton);
        // The folder is restored right after the click, so the recorded path has to be absolute on
        // its own and not depend on the current folder.
        QDir::setCurrent(before);
        ASSERT_EQ(platform.viewerOpened.size(), 1u);
        EXPECT_EQ(platform.viewerOpened[0].toStdString(),
                  program.path(folder + QStringLiteral("/prime.HTM")).toStdString());
    }
}

TEST_F(AltShortcutsTest, WithoutAFileTheSaveDialogOffersTheKeysKindAndACancelWritesNothing)
{
    HlpGen &w = startActive();
    document.setTitle(QStringLiteral("Prime"));
    // The filter each shortcut's save dialog must show. A nullopt answer stands for Cancel, which
    // must write nothing and leave no current file.
    const std::pair<Qt::Key, const char *> keys[] = {
        {Qt::Key_S, "Help Vemtra (*.hlp)|*.hlp"},          {Qt::Key_B, "Vemtra Card (*.bmp)|*.bmp"},
        {Qt::Key_C, "Vemtra mini Card (*.crd)|*.crd"},     {Qt::Key_H, "Html Help (*.htm)|*.htm"},
        {Qt::Key_I, "Doc informations (*.infos)|*.infos"},
    };
    for (const auto &[key, filter] : keys) {
        platform.fileDialogsShown.clear();
        platform.fileDialogAnswers.push_back(std::nullopt);
        press(key);
        ASSERT_EQ(platform.fileDialogsShown.size(), 1u) << filter;
        EXPECT_EQ(platform.fileDialogsShown[0].filter, QString::fromLatin1(filter));
        EXPECT_EQ(platform.fileDialogsShown[0].fileName, QStringLiteral("Prime"));
        EXPECT_EQ(platform.fileDialogsShown[0].initialFolder, program.folder());
        EXPECT_TRUE(commun.Fichier.isEmpty());
    }
    EXPECT_TRUE(outputsWritten().isEmpty());
    EXPECT_TRUE(platform.clipboardImage.isNull()); // nothing drawn
    EXPECT_TRUE(w.infoPanel()->isHidden());
    EXPECT_TRUE(platform.dialogHandlers.empty());
}

TEST_F(AltShortcutsTest, ChosenFileBecomesTheCurrentFileAndTheNextShortcutAsksNoMore)
{
    HlpGen &w = startActive();
    document.setTitle(QStringLiteral("Prime"));
    const QString caption = w.windowTitle();
    const QString chosen = program.path(QStringLiteral("prime.bmp"));
    // The dialog gets the chosen path as its answer, and cardStyle(2) answers the card style
    // question that follows.
    platform.fileDialogAnswers.push_back(chosen);
    platform.dialogHandlers.push_back(cardStyle(2));
    press(Qt::Key_B);
    EXPECT_EQ(sizeOf(chosen), 110214);
    EXPECT_EQ(commun.Fichier, chosen);
    EXPECT_EQ(w.windowTitle(), caption); // a shortcut leaves the caption as it is

    press(Qt::Key_S);
    // The count is still the single dialog from Alt+B, because Alt+S now writes prime.hlp beside
    // the chosen file without asking.
    EXPECT_EQ(platform.fileDialogsShown.size(), 1u);
    EXPECT_TRUE(Fic_Existe(program.path(QStringLiteral("prime.hlp"))));
}

TEST_F(AltShortcutsTest, InfosFileChosenAsTheCurrentFileNamesTheOtherOutputsAfterItsProgram)
{
    HlpGen &w = startActive();
    document.setTitle(QStringLiteral("Calc"));
    const QString chosen = program.path(QStringLiteral("calc.infos"));
    platform.fileDialogAnswers.push_back(chosen);
    // Choosing calc.infos makes it the current file, and Alt+S then names the help file after calc
    // rather than after calc.infos.
    press(Qt::Key_I);
    ASSERT_FALSE(w.infoPanel()->isHidden());
    w.infoPanel()->field(1)->setText(QStringLiteral("Ada"));
    w.infoPanel()->confirm();

    press(Qt::Key_S);
    EXPECT_TRUE(Fic_Existe(program.path(QStringLiteral("calc.hlp"))));
    // Opening the same information file again must show the programmer name that confirm stored.
    press(Qt::Key_I); // the same documentation file again
    EXPECT_EQ(w.infoPanel()->field(1)->text(), QStringLiteral("Ada"));
    // Exactly these two files exist, so no other output was written along the way.
    EXPECT_EQ(outputsWritten(),
              (QStringList{QStringLiteral("calc.hlp"), QStringLiteral("calc.infos")}));
}

TEST_F(AltShortcutsTest, AltWithShiftActsWhileCtrlAltOrTheLetterAloneDoNot)
{
    const QString listing = writeListing(QStringLiteral("prime.kvp"));
    HlpGen &w = startActive(listing);
    const QString help = program.path(QStringLiteral("prime.hlp"));

    // Ctrl+Alt, Ctrl+Alt+Shift, the bare letter, Shift with the letter and Alt with an unused
    // letter must each do nothing. The only file left is the listing.
    press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    press(Qt::Key_S, Qt::NoModifier);
    press(Qt::Key_S, Qt::ShiftModifier);
    press(Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(outputsWritten() == QStringList{QStringLiteral("prime.kvp")});
    EXPECT_TRUE(platform.fileDialogsShown.empty());
    EXPECT_TRUE(w.infoPanel()->isHidden());

    press(Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Fic_Existe(help));
}

TEST_F(AltShortcutsTest, ShortcutsActWhateverControlHasTheFocus)
{
    const QString listing = writeListing(QStringLiteral("prime.kvp"));
    HlpGen &w = startActive(listing);
    const QString help = program.path(QStringLiteral("prime.hlp"));
    // Body, title, one caption field and the Generate button. The help file is removed before each
    // press, so each round needs a fresh write.
    QWidget *controls[] = {w.bodyField(), w.titleField(), w.captionField(7), w.generateButton()};
    for (QWidget *control : controls) {
        QFile::remove(help);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        press(Qt::Key_S);
        EXPECT_TRUE(Fic_Existe(help)) << control->objectName().toStdString();
    }
    // The information panel's fields too, while it is shown over the editing frame.
    press(Qt::Key_I);
    ASSERT_EQ(QApplication::focusWidget(), w.infoPanel()->field(1));
    QFile::remove(help);
    press(Qt::Key_S);
    EXPECT_TRUE(Fic_Existe(help));
}

// An Alt chord that is no command types nothing, whatever field has the focus, the language
// chooser's box included; a character typed with AltGr (the group switch, or Ctrl+Alt on
// some systems) still types.
TEST_F(AltShortcutsTest, AltChordThatIsNoCommandTypesNothingWhileAltGrTypes)
{
    HlpGen &w = startActive(writeListing(QStringLiteral("prime.kvp")));
    const struct
    {
        Qt::Key key;
        const char16_t *text;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_X, u"x", Qt::AltModifier},
        {Qt::Key_X, u"X", Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_1, u"1", Qt::AltModifier},
        {Qt::Key_Space, u" ", Qt::AltModifier},
        {Qt::Key_E, u"\u20AC", Qt::GroupSwitchModifier},
        {Qt::Key_Q, u"@", Qt::GroupSwitchModifier},
        {Qt::Key_E, u"\u20AC", Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_A, u"a", Qt::NoModifier},
    };
    // What the keys must type: the four Alt chords type nothing, the two group-switch keys and
    // Ctrl+Alt type their characters, and the bare a types itself.
    const QString typed = QStringLiteral("\u20AC@\u20ACa");
    const auto typeKeys = [&](QWidget *target) {
        for (const auto &k : keys)
            QTest::sendKeyEvent(QTest::Click, target, k.key, QString::fromUtf16(k.text),
                                k.modifiers);
    };

    for (QLineEdit *field : {w.titleField(), w.captionField(3)}) {
        field->setFocus();
        field->clear();
        typeKeys(field);
        EXPECT_EQ(field->text(), typed) << field->objectName().toStdString();
    }
    w.bodyField()->setFocus();
    typeKeys(w.bodyField());
    EXPECT_EQ(document.body(), typed);

    QString chooserText;
    // The language button opens the chooser dialog. This handler types into the line edit of its
    // combo box, keeps the text and rejects, so no language is chosen.
    platform.dialogHandlers.push_back([&](QDialog &dialog) {
        dialog.show();
        QLineEdit *box = static_cast<Hlplang &>(dialog).combo()->lineEdit();
        box->setFocus();
        box->clear();
        typeKeys(box);
        chooserText = box->text();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(w.languageButton(), Qt::LeftButton);
    EXPECT_EQ(chooserText, typed);
    // Typing Alt+X, Alt+1 and the other chords wrote no output file.
    EXPECT_EQ(outputsWritten(), QStringList{QStringLiteral("prime.kvp")});

    press(Qt::Key_I);
    QLineEdit *programmer = w.infoPanel()->field(1);
    ASSERT_EQ(QApplication::focusWidget(), programmer);
    programmer->clear();
    typeKeys(programmer);
    EXPECT_EQ(programmer->text(), typed);
}

TEST_F(AltShortcutsTest, CaptionWithAnAmpersandTakesNoShortcutFromTheWindow)
{
    QStringList phrases = numberedPhrases();
    phrases[3] = QStringLiteral("&Save");   // Generate
    phrases[4] = QStringLiteral("T&I&TLE"); // a tool button
    writePhrases(QStringLiteral("FR"), phrases);
    const QString listing = writeListing(QStringLiteral("prime.kvp"));
    HlpGen &w = startActive(listing);
    EXPECT_EQ(w.generateButton()->text().remove(QLatin1Char('&')), QStringLiteral("Save"));

    press(Qt::Key_S);
    press(Qt::Key_I);
    EXPECT_TRUE(Fic_Existe(program.path(QStringLiteral("prime.hlp"))));
    // Had Generate run without a current file it would have shown a save dialog, and the title
    // tool would have put text in the body.
    EXPECT_TRUE(platform.fileDialogsShown.empty()); // Generate did not run
    EXPECT_FALSE(w.infoPanel()->isHidden());
    EXPECT_TRUE(document.body().isEmpty()); // nor did the title tool
}

TEST_F(AltShortcutsTest, AltRReflowsOnlyWhileTheReflowButtonIsShown)
{
    HlpGen &w = startActive();
    // Twelve copies of "word " trimmed give 59 characters; adding one blank makes 60.
    const QString longLine = QStringLiteral("word ").repeated(12).trimmed(); // 59 characters

    // With automatic reflow on, Alt+R leaves the body as it is even while the button is shown.
    commun.Cadrage_Auto = true;
    document.setBody(longLine);
    w.recadreButton()->show();
    press(Qt::Key_R);
    EXPECT_EQ(document.body(), longLine);

    commun.Cadrage_Auto = false;
    w.recadreButton()->hide();
    press(Qt::Key_R);
    EXPECT_EQ(document.body(), longLine);

    // Setting the body runs the body check, and a 60-character line makes that check show the
    // button.
    document.setBody(longLine + QStringLiteral(" ")); // the body check shows the button
    ASSERT_FALSE(w.recadreButton()->isHidden());
    platform.busyCalls.clear();
    press(Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(document.body(), Recadre_Texte(longLine + QStringLiteral(" ")));
    EXPECT_NE(document.body(), longLine + QStringLiteral(" "));
    EXPECT_TRUE(w.recadreButton()->isHidden());
    // The busy indicator is switched on once and then off once around the reflow.
    EXPECT_EQ(platform.busyCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(commun.A_Recadrer); // only the help file reader clears it
    EXPECT_TRUE(platform.fileDialogsShown.empty());
}

TEST_F(AltShortcutsTest, CurrentFileWhoseFolderWasDeletedTellsEachFailedWriteOnce)
{
    QDir(program.folder()).mkdir(QStringLiteral("gone"));
    const QString listing = writeListing(QStringLiteral("gone/prime.kvp"));
    HlpGen &w = startActive(listing);
    QDir(program.path(QStringLiteral("gone"))).removeRecursively();

    press(Qt::Key_S);
    platform.dialogHandlers.push_back(cardStyle(1));
    press(Qt::Key_B);
    platform.dialogHandlers.push_back(cardStyle(1));
    press(Qt::Key_C);
    platform.dialogHandlers.push_back(imageMode(1));
    press(Qt::Key_H);
    press(Qt::Key_I);
    const QString stem = program.path(QStringLiteral("gone/prime"));
    // One failure per shortcut, in the order they were pressed, each naming the file it tried to
    // write and carrying a message.
    ASSERT_EQ(platform.writeFailures.size(), 5u);
    const char *suffixes[] = {".hlp", ".BMP", ".CRD", ".HTM", ".infos"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(platform.writeFailures[i].first, stem + QString::fromLatin1(suffixes[i]));
        EXPECT_FALSE(platform.writeFailures[i].second.isEmpty());
    }
    EXPECT_TRUE(w.bande()->isHidden()); // no preview of what was not written
    EXPECT_TRUE(w.oncalc()->isHidden());
    EXPECT_TRUE(w.picHtml()->isHidden());
    EXPECT_EQ(commun.Fichier, listing);
    EXPECT_TRUE(platform.fileDialogsShown.empty());
}

TEST_F(AltShortcutsTest, TitleAndCaptionsBeyondAFieldsUsualLimitAreSavedWhole)
{
    // Longer than the 32,767 characters that a text field holds unless told otherwise.
    const QByteArray title = "Title " + QByteArray("0123456789").repeated(4000);
    // The title is 40,006 characters long. The upper row ends in four more separators, and the
    // lower row's single separator makes that row merged.
    const QByteArray upper = QByteArray("abcdefghij").repeated(4000) + "#b#c#d#e#";
    const QByteArray lower = QByteArray("klmnopqrst").repeated(4000) + "#"; // merged
    const QString help = program.write(QStringLiteral("prime.hlp"),
                                       title + "\r\n" + upper + "\r\n" + lower + "\r\nbody\r\n");
    HlpGen &w = startActive(help);
    ASSERT_TRUE(document.isMerged(Touche::Row::Lower));
    // The z typed here must appear in the fourth saved line, which ties the save to the edited
    // document.
    QTest::keyClicks(w.bodyField(), QStringLiteral("z"));

    press(Qt::Key_S);
    ASSERT_TRUE(platform.writeFailures.empty());
    const QList<QByteArray> lines = TempFolder::read(help).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0] == title + "\r") << lines[0].size();
    EXPECT_TRUE(lines[1] == upper + "\r") << lines[1].size();
    EXPECT_TRUE(lines[2] == lower + "\r") << lines[2].size();
    EXPECT_TRUE(lines[3].contains('z')); // the edit was saved too
}

TEST_F(AltShortcutsTest, PageCarriesTheStripOfTheDocumentsMergedRow)
{
    // A help file with one row merged: the page's picture and the strip shown are those of
    // the document with that row drawn as one key.
    struct Case
    {
        const char *name;
        QByteArray upper;
        QByteArray lower;
        Touche::Row merged;
    };
    const Case cases[] = {
        {"upper merged", "Clear everything#", "Enter a#Enter b##Show#Solve#", Touche::Row::Upper},
        {"lower merged", "Clear#Undo###Sign#", "Solve the equation#", Touche::Row::Lower},
    };
    copyConverters();
    // A second platform draws the expected picture, so drawing it leaves the fixture's platform
    // records untouched.
    ScriptedPlatform apart;
    // Both pictures are converted to RGB32, so only the pixels are compared and not the image
    // format.
    const auto rgb = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_RGB32);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes into its own folder, named after the case with underscores, so the page
        // pictures of the two cases never collide.
        const QString folder =
            QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        QDir(program.folder()).mkdir(folder);
        const QString help =
            program.write(folder + QStringLiteral("/prime.hlp"),
                          "Quadratic\r\n" + c.upper + "\r\n" + c.lower + "\r\nbody\r\n");
        HlpGen &w = startActive(help);
        ASSERT_EQ(document.isMerged(Touche::Row::Upper), c.merged == Touche::Row::Upper);
        ASSERT_EQ(document.isMerged(Touche::Row::Lower), c.merged == Touche::Row::Lower);

        platform.dialogHandlers.push_back(imageMode(2));
        press(Qt::Key_H);
        ASSERT_TRUE(platform.writeFailures.empty());
        const QImage expected = rgb(Image_BMP(document, commun.Type_Carte, apart));
        const QImage page(program.path(folder + QStringLiteral("/prime_HTM.png")), "PNG");
        EXPECT_EQ(rgb(page), expected);
        EXPECT_EQ(rgb(w.bande()->image()), expected);

        // The picture shows the merge: the same document with both rows of five keys gives
        // another.
        DocumentAide fiveKeys;
        // The same document with both rows reset to five keys must draw a different picture, which
        // shows that the merge is really drawn.
        fiveKeys.copyFrom(document);
        fiveKeys.resetRows();
        EXPECT_NE(rgb(Image_BMP(fiveKeys, commun.Type_Carte, apart)), expected);
    }
}
