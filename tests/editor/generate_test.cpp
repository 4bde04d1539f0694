/*
 * Tests the Generate button's save dialog and the output it writes, with the scripted platform
 * standing in for dialogs, the clipboard and write failures. The fixture adds a docs folder under
 * the program folder and points the platform's current folder at the temp path, so tests can see
 * that a dialog runs in one folder and leaves the current folder as it was. Each generate call
 * queues one file dialog answer, where nullopt means a cancelled dialog, and card or page outputs
 * also need a style or image-mode answer queued beforehand. The last test runs the real Qt file
 * dialog to see which extension a typed name receives.
 */
#include "editor/infopanel.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "normaluser.h"
#include "outputsfixture.h"
#include "platform/qtplatform.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

namespace {

class GenerateTest : public OutputsTest
{
protected:
    GenerateTest()
    {
        QDir(program.folder()).mkdir(QStringLiteral("docs"));
        docs = program.path(QStringLiteral("docs/"));
        // A folder distinct from the program folder, so the checks can tell that the dialog's
        // folder change was undone afterwards.
        platform.currentFolderPath = QDir::tempPath();
    }

    // The answer goes in first because the click opens the dialog, which takes the front queued
    // answer.
    void generate(HlpGen &w, const std::optional<QString> &answer)
    {
        platform.fileDialogAnswers.push_back(answer);
        QTest::mouseClick(w.generateButton(), Qt::LeftButton);
    }

