#include "editor/outputcommands.h"

#include "cards/cardstrip.h"
#include "cards/cardstyledialog.h"
#include "cards/minicard.h"
#include "document/blanks.h"
#include "document/documentaide.h"
#include "document/filenames.h"
#include "document/hlpfile.h"
#include "editor/feedback.h"
#include "editor/hlpgen.h"
#include "editor/picturesurface.h"
#include "editor/previews.h"
#include "editor/quelfic.h"
#include "files/bitmapfile.h"
#include "html/htmlpage.h"
#include "html/imagemodedialog.h"
#include "settings/phraseindex.h"

void OutputCommands::Generate()
{
    Commun &commun = m_window.commun();
    const QString title = Blanks::trimmed(m_window.document().title()).toString();
    if (Blanks::isBlank(commun.Fichier)) {
        if (title.isEmpty())
            return;
        // A "/" of the title would name a folder that does not exist and end the command
        // without a dialog; the proposed file name takes a "-" in its place.
        const QString name = QString(title).replace(QLatin1Char('/'), QLatin1Char('-'));
        commun.Fichier = m_window.platform().programFolder() + name + QLatin1String(".hlp");
    }
    setFileContext(commun, commun.Fichier);

    QString extens = QStringLiteral("all");
    const QString cible = askForOutputFile(extens);
    if (Blanks::isBlank(cible))
        return;
    m_window.setCaption(commun.phrase(PhraseIndex::WindowCaption) + QLatin1String(" - ") +
                        commun.NomBase);

    if (commun.Ext == QLatin1String("HLP"))
        writeHelpFile(cible);
    else if (commun.Ext == QLatin1String("BMP"))
        writeCardStrip(cible);
    else if (commun.Ext == QLatin1String("CRD"))
        writeMiniCard(cible);
    else if (commun.Ext == QLatin1String("HTM"))
        writeHtmlPage(cible);
}

QString OutputCommands::askForOutputFile(QString &Extens)
{
    return QuelFic(Extens, m_window.commun(), m_window.platform(), m_window.dial());
}

void OutputCommands::writeHelpFile(QString cible)
{
    Platform &platform = m_window.platform();
    Sablier_On(platform);
    // No events run from the command's start to here: the live document is the one the
    // command started on, and the reflow (with Cadrage_Auto) is set on it as written.
    const Outcome written = Genere_Hlp(m_window.document(), cible, m_window.commun().Cadrage_Auto);
    Sablier_Off(platform);
    if (!written)
        platform.showWriteFailure(cible, written.reason());
}

void OutputCommands::writeCardStrip(QString cible)
{
    Commun &commun = m_window.commun();
    Platform &platform = m_window.platform();
    commun.Type_Carte = chooseCardStyle(platform, &m_window, commun.Type_Carte);
    // The strip saved is the one drawn here, not what the window's surface shows by then.
    const QImage strip = Image_BMP(m_window.document(), commun.Type_Carte, platform);
    m_window.bande()->setImage(strip);
    platform.processEvents();
    if (savePicture(strip, cible))
        m_window.previews().Voir_Cartes();
}

void OutputCommands::writeMiniCard(QString cible)
{
    Commun &commun = m_window.commun();
    Platform &platform = m_window.platform();
    commun.Type_Carte = chooseCardStyle(platform, &m_window, commun.Type_Carte);
    const QImage card = Image_CRD(m_window.document(), commun.Type_Carte, platform);
    m_window.oncalc()->setImage(card);
    platform.processEvents();
    if (savePicture(card, cible))
        m_window.previews().Voir_Cartes();
}

void OutputCommands::writeHtmlPage(QString cible)
{
    Commun &commun = m_window.commun();
    Platform &platform = m_window.platform();
    // The page is made from a copy of the document as it stands now: pending events run
    // between its steps, and what the user does meanwhile belongs to the next command.
    DocumentAide content;
    content.copyFrom(m_window.document());
    const QString currentFile = commun.Fichier;
    commun.Type_Html = chooseImageMode(platform, &m_window, commun);
    const PageOutput output{cible, currentFile, commun.Type_Html};
    Sablier_On(platform);
    const QImage strip = Image_BMP(content, commun.Type_Carte, platform);
    m_window.bande()->setImage(strip);
    platform.processEvents();
    const PageOutcome written = Genere_Htm(content, commun, platform, strip, output);
    if (written.outcome) {
        m_window.previews().Voir_Htm();
        return;
    }
    platform.showWriteFailure(written.failedFile, written.outcome.reason());
    if (written.failedFile != cible) // the page itself was written
        m_window.previews().Voir_Htm();
}

bool OutputCommands::savePicture(const QImage &picture, const QString &cible)
{
    const Outcome saved = saveBitmap(picture, cible);
    if (saved)
        return true;
    m_window.platform().showWriteFailure(cible, saved.reason());
    return false;
}
