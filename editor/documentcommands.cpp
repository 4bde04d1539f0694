/*
 * Carries out New and Open for the main window HlpGen, reaching the shared Commun, the
 * DocumentAide, the Platform and the window's shared dialog settings through it. It also keeps
 * NomBase following the title while no file is current. Open fills the shared dialog settings and
 * runs the Open dialog. On a choice it makes the file current, then empties the document before
 * reading the file, so nothing of the previous document stays in the fields.
 */
#include "editor/documentcommands.h"

#include "document/blanks.h"
#include "document/commun.h"
#include "document/documentaide.h"
#include "document/filenames.h"
#include "editor/hlpgen.h"
#include "editor/previews.h"
#include "platform/platform.h"
#include "settings/phraseindex.h"

#include <QLineEdit>
#include <QPushButton>

const QString DocumentCommands::OpenFilter =
    QStringLiteral("Tout les fichiers (*.hlp;*.kvp;*.lst;*.dsx)|*.hlp;*.kvp;*.lst;*.dsx"
                   "|Tout les programmes (*.kvp;*.lst;*.dsx)|*.kvp;*.lst;*.dsx"
                   "|Programmes Vemtra (*.kvp)|*.kvp"
                   "|Listes (*.lst)|*.lst"
                   "|Instructions (*.dsx)|*.dsx"
                   "|Help Vemtra (*.hlp)|*.hlp");

void DocumentCommands::setOpenSettings(FileDialogSettings &dial, const QString &currentFolder)
{
    // The dialog settings are shared with the Save dialog, so the name left there by its last use
    // is cleared and the Open dialog proposes none.
    dial.fileName.clear();
    dial.defaultExt = QString::fromUtf16(OpenDefaultExt);
    dial.filter = OpenFilter;
    dial.initialFolder = currentFolder;
    dial.flags = OpenFlags;
    dial.dialogTitle = QString::fromUtf16(OpenTitle);
}

void DocumentCommands::followTitle(Commun &commun, const QString &title)
{
    // Once Fichier holds a file, editing the title leaves NomBase as it is.
    if (Blanks::isBlank(commun.Fichier))
        commun.NomBase = Blanks::trimmed(title).toString();
}

void DocumentCommands::newDocument()
{
    Commun &commun = m_window.commun();
    DocumentAide &document = m_window.document();

    document.setTitle(QString());
    document.resetRows();
    document.clearFields();
    // Ajout(3) is the Undo button.
    m_window.ajoutButton(3)->hide();
    commun.Fichier.clear();
    m_window.setCaption(commun.phrase(PhraseIndex::WindowCaption));
    m_window.previews().hideAll();
    m_window.titleField()->setFocus();
}

void DocumentCommands::open()
{
    Commun &commun = m_window.commun();
    DocumentAide &document = m_window.document();
    Platform &platform = m_window.platform();

    FileDialogSettings &dial = m_window.dial();
    setOpenSettings(dial, platform.currentFolder());
    const bool chosen = platform.runFileDialog(FileDialogKind::Open, dial);
    // Lets the events queued while the dialog was open run before the window is changed.
    platform.processEvents();

    if (chosen) {
        // The file is made current before setTitle below. setTitle raises titleChanged, which
        // reaches followTitle, and with Fichier already set that call leaves NomBase as the chosen
        // file gave it.
        setFileContext(commun, dial.fileName);
        m_window.previews().hideAll();
        document.resetRows();
        document.clearFields();
        document.setTitle(titleFromBaseName(commun.NomBase));
        m_window.readDocument();
    }

    // Runs after a cancel too, so the caption is rebuilt from whatever NomBase holds.
    m_window.setCaption(commun.phrase(PhraseIndex::WindowCaption) + QLatin1String(" - ") +
                        commun.NomBase);
    m_window.previews().Voir_Cartes();
    m_window.previews().Voir_Htm();
}

void DocumentCommands::titleChanged()
{
    followTitle(m_window.commun(), m_window.document().title());
}