    QStringList filesIn(const QString &folder) const
    {
        // Folders count too, so a folder left in a file's place shows up as a written entry.
        return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QString docs;
};

} // namespace

TEST_F(GenerateTest, WithNeitherTitleNorFileNothingHappens)
{
    HlpGen &w = start();
    // Empty and all-blank titles alike skip the dialog; the unused answer is cleared each round so
    // it cannot be taken by a later dialog.
    for (const char *title : {"", "   "}) {
        document.setTitle(QString::fromLatin1(title));
        generate(w, docs + QStringLiteral("x.hlp"));
        EXPECT_TRUE(platform.fileDialogsShown.empty()) << title;
        platform.fileDialogAnswers.clear();
    }
    EXPECT_TRUE(filesIn(docs).isEmpty());
}

TEST_F(GenerateTest, WithoutAFileTheDialogProposesTheTrimmedTitleInTheProgramFolder)
{
    HlpGen &w = start();
    document.setTitle(QStringLiteral("  Prime  "));
    const QString caption = w.windowTitle();
    generate(w, std::nullopt);

    ASSERT_EQ(platform.fileDialogsShown.size(), 1u);
    const FileDialogSettings &shown = platform.fileDialogsShown[0];
    EXPECT_EQ(platform.fileDialogKinds[0], FileDialogKind::Save);
    EXPECT_EQ(shown.filter,
              QStringLiteral("Help Vemtra (*.hlp)|*.hlp|Vemtra Card (*.bmp)|*.bmp"
                             "|Vemtra mini Card (*.crd)|*.crd|Html Help (*.htm)|*.htm"));
    EXPECT_EQ(shown.filterIndex, 1);
    EXPECT_EQ(shown.defaultExt, QStringLiteral("hlp"));
    // The surrounding spaces of "  Prime  " are trimmed from the proposed name.
    EXPECT_EQ(shown.fileName, QStringLiteral("Prime"));
    EXPECT_EQ(shown.initialFolder, program.folder());
    EXPECT_EQ(shown.flags, 2054);
    EXPECT_TRUE(shown.dialogTitle.isEmpty()); // no Open yet: the platform's own title
    // The program folder is current only while the dialog is up; afterwards the fixture's temp
    // path is back.
    EXPECT_EQ(platform.foldersDuringDialogs[0], program.folder());
    EXPECT_EQ(platform.currentFolderPath, QDir::tempPath());

    // Cancelled: no file, caption as it was, and the title leads the next dialog again.
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_EQ(w.windowTitle(), caption);
    document.setTitle(QStringLiteral("Other"));
    generate(w, std::nullopt);
    ASSERT_EQ(platform.fileDialogsShown.size(), 2u);
    EXPECT_EQ(platform.fileDialogsShown[1].fileName, QStringLiteral("Other"));
    EXPECT_EQ(platform.fileDialogsShown[1].initialFolder, program.folder());

    // A title holding a "/" still opens the dialog in the program folder.
    document.setTitle(QStringLiteral("Sin/Cos"));
    generate(w, std::nullopt);
    ASSERT_EQ(platform.fileDialogsShown.size(), 3u);
    // The slash is turned into a dash in the proposed name, and the folder is still the program
    // folder.
    EXPECT_EQ(platform.fileDialogsShown[2].fileName, QStringLiteral("Sin-Cos"));
    EXPECT_EQ(platform.fileDialogsShown[2].initialFolder, program.folder());
}

TEST_F(GenerateTest, ChosenExtensionPicksTheOutputAndTheFileBecomesCurrent)
{
    copyConverters();
    struct Case
    {
        const char *name;
        const char *ext;
        qint64 size; // 0: any size; -1: nothing written
    };
    // The chosen name's last three characters, upper-cased, give Ext and pick the output: HLP,
    // BMP, CRD and HTM write, while TXT and "noext" (Ext "EXT") write nothing yet still become the
    // current file.
    const Case cases[] = {
        {"my \"best\" prog.hlp", "HLP", 0}, {"PRIME.BMP", "BMP", 110214},
        {"prime.crd", "CRD", 62454},        {"prime.htm", "HTM", 0},
        {"prime.txt", "TXT", -1},           {"noext", "EXT", -1},
    };
    const QString listing = writeListing(QStringLiteral("docs/prime.kvp"));
    HlpGen &w = start(listing);
    for (const Case &c : cases) {
        const QString chosen = docs + QString::fromUtf8(c.name);
        // Resetting the current file to the listing each round makes every dialog propose "prime"
        // in docs, as checked below.
        setFileContext(commun, listing);
        // The substring test matches only BMP and CRD among these extensions, the two outputs that
        // ask for a card style.
        if (QByteArray("BMP CRD").contains(c.ext))
            platform.dialogHandlers.push_back(cardStyle(2));
        if (QByteArray(c.ext) == "HTM")
            platform.dialogHandlers.push_back(imageMode(2));
        generate(w, chosen);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform.fileDialogsShown.back().initialFolder, docs);
        EXPECT_EQ(platform.fileDialogsShown.back().fileName, QStringLiteral("prime"));
        EXPECT_EQ(commun.Fichier, chosen);
        EXPECT_EQ(commun.Ext, QString::fromLatin1(c.ext));
        // P1 is the fixture's first phrase; the caption follows it with the new base name.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - ") + commun.NomBase);
        EXPECT_EQ(platform.currentFolderPath, QDir::tempPath());
        if (c.size < 0)
            EXPECT_FALSE(QFile::exists(chosen));
        else if (c.size > 0)
            EXPECT_EQ(sizeOf(chosen), c.size);
        else
            EXPECT_GT(sizeOf(chosen), 0);
        EXPECT_TRUE(platform.dialogHandlers.empty());
    }
    // Quotes in the chosen name are kept, and the help file starts with the title line.
    EXPECT_EQ(TempFolder::read(docs + QStringLiteral("my \"best\" prog.hlp")).left(7), "Prime\r\n");
    EXPECT_EQ(commun.NomBase, QStringLiteral("n")); // "noext" less its last four characters
    EXPECT_FALSE(w.bande()->isHidden());            // the strip and the mini card were shown
    EXPECT_FALSE(w.oncalc()->isHidden());
    EXPECT_TRUE(platform.writeFailures.empty());
}

TEST_F(GenerateTest, CardOutputsAskForTheStyleAndThePageForTheImageMode)
{
    copyConverters();
    const QString listing = writeListing(QStringLiteral("docs/prime.kvp"));
    HlpGen &w = start(listing);
    platform.dialogHandlers.push_back(cardStyle(1));
    generate(w, docs + QStringLiteral("prime.bmp"));
    EXPECT_EQ(commun.Type_Carte, 1);
    // Each card output also goes to the clipboard: 408 by 90 for the strip, 320 by 65 for the mini
    // card.
    EXPECT_EQ(platform.clipboardImage.size(), QSize(408, 90));

    platform.dialogHandlers.push_back(cardStyle(2));
    generate(w, docs + QStringLiteral("prime.crd"));
    EXPECT_EQ(commun.Type_Carte, 2);
    EXPECT_EQ(platform.clipboardImage.size(), QSize(320, 65));

    // The page draws the strip in the last chosen style without asking for it.
    platform.dialogHandlers.push_back(imageMode(2));
    generate(w, docs + QStringLiteral("prime.htm"));
    EXPECT_EQ(commun.Type_Html, 2);
    EXPECT_TRUE(platform.dialogHandlers.empty());
    EXPECT_EQ(platform.clipboardImage.size(), QSize(408, 90));
    // The strip's corner shows style 2, the style chosen for the mini card, though no style was
    // asked this time.
    EXPECT_EQ(w.bande()->image().pixelColor(0, 0), QColor(235, 155, 9)); // style 2's face
    EXPECT_FALSE(w.picHtml()->isHidden());
}

