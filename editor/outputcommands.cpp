#include "editor/outputcommands.h"

#include "cards/cardstrip.h"
#include "cards/cardstyledialog.h"
#include "cards/minicard.h"
#include "document/blanks.h"
#include "document/filenames.h"
#include "document/hlpfile.h"
#include "editor/feedback.h"
#include "editor/hlpgen.h"
#include "editor/picturesurface.h"
#include "editor/previews.h"
#include "editor/quelfic.h"
#include "html/htmlpage.h"
#include "html/imagemodedialog.h"
#include "platform/bitmapfile.h"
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
    QuelFic(extens);
    if (Blanks::isBlank(commun.Fichier))
        return;
    m_window.setCaption(commun.phrase(PhraseIndex::WindowCaption) + QLatin1String(" - ") +
                        commun.NomBase);

    if (commun.Ext == QLatin1String("HLP"))
        writeHelpFile();
    else if (commun.Ext == QLatin1String("BMP"))
        writeCardStrip();
    else if (commun.Ext == QLatin1String("CRD"))
        writeMiniCard();
    else if (commun.Ext == QLatin1String("HTM"))
        writeHtmlPage();
}

void OutputCommands::QuelFic(QString &Extens)
{
    ::QuelFic(Extens, m_window.commun(), m_window.platform(), m_window.dial());
}

void OutputCommands::writeHelpFile()
{
    Commun &commun = m_window.commun();
    Platform &platform = m_window.platform();
    Sablier_On(platform);
    QString error;
    const bool written = Genere_Hlp(m_window.document(), commun, &error);
    Sablier_Off(platform);
    if (!written)
        platform.showWriteFailure(commun.Cible, error);
}

void OutputCommands::writeCardStrip()
{
    Commun &commun = m_window.commun();
    Platform &platform = m_window.platform();
    commun.Type_Carte = chooseCardStyle(platform, &m_window, commun.Type_Carte);
    m_window.bande()->setImage(Image_BMP(m_window.document(), commun.Type_Carte, platform));
    platform.processEvents();
    if (savePicture(m_window.bande()->image()))
        m_window.previews().Voir_Cartes();
}

void OutputCommands::writeMiniCard()
{
    Commun &commun = m_window.commun();
    Platform &platform = m_window.platform();
    commun.Type_Carte = chooseCardStyle(platform, &m_window, commun.Type_Carte);
    m_window.oncalc()->setImage(Image_CRD(m_window.document(), commun.Type_Carte, platform));
    platform.processEvents();
    if (savePicture(m_window.oncalc()->image()))
        m_window.previews().Voir_Cartes();
}

void OutputCommands::writeHtmlPage()
{
    Commun &commun = m_window.commun();
    Platform &platform = m_window.platform();
    commun.Type_Html = chooseImageMode(platform, &m_window, commun);
    Sablier_On(platform);
    m_window.bande()->setImage(Image_BMP(m_window.document(), commun.Type_Carte, platform));
    platform.processEvents();
    QString failedFile;
    QString error;
    if (Genere_Htm(m_window.document(), commun, platform, m_window.bande()->image(), &failedFile,
                   &error)) {
        m_window.previews().Voir_Htm();
        return;
    }
    platform.showWriteFailure(failedFile, error);
    if (failedFile != commun.Cible) // the page itself was written
        m_window.previews().Voir_Htm();
}

bool OutputCommands::savePicture(const QImage &picture)
{
    Commun &commun = m_window.commun();
    const Outcome saved = saveBitmap(picture, commun.Cible);
    if (saved)
        return true;
    m_window.platform().showWriteFailure(commun.Cible, saved.reason());
    return false;
}
