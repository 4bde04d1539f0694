#include "editor/documentcommands.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "windowfixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class DocumentCommandsTest : public WindowTest
{
protected:
    // The started window with a document that Open or New must replace: a title, captions
    // in a merged upper row, a body and the Undo button shown.
    HlpGen &startWithDocument()
    {
        HlpGen &w = start();
        document.setTitle(QStringLiteral("Old"));
        for (int slot = 0; slot < 10; ++slot)
            document.setCaption(slot, QStringLiteral("old %1").arg(slot));
        document.setRowMerged(Touche::Row::Upper, true);
        document.setBody(QStringLiteral("old body\r\n"));
        // Button 3 is the Undo button: Open must leave it shown and New must hide it.
        w.ajoutButton(3)->show();
        return w;
    }

    void open(HlpGen &w, const std::optional<QString> &answer)
    {
        // Queued before the click, because the dialog that the click opens takes its answer from
        // this queue.
        platform.fileDialogAnswers.push_back(answer);
        QTest::mouseClick(w.openButton(), Qt::LeftButton);
    }

    // The document holds the title alone: no caption, no body, both rows five.
    void expectTitleAlone(const QString &title)
    {
        EXPECT_EQ(document.title(), title);
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_TRUE(document.caption(slot).isEmpty()) << slot;
        EXPECT_TRUE(document.body().isEmpty());
        EXPECT_FALSE(document.isMerged(Touche::Row::Upper));
        EXPECT_FALSE(document.isMerged(Touche::Row::Lower));
    }
};

} // namespace

TEST_F(DocumentCommandsTest, OpenDialogHasTheOpenSettingsAndKeepsTheSelectedEntry)
{
    HlpGen &w = start();
    platform.currentFolderPath = QDir::tempPath();
    w.dial().filterIndex = 4; // as a previous dialog left it
    // State left over from an earlier dialog: the filter index carries into the shown settings,
    // but the file name does not.
    w.dial().fileName = QStringLiteral("/old/name.bmp");
    open(w, std::nullopt);

    ASSERT_EQ(platform.fileDialogsShown.size(), 1u);
    EXPECT_EQ(platform.fileDialogKinds[0], FileDialogKind::Open);
    const FileDialogSettings &shown = platform.fileDialogsShown[0];
    EXPECT_EQ(shown.filter,
              QStringLiteral("Tout les fichiers (*.hlp;*.kvp;*.lst;*.dsx)|*.hlp;*.kvp;*.lst;*.dsx"
                             "|Tout les programmes (*.kvp;*.lst;*.dsx)|*.kvp;*.lst;*.dsx"
                             "|Programmes Vemtra (*.kvp)|*.kvp|Listes (*.lst)|*.lst"
                             "|Instructions (*.dsx)|*.dsx|Help Vemtra (*.hlp)|*.hlp"));
    EXPECT_EQ(shown.filterIndex, 4);
    EXPECT_EQ(shown.defaultExt, QStringLiteral("dsx"));
    EXPECT_EQ(shown.initialFolder, QDir::tempPath());
    EXPECT_TRUE(shown.fileName.isEmpty());
    EXPECT_EQ(shown.dialogTitle, QStringLiteral("Vemtra Files"));
    EXPECT_EQ(shown.flags, 6148);
    // Checked both as a number and as the OR of three named flags, so the named constants must add
    // up to it.
    EXPECT_EQ(shown.flags, FileDialogSettings::HideReadOnly | FileDialogSettings::PathMustExist |
                               FileDialogSettings::FileMustExist);
    // The object keeps the title for the Save dialog, which sets none of its own.
    EXPECT_EQ(w.dial().dialogTitle, QStringLiteral("Vemtra Files"));
    EXPECT_EQ(platform.currentFolderPath, QDir::tempPath()); // Open moves no folder
    // The platform counts event processing; Open lets events run at least once.
    EXPECT_GE(platform.processEventsCalls, 1);
}

TEST_F(DocumentCommandsTest, OpenCancelledKeepsTheDocumentAndCaptionsTheWindowWithTheBaseName)
{
    HlpGen &w = startWithDocument();
    w.titleField()->setText(QStringLiteral("  Typed title "));
    // NomBase follows the trimmed title, while the document keeps the blanks.
    EXPECT_EQ(commun.NomBase, QStringLiteral("Typed title"));
    open(w, std::nullopt);
    // Even a cancelled Open recaptions the window from NomBase.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - Typed title"));
    EXPECT_EQ(document.title(), QStringLiteral("  Typed title "));
    EXPECT_EQ(document.caption(3), QStringLiteral("old 3"));
    EXPECT_TRUE(document.isMerged(Touche::Row::Upper));
    EXPECT_EQ(document.body(), QStringLiteral("old body\r\n"));
    EXPECT_TRUE(commun.Fichier.isEmpty());

    document.setTitle(QString());
    open(w, std::nullopt);
    // With no current file, emptying the title empties NomBase, so the caption ends at the dash.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - "));
}

