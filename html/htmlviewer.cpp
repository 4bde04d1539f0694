#include "html/htmlviewer.h"

#include "document/filenames.h"
#include "files/pathcase.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace {

// A current file of fewer than five characters names no page.
constexpr qsizetype ShortestFile = 5;

} // namespace

QString htmlPagePath(const Commun &commun)
{
    if (commun.Fichier.size() < ShortestFile)
        return QString();
    return outputPath(commun, QStringLiteral(".htm"));
}

std::optional<bool> Voir_Htm(Commun &commun)
{
    const QString page = htmlPagePath(commun);
    if (page.isEmpty())
        return std::nullopt;
    commun.Cible = page;
    return Fic_Existe(commun.Cible);
}

bool openHtmlPage(Commun &commun, Platform &platform)
{
    const QString page = htmlPagePath(commun);
    if (page.isEmpty())
        return false;
    commun.Cible = page;
    if (!Fic_Existe(commun.Cible))
        return false;
    // The viewer gets the page by its absolute path: Fichier may be relative, as given on
    // the command line, and a viewer has no notion of this program's current folder.
    return platform.openInViewer(QFileInfo(PathCase::resolve(commun.Cible)).absoluteFilePath());
}