TEST_F(GenerateTest, FolderThatIsGoneShowsNoDialogAndForgetsTheFile)
{
    QDir(docs).mkdir(QStringLiteral("gone"));
    const QString listing = writeListing(QStringLiteral("docs/gone/prime.kvp"));
    HlpGen &w = start(listing);
    const QString caption = w.windowTitle();
    // The listing's folder is deleted after startup, so the folder the dialog would open in no
    // longer exists.
    QDir(docs + QStringLiteral("gone")).removeRecursively();
    generate(w, docs + QStringLiteral("prime.hlp"));
    EXPECT_TRUE(platform.fileDialogsShown.empty());
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(filesIn(docs).isEmpty());
    EXPECT_TRUE(platform.writeFailures.empty());
    EXPECT_EQ(platform.currentFolderPath, QDir::tempPath());
}

TEST_F(GenerateTest, SaveDialogTakesTheTitleThatAnOpenLeftOnTheDialogObject)
{
    HlpGen &w = start();
    document.setTitle(QStringLiteral("Prime"));
    platform.fileDialogAnswers.push_back(std::nullopt);
    // The Open dialog is cancelled, but its settings stay behind for the Save dialog that follows.
    QTest::mouseClick(w.openButton(), Qt::LeftButton);
    generate(w, std::nullopt);
    ASSERT_EQ(platform.fileDialogsShown.size(), 2u);
    EXPECT_EQ(platform.fileDialogKinds[1], FileDialogKind::Save);
    EXPECT_EQ(platform.fileDialogsShown[1].dialogTitle, QStringLiteral("Vemtra Files"));
    EXPECT_EQ(platform.fileDialogsShown[1].flags, 2054);
}

TEST_F(GenerateTest, OutputThatCannotBeWrittenIsToldOnceAndChangesNothingElse)
{
    const QString listing = writeListing(QStringLiteral("docs/prime.kvp"));
    HlpGen &w = start(listing);
    for (const char *name : {"a.hlp", "b.bmp", "c.crd", "d.htm"}) {
        const QString chosen = docs + QString::fromLatin1(name);
        QDir(docs).mkdir(QString::fromLatin1(name)); // a folder in the file's place
        // Cleared each round so exactly one failure is expected per output.
        platform.writeFailures.clear();
        if (name[0] == 'b' || name[0] == 'c')
            platform.dialogHandlers.push_back(cardStyle(1));
        if (name[0] == 'd')
            platform.dialogHandlers.push_back(imageMode(1));
        generate(w, chosen);
        // One failure report naming the chosen path with a non-empty message, and the folder in
        // its place is untouched.
        ASSERT_EQ(platform.writeFailures.size(), 1u) << name;
        EXPECT_EQ(platform.writeFailures[0].first, chosen);
        EXPECT_FALSE(platform.writeFailures[0].second.isEmpty());
        EXPECT_TRUE(QFileInfo(chosen).isDir());
    }
    EXPECT_TRUE(w.bande()->isHidden()); // no preview of a picture that was not saved
    EXPECT_TRUE(w.oncalc()->isHidden());
    EXPECT_TRUE(w.picHtml()->isHidden());
    // Still the startup height, so no preview grew the window.
    EXPECT_EQ(w.heightTwips(), 7980);
}