TEST_F(DocumentCommandsTest, OpenOfAHelpFileReplacesTheWholeDocument)
{
    const QString help = writeLines(
        QStringLiteral("primeFR.hlp"),
        {QStringLiteral("Prime numbers"), QStringLiteral("a'#b'#c'#d'#e'#"),
         QStringLiteral("Merged lower#"), QStringLiteral("Line one"), QStringLiteral("Line two")});
    // The page beside the help file is what makes the page picture show.
    program.write(QStringLiteral("primeFR.htm"), "<html></html>");
    HlpGen &w = startWithDocument();
    open(w, help);

    EXPECT_EQ(commun.Fichier, help);
    EXPECT_EQ(commun.Repertoire, program.folder());
    EXPECT_EQ(commun.NomBase, QStringLiteral("primeFR"));
    EXPECT_EQ(commun.Ext, QStringLiteral("HLP"));
    EXPECT_EQ(document.title(), QStringLiteral("Prime numbers"));
    EXPECT_EQ(document.caption(0), QStringLiteral("a'"));
    EXPECT_EQ(document.caption(4), QStringLiteral("e'"));
    EXPECT_FALSE(document.isMerged(Touche::Row::Upper));
    EXPECT_TRUE(document.isMerged(Touche::Row::Lower));
    EXPECT_EQ(document.caption(5), QStringLiteral("Merged lower"));
    EXPECT_TRUE(document.caption(6).isEmpty());
    EXPECT_EQ(document.body(), QStringLiteral("Line one\r\nLine two"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - primeFR"));
    EXPECT_FALSE(w.picHtml()->isHidden());      // the page beside it is looked for
    EXPECT_FALSE(w.ajoutButton(3)->isHidden()); // Open leaves Undo as it was
}

TEST_F(DocumentCommandsTest, OpenReadsTheChosenFileByItsKindAndNoHelpFileInItsPlace)
{
    // This help file shares the base name but must not be read in place of the chosen file.
    writeLines(QStringLiteral("primeFR.hlp"), {QStringLiteral("Not this one")});
    const QString listing = writeLines(QStringLiteral("primeFR.rpn"),
                                       {QStringLiteral("// Start"), QStringLiteral("LBL A")});
    const QString numbered =
        writeLines(QStringLiteral("count.lst"),
                   {QStringLiteral("001    LBL // Go"), QStringLiteral("002    B")});
    const QString instructions = writeLines(QStringLiteral("primeFR.dsx"), {QStringLiteral("x")});

    HlpGen &w = startWithDocument();
    open(w, listing); // a typed .rpn name, which no filter entry lists
    EXPECT_EQ(commun.Ext, QStringLiteral("RPN"));
    EXPECT_EQ(commun.Fichier, listing);
    EXPECT_EQ(document.title(), QStringLiteral("Prime"));
    EXPECT_EQ(document.caption(5), QStringLiteral("Start"));
    EXPECT_TRUE(document.caption(3).isEmpty());
    EXPECT_TRUE(document.body().isEmpty());

    open(w, numbered);
    EXPECT_EQ(document.title(), QStringLiteral("Count"));
    EXPECT_EQ(document.caption(6), QStringLiteral("Go"));
    EXPECT_TRUE(document.caption(5).isEmpty());

    open(w, instructions);
    EXPECT_EQ(commun.Fichier, instructions);
    expectTitleAlone(QStringLiteral("Prime"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - primeFR"));
}

// Names that no reader can take or files that cannot be read: the document is emptied and
// titled from the name, the file becomes the current file, nothing of the old document
// stays.
TEST_F(DocumentCommandsTest, OpenOfAnUnreadableOrShortNamedFileLeavesTheTitleAlone)
{
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 37) % 256);
    const QString binaryHelp = program.write(QStringLiteral("noise.hlp"), binary);
    // A folder named like a help file cannot be opened as a file.
    QDir(program.folder()).mkdir(QStringLiteral("folder.hlp"));

    const struct
    {
        QString path;
        QString title;
        QString nomBase;
        QString ext;
    } cases[] = {
        {program.path(QStringLiteral("ab")), QStringLiteral("Ab"), QStringLiteral("ab"),
         QStringLiteral("   ")},
        {program.path(QStringLiteral("folder.hlp")), QStringLiteral("Folder"),
         QStringLiteral("folder"), QStringLiteral("HLP")},
        {program.path(QStringLiteral("vanished.kvp")), QStringLiteral("Vanished"),
         QStringLiteral("vanished"), QStringLiteral("KVP")},
    };
    for (const auto &c : cases) {
        // A new window per case, so the old document is in place each time.
        HlpGen &w = startWithDocument();
        open(w, c.path);
        EXPECT_EQ(commun.Fichier, c.path);
        EXPECT_EQ(commun.NomBase, c.nomBase);
        EXPECT_EQ(commun.Ext, c.ext);
        expectTitleAlone(c.title);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - ") + c.nomBase);
    }

    HlpGen &w = startWithDocument();
    open(w, binaryHelp);
    EXPECT_EQ(commun.Fichier, binaryHelp);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - noise"));
    // What a reader makes of the noise is not fixed, so only the absence of the old text is
    // checked.
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_FALSE(document.caption(slot).startsWith(u"old")) << slot;
    EXPECT_FALSE(document.body().contains(u"old body"));
}

TEST_F(DocumentCommandsTest, NewEmptiesTheDocumentAndForgetsTheFileButNotItsBaseName)
{
    const QString help = writeLines(QStringLiteral("prime.hlp"),
                                    {QStringLiteral("Prime"), QStringLiteral("Both#"),
                                     QStringLiteral("a#b#c#d#e#"), QStringLiteral("body")});
    // A 408 by 90 bitmap beside the help file is shown under the editor after Open, which raises
    // the height above 7980 twips; New brings it back to 7980.
    writeBitmap(QStringLiteral("prime.bmp"), QSize(408, 90));
    HlpGen &w = startWithDocument();
    w.show();
    open(w, help);
    ASSERT_GT(w.heightTwips(), 7980); // the saved picture is shown under the editor
    // Undo is shown again after Open, so New's hiding of it is tested.
    w.ajoutButton(3)->show();

    QTest::mouseClick(w.newButton(), Qt::LeftButton);
    expectTitleAlone(QString());
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_FALSE(w.captionField(slot)->isHidden()) << slot;
    EXPECT_EQ(w.captionField(0)->width(), w.captionField(1)->width());
    EXPECT_TRUE(w.ajoutButton(3)->isHidden());
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_EQ(commun.NomBase, QStringLiteral("prime")); // until the title changes
    EXPECT_EQ(commun.Repertoire, program.folder());
    EXPECT_EQ(commun.Ext, QStringLiteral("HLP"));
    // Without a current file the caption has no dash or name.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1"));
    EXPECT_EQ(w.heightTwips(), 7980);
    EXPECT_TRUE(w.bande()->isHidden());
    EXPECT_TRUE(w.oncalc()->isHidden());
    EXPECT_TRUE(w.picHtml()->isHidden());
    EXPECT_EQ(w.focusWidget(), w.titleField());

    open(w, std::nullopt); // before the title changes, the caption names the old file
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - prime"));
    QTest::keyClicks(w.titleField(), QStringLiteral(" Next "));
    // No file is current after New, so NomBase follows the trimmed typed title.
    EXPECT_EQ(commun.NomBase, QStringLiteral("Next"));
}

TEST_F(DocumentCommandsTest, BaseNameFollowsTheTitleOnlyWhileNoFileIsCurrent)
{
    HlpGen &w = start();
    w.titleField()->setText(QStringLiteral("  My prog  "));
    EXPECT_EQ(commun.NomBase, QStringLiteral("My prog"));
    QTest::mouseClick(w.newButton(), Qt::LeftButton); // no file: emptying the title counts
    EXPECT_TRUE(commun.NomBase.isEmpty());

    // A Fichier of blanks alone counts as no file, so the title still sets NomBase.
    commun.Fichier = QStringLiteral("   ");
    document.setTitle(QStringLiteral("Blank file"));
    EXPECT_EQ(commun.NomBase, QStringLiteral("Blank file"));
    commun.Fichier = program.path(QStringLiteral("prime.kvp"));
    commun.NomBase = QStringLiteral("prime");
    document.setTitle(QStringLiteral("Other"));
    // With a real file current, a title change leaves NomBase as it was.
    EXPECT_EQ(commun.NomBase, QStringLiteral("prime"));
}

TEST_F(DocumentCommandsTest, NewShowsTheReflowButtonOnceALongLineWasMet)
{
    HlpGen &w = start();
    // Marks that a long line was met earlier; New must then show the reflow button even though the
    // body is short and the button is hidden.
    commun.A_Recadrer = true;
    document.setBody(QStringLiteral("short"));
    w.recadreButton()->hide();
    QTest::mouseClick(w.newButton(), Qt::LeftButton);
    EXPECT_TRUE(document.body().isEmpty());
    EXPECT_FALSE(w.recadreButton()->isHidden());
}
