#include "html/htmlviewer.h"

#include "document/filenames.h"
#include "files/pathcase.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace {

// A current file of fewer than five characters names no page.
constexpr qsizetype ShortestFile = 5;

} // namespace

QString htmlPagePath(const QString &fichier)
{
    if (fichier.size() < ShortestFile)
        return QString();
    return outputPath(fichier, QStringLiteral(".htm"));
}

std::optional<bool> htmlButtonShows(const QString &fichier)
{
    const QString page = htmlPagePath(fichier);
    if (page.isEmpty())
        return std::nullopt;
    return Fic_Existe(page);
}

bool openHtmlPage(const QString &fichier, Platform &platform)
{
    const QString page = htmlPagePath(fichier);
    if (page.isEmpty() || !Fic_Existe(page))
        return false;
    // The viewer gets the page by its absolute path: Fichier may be relative, as given on
    // the command line, and a viewer has no notion of this program's current folder.
    return platform.openInViewer(QFileInfo(PathCase::resolve(page)).absoluteFilePath());
}
