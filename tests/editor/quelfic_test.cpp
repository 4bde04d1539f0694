/*
 * Tests QuelFic, the save-as step. It shows a save dialog through the platform, with the filter
 * that SaveDialog::filter picks from the kind in Extens, starting in commun.Repertoire. It turns
 * the chosen path into commun.Fichier, Repertoire, NomBase and Ext, and returns the path, or an
 * empty string for a cancel. The fixture sets the platform's current folder to the system temp
 * path so that the tests can check QuelFic restores it. run queues the dialog's answer, with
 * nullopt meaning cancel, and passes the fixture's dialog settings.
 */
#include "editor/quelfic.h"

#include "document/commun.h"
#include "scriptedplatform.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

class QuelFicTest : public ::testing::Test
{
protected:
    QuelFicTest()
    {
        QDir(folder.folder()).mkdir(QStringLiteral("docs"));
        docs = folder.path(QStringLiteral("docs/"));
        platform.currentFolderPath = home;
        commun.Repertoire = docs;
        commun.NomBase = QStringLiteral("prime");
    }

    // Runs QuelFic with kind, the dialog answering answer; returns Extens afterwards and
    // keeps the path QuelFic returned in target.
    QString run(const QString &kind, const std::optional<QString> &answer)
    {
        platform.fileDialogAnswers.push_back(answer);
        QString extens = kind;
        target = QuelFic(extens, commun, platform, dial);
        return extens;
    }

    TempFolder folder;
    QString docs;
    const QString home = QDir::tempPath();
    ScriptedPlatform platform;
    Commun commun;
    FileDialogSettings dial;
    // Starts non-empty so that an empty target shows QuelFic returned an empty string rather than
    // never having run.
    QString target = QStringLiteral("not run");
};

} // namespace

TEST(SaveDialog, FilterOffersOneKindOrTheFourOutputsHelpFileFirst)
{
    // Each known kind gives its own single filter and leaves Extens unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"hlp", "Help Vemtra (*.hlp)|*.hlp"},
        {"crd", "Vemtra mini Card (*.crd)|*.crd"},
        {"bmp", "Vemtra Card (*.bmp)|*.bmp"},
        {"htm", "Html Help (*.htm)|*.htm"},
        {"infos", "Doc informations (*.infos)|*.infos"},
    };
    for (const auto &[kind, filter] : cases) {
        QString extens = QString::fromLatin1(kind);
        EXPECT_EQ(SaveDialog::filter(extens), QString::fromLatin1(filter)) << kind;
        EXPECT_EQ(extens, QString::fromLatin1(kind));
    }
    // Any other kind, including upper-case "HLP", an empty string and "txt", gives the combined
    // filter with the help file first and rewrites Extens to "hlp". The infos filter is not part
    // of the combined one.
    for (const char *other : {"all", "HLP", "", "txt"}) {
        QString extens = QString::fromLatin1(other);
        EXPECT_EQ(SaveDialog::filter(extens),
                  QStringLiteral("Help Vemtra (*.hlp)|*.hlp|Vemtra Card (*.bmp)|*.bmp"
                                 "|Vemtra mini Card (*.crd)|*.crd|Html Help (*.htm)|*.htm"))
            << other;
        EXPECT_EQ(extens, QStringLiteral("hlp")) << other;
    }
}

TEST_F(QuelFicTest, ShowsTheSaveSettingsInTheDocumentsFolderAndPutsTheFolderBack)
{
    dial.dialogTitle = QStringLiteral("Vemtra Files"); // left by an Open
    // Left over from an earlier dialog, but the dialog shown below opens with filter index 1.
    dial.filterIndex = 3;
    EXPECT_EQ(run(QStringLiteral("all"), std::nullopt), QStringLiteral("hlp"));

    ASSERT_EQ(platform.fileDialogsShown.size(), 1u);
    EXPECT_EQ(platform.fileDialogKinds[0], FileDialogKind::Save);
    const FileDialogSettings &shown = platform.fileDialogsShown[0];
    EXPECT_TRUE(shown.filter.startsWith(QStringLiteral("Help Vemtra (*.hlp)|*.hlp|")));
    EXPECT_EQ(shown.filterIndex, 1);
    EXPECT_EQ(shown.defaultExt, QStringLiteral("hlp"));
    EXPECT_EQ(shown.initialFolder, docs);
    EXPECT_EQ(shown.fileName, QStringLiteral("prime"));
    // The literal is checked against the OR of the three named flags, so the number and the names
    // must agree.
    EXPECT_EQ(shown.flags, 2054);
    EXPECT_EQ(shown.flags, FileDialogSettings::OverwritePrompt | FileDialogSettings::HideReadOnly |
                               FileDialogSettings::PathMustExist);
    EXPECT_EQ(shown.dialogTitle, QStringLiteral("Vemtra Files")); // not set: the object's own
    // The current folder is docs while the dialog is up, and back to home afterwards.
    EXPECT_EQ(platform.foldersDuringDialogs[0], docs);
    EXPECT_EQ(platform.currentFolderPath, home);
}