TEST_F(GenerateTest, ReadOnlyFolderKeepsThePreviousFile)
{
    if (NormalUser::ranInChild())
        return; // root writes into a read-only folder
    const QString listing = writeListing(QStringLiteral("docs/prime.kvp"));
    HlpGen &w = start(listing);
    const QString previous = docs + QStringLiteral("prime.bmp");
    program.write(QStringLiteral("docs/prime.bmp"), "previous picture");
    // Write permission is removed so the file cannot be replaced, and restored before any
    // assertion so a failing check cannot leave the folder read-only.
    QFile::setPermissions(docs, QFile::ReadOwner | QFile::ExeOwner);
    platform.dialogHandlers.push_back(cardStyle(1));
    generate(w, previous);
    QFile::setPermissions(docs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(platform.writeFailures.size(), 1u);
    EXPECT_EQ(platform.writeFailures[0].first, previous);
    // The earlier content survives the failed write.
    EXPECT_EQ(TempFolder::read(previous), "previous picture");
    EXPECT_TRUE(w.bande()->isHidden());
}

TEST_F(GenerateTest, ExistingFileThatCannotBeReplacedIsKeptAndToldOnce)
{
    copyConverters();
    // A name of the longest length leaves no room for the temporary copy beside it, so the
    // write fails even for root, with the previous file in place.
    const QString listing = writeListing(QStringLiteral("docs/prime.kvp"));
    HlpGen &w = start(listing);
    const QString caption = w.windowTitle();
    for (const char *ext : {".hlp", ".bmp", ".crd", ".htm"}) {
        SCOPED_TRACE(ext);
        // 251 characters plus a four-character extension make 255, so any longer temporary name
        // beside it cannot be created.
        const QString name = QString(251, QLatin1Char('p')) + QString::fromLatin1(ext);
        const QString chosen = program.write(QStringLiteral("docs/") + name, "previous file");
        setFileContext(commun, listing);
        if (QByteArray(ext) == ".bmp" || QByteArray(ext) == ".crd")
            platform.dialogHandlers.push_back(cardStyle(1));
        if (QByteArray(ext) == ".htm")
            platform.dialogHandlers.push_back(imageMode(1));
        platform.writeFailures.clear();
        generate(w, chosen);
        ASSERT_EQ(platform.writeFailures.size(), 1u);
        EXPECT_EQ(platform.writeFailures[0].first, chosen);
        EXPECT_EQ(platform.writeFailures[0].second.toStdString(), "File name too long");
        EXPECT_EQ(TempFolder::read(chosen), "previous file");
        // The chosen file still becomes current even though nothing was written.
        EXPECT_EQ(commun.Fichier, chosen);
        EXPECT_TRUE(platform.dialogHandlers.empty());
    }
    // The four long-named files plus the listing make five entries.
    EXPECT_EQ(filesIn(docs).size(), 5);
    EXPECT_TRUE(w.bande()->isHidden());
    EXPECT_TRUE(w.oncalc()->isHidden());
    EXPECT_TRUE(w.picHtml()->isHidden());
    EXPECT_EQ(w.heightTwips(), 7980);
    // The caption changed because the current file changed.
    EXPECT_NE(w.windowTitle(), caption);
}

TEST(SaveDialog, NameTypedWithoutExtensionTakesTheKindChosenInTheList)
{
    // Generate's four kinds; the help file is the default extension.
    const QString filter =
        QStringLiteral("Help Vemtra (*.hlp)|*.hlp|Vemtra Card (*.bmp)|*.bmp"
                       "|Vemtra mini Card (*.crd)|*.crd|Html Help (*.htm)|*.htm");
    // Each case pairs how many Down presses move the type list from its first kind with the name
    // the dialog should return.
    const std::pair<int, const char *> cases[] = {
        {0, "prime.hlp"}, {1, "prime.bmp"}, {3, "prime.htm"}};
    for (const auto &[downs, expected] : cases) {
        SCOPED_TRACE(expected);
        TempFolder folder;
        QtPlatform platform;
        FileDialogSettings dial;
        dial.filter = filter;
        dial.defaultExt = QStringLiteral("hlp");
        dial.initialFolder = folder.folder();
        dial.fileName = QStringLiteral("prime");
        dial.flags = 2054;
        // The timer fires inside the modal dialog's event loop, so the lambda finds the dialog as
        // the active modal widget and drives it like a user.
        QTimer::singleShot(0, [downs = downs] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The type list and name field are found by object name among the dialog's children.
            auto *kinds = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(kinds, nullptr);
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(kinds, Qt::Key_Down); // the user picks a kind in the list
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            // Return accepts the typed "prime" with no extension.
            QTest::keyClick(name, Qt::Key_Return);
        });
        ASSERT_TRUE(platform.runFileDialog(FileDialogKind::Save, dial));
        // The returned name is the full path with the extension of the picked kind.
        EXPECT_EQ(dial.fileName.toStdString(),
                  folder.path(QString::fromLatin1(expected)).toStdString());
        // The index is 1-based: no Down press gives 1, three give 4.
        EXPECT_EQ(dial.filterIndex, downs + 1);
    }
}
