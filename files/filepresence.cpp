/*
 * Classifies what stands under a name through stat, which follows links, and builds the presence
 * and readability questions on that classification.
 */
#include "files/filepresence.h"

#include "files/inputfile.h"
#include "files/pathcase.h"

#include <QFile>

#include <cerrno>

FileKind fileKindOf(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        return FileKind::Folder;
    return S_ISREG(status.st_mode) ? FileKind::RegularFile : FileKind::OtherFile;
}

FileKind fileKindAt(const QByteArray &name, struct stat *status)
{
    struct stat own;
    // A null status makes stat write into a local one.
    struct stat &found = status ? *status : own;
    if (::stat(name.constData(), &found) != 0)
        return errno == ELOOP ? FileKind::LinkLoop : FileKind::Nothing;
    return fileKindOf(found);
}

FileKind fileKind(const QString &path)
{
    // An empty path is answered before any case matching.
    if (path.isEmpty())
        return FileKind::Nothing;
    return fileKindAt(QFile::encodeName(PathCase::resolve(path)));
}

bool fileIsPresent(const QString &path)
{
    const FileKind kind = fileKind(path);
    return kind == FileKind::RegularFile || kind == FileKind::OtherFile;
}

bool fileIsReadable(const QString &path)
{
    return bool(InputFile::check(PathCase::resolve(path)));
}