TEST_F(QuelFicTest, ChoiceBecomesTheCurrentFileAndTheTargetWithTheKindsCut)
{
    const QString chosen = docs + QStringLiteral("my prog \"v2\".crd");
    run(QStringLiteral("crd"), chosen);
    EXPECT_EQ(commun.Fichier, chosen);
    EXPECT_EQ(target, chosen);
    EXPECT_EQ(commun.Repertoire, docs);
    EXPECT_EQ(commun.NomBase, QStringLiteral("my prog \"v2\""));
    EXPECT_EQ(commun.Ext, QStringLiteral("CRD"));
    EXPECT_EQ(platform.currentFolderPath, home);

    // The cut is the kind's length plus one, whatever extension the name has.
    run(QStringLiteral("infos"), docs + QStringLiteral("calc.old.infos"));
    EXPECT_EQ(commun.NomBase, QStringLiteral("calc.old"));
    EXPECT_EQ(commun.Ext, QStringLiteral("FOS"));
    // "primes.hlp" has 10 characters, minus 6 leaves "prim". For "program" with kind hlp, the cut
    // is 4, leaving "pro", and Ext becomes "RAM".
    run(QStringLiteral("infos"), docs + QStringLiteral("primes.hlp"));
    EXPECT_EQ(commun.NomBase, QStringLiteral("prim"));
    EXPECT_EQ(commun.Ext, QStringLiteral("HLP"));
    // A name with no extension: the last four characters go all the same.
    run(QStringLiteral("hlp"), docs + QStringLiteral("program"));
    EXPECT_EQ(commun.Fichier, docs + QStringLiteral("program"));
    EXPECT_EQ(commun.NomBase, QStringLiteral("pro"));
    EXPECT_EQ(commun.Ext, QStringLiteral("RAM"));
}

TEST_F(QuelFicTest, CancelForgetsTheCurrentFileAndGivesNoTarget)
{
    commun.Fichier = docs + QStringLiteral("prime.kvp");
    run(QStringLiteral("bmp"), std::nullopt);
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(commun.Repertoire, docs);
    EXPECT_EQ(platform.currentFolderPath, home);
}

// Repertoire names a folder that does not exist. The queued answer is never used, and the file
// name is forgotten as on a cancel.
TEST_F(QuelFicTest, MissingFolderShowsNoDialogAndActsAsACancel)
{
    commun.Fichier = docs + QStringLiteral("gone/prime.kvp");
    commun.Repertoire = docs + QStringLiteral("gone/");
    run(QStringLiteral("hlp"), docs + QStringLiteral("x.hlp"));
    EXPECT_TRUE(platform.fileDialogsShown.empty());
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(platform.currentFolderPath, home);
}

TEST_F(QuelFicTest, BlankFolderStartsTheDialogInTheCurrentFolder)
{
    // A folder of blanks counts as none: the dialog starts in the current folder, and that folder
    // becomes Repertoire.
    commun.Repertoire = QStringLiteral("  ");
    run(QStringLiteral("htm"), std::nullopt);
    EXPECT_EQ(commun.Repertoire, home);
    ASSERT_EQ(platform.fileDialogsShown.size(), 1u);
    EXPECT_EQ(platform.fileDialogsShown[0].initialFolder, home);
    EXPECT_EQ(platform.fileDialogsShown[0].filter, QStringLiteral("Html Help (*.htm)|*.htm"));
    EXPECT_EQ(platform.fileDialogsShown[0].defaultExt, QStringLiteral("htm"));
}

TEST_F(QuelFicTest, NameShorterThanTheCutActsAsACancelAfterSettingTheContext)
{
    // "infos" cuts six characters: a name of five is too short, one of six is not.
    run(QStringLiteral("infos"), docs + QStringLiteral("a.inf"));
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(commun.Repertoire, docs);
    // Even on this refusal, NomBase keeps the whole name "a.inf" and Ext its last three
    // characters, "INF".
    EXPECT_EQ(commun.NomBase, QStringLiteral("a.inf"));
    EXPECT_EQ(commun.Ext, QStringLiteral("INF"));
    EXPECT_EQ(platform.currentFolderPath, home);

    run(QStringLiteral("infos"), docs + QStringLiteral("ab.inf"));
    EXPECT_EQ(commun.Fichier, docs + QStringLiteral("ab.inf"));
    EXPECT_TRUE(commun.NomBase.isEmpty());

    // "ab" has no folder part, so Repertoire becomes empty. Two characters are shorter than the
    // cut of 4, so the call acts as a cancel.
    run(QStringLiteral("hlp"), QStringLiteral("ab"));
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_EQ(commun.Ext, QStringLiteral("AB ")); // filled with blanks to three
    EXPECT_EQ(commun.Repertoire, QString());
}
