#include "editor/startup.h"

#include "document/filenames.h"
#include "document/hlpfile.h"
#include "document/listing.h"
#include "editor/aboutpanel.h"
#include "editor/commandline.h"
#include "editor/hlpgen.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "files/pathcase.h"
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
        // A help file there that cannot be read takes the place all the same: its read then
        // fails and is told, where reading the other file would hide it from the user until
        // Alt+S replaced it.
        const QString sameName = commun.Repertoire + commun.NomBase + QLatin1String(".hlp");
        if (fileIsPresent(sameName)) {
            commun.Fichier = sameName;
            commun.Ext = QStringLiteral("HLP");
        }
    }
    readDocument();
    m_window.setCaption(commun.phrase(PhraseIndex::WindowCaption) + QLatin1String(" - ") +
                        commun.NomBase);
}

void StartUp::run(int argc, const char *const argv[])
{
    const QString unusable = unusableCommandLine(argc, argv);
    if (unusable.isEmpty()) {
        run(commandLineArgument(argc, argv));
        return;
    }
    run(QString());
    m_window.platform().showReadFailure(unusable, QString::fromUtf16(UnusableNameReason));
}

void StartUp::readDocument()
{
    Commun &commun = m_window.commun();
    DocumentAide &document = m_window.document();
    Outcome read = Outcome::done();
    if (commun.Ext == QLatin1String("RPN") || commun.Ext == QLatin1String("KVP")) {
        read = Cherche_Com1(document, commun);
    } else if (commun.Ext == QLatin1String("LST")) {
        read = Cherche_Com2(document, commun);
    } else if (commun.Ext == QLatin1String("HLP")) {
        m_window.recadreButton()->hide();
        read = Cherche_Com3(document, commun);
        m_window.recadreButton()->setVisible(commun.A_Recadrer);
    }
    // A missing file starts a new document in silence. One that is there but cannot be read
    // is told, and the document lets go of it: it does not show the file, and a save bound
    // to it would replace it. The next output then asks where to write, and the Save
    // dialog's replace question guards the file. The base name stays the file's, as the
    // caption shows it, until the title is changed.
    if (!read && fileIsPresent(commun.Fichier)) {
        m_window.platform().showReadFailure(PathCase::resolve(commun.Fichier), read.reason());
        commun.Fichier.clear();
    }
}

void StartUp::shutdown()
{
    Platform &platform = m_window.platform();
    if (const Outcome saved = saveSettings(m_window.commun(), platform.programFolder()); !saved)
        platform.showWriteFailure(settingsPath(platform.programFolder()), saved.reason());
}
