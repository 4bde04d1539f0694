/*
 * Lists a missing path's folder and swaps in the entry whose name matches the path's last name
 * without regard to case.
 */
#include "files/pathcase.h"

#include <QDir>
#include <QFileInfo>

namespace PathCase {

QString resolve(const QString &path)
{
    if (path.isEmpty())
        return path;
    QFileInfo info(path);
    // A dangling link counts as present and is kept.
    if (info.exists() || info.isSymLink())
        return path;
    const QString name = info.fileName();
    if (name.isEmpty())
        return path;
    QDir folder = info.dir();
    if (!folder.exists())
        return path;
    QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            // The folder part stays as written.
            const qsizetype cut = path.size() - name.size();
            return path.left(cut) + entry;
        }
    }
    return path;
}

} // namespace PathCase
