#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// The questions "is a file there" that the tool asks, answered in one place. Names are
// matched without regard to case (PathCase) and links are followed.

// What stands under a name.
enum class FileKind
{
    Nothing, // no entry, a dangling link, or a folder on the way that cannot be searched
    Folder,
    RegularFile, // readable or not, of any size
    OtherFile,   // a named pipe, a device or a socket
    LinkLoop,    // links that lead back to themselves
};

// What a status from stat or fstat describes.
FileKind fileKindOf(const struct stat &status);

// What stands at the file named name, exactly as encoded (no case matching), without
// opening it; *status is set when something is there.
FileKind fileKindAt(const QByteArray &name, struct stat *status = nullptr);

// What stands at path (name matched without regard to case), without opening it.
FileKind fileKind(const QString &path);

// Whether a file of any kind stands at path (name matched without regard to case): a
// regular file, a named pipe, a device or a socket, readable or not. False for an empty
// path, nothing there, a dangling link, a loop of links and a folder. Nothing is opened.
bool fileIsPresent(const QString &path);

// Whether a reader may read path (name matched without regard to case), as InputFile::check
// lets it through: it opens without waiting and is a regular file of at most
// InputFile::MaxBytes. False for an empty path.
bool fileIsReadable(const QString &path);
