#include "editor/startup.h"

#include "document/filenames.h"
#include "document/hlpfile.h"
#include "document/listing.h"
#include "editor/aboutpanel.h"
#include "editor/commandline.h"
#include "editor/hlpgen.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "html/entitytable.h"
#include "platform/platform.h"
#include "settings/phraseindex.h"
#include "settings/settingsfile.h"

#include <QLabel>

void StartUp::run(const QString &argument)
{
    Platform &platform = m_window.platform();
    Commun &commun = m_window.commun();
    DocumentAide &document = m_window.document();

    const bool tallScreen = platform.screenHeightTwips() > MainLayout::TallScreen;
    m_window.placeWindow(tallScreen ? MainLayout::WindowTopOnTallScreen : 0);
    m_window.aboutPanel()->versionLabel()->setText(QString::fromUtf16(VersionText));
    loadSettings(commun, platform.programFolder());
    m_window.Charge_Langue();
    Init_Html(commun);

    const QString path = commandLinePath(argument);
    if (path.isEmpty())
        return;
    setFileContext(commun, path);
    document.clearFields();
    document.setTitle(titleFromBaseName(commun.NomBase));
    if (commun.Ext != QLatin1String("HLP")) {
        const QString sameName = commun.Repertoire + commun.NomBase + QLatin1String(".hlp");
        if (Fic_Existe(sameName)) {
            commun.Fichier = sameName;
            commun.Ext = QStringLiteral("HLP");
        }
    }
    readDocument();
    m_window.setCaption(commun.phrase(PhraseIndex::WindowCaption) + QLatin1String(" - ") +
                        commun.NomBase);
}

void StartUp::readDocument()
{
    Commun &commun = m_window.commun();
    DocumentAide &document = m_window.document();
    if (commun.Ext == QLatin1String("RPN") || commun.Ext == QLatin1String("KVP")) {
        Cherche_Com1(document, commun);
    } else if (commun.Ext == QLatin1String("LST")) {
        Cherche_Com2(document, commun);
    } else if (commun.Ext == QLatin1String("HLP")) {
        m_window.recadreButton()->hide();
        const HlpReadResult read = Cherche_Com3(document, commun);
        m_window.recadreButton()->setVisible(read.showRecadre);
    }
}

void StartUp::shutdown()
{
    Platform &platform = m_window.platform();
    QString error;
    if (!saveSettings(m_window.commun(), platform.programFolder(), &error))
        platform.showWriteFailure(settingsPath(platform.programFolder()), error);
}
