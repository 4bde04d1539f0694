/*
 * Resolves the path's case, then refuses anything but a regular file before the reader opens it.
 */
#include "document/inputfile.h"

#include "platform/pathcase.h"

#include <QFileInfo>

bool openInputFile(TextFileReader &reader, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString resolved = PathCase::resolve(path);
    if (!QFileInfo(resolved).isFile())
        return false;
    return reader.open(resolved);
}
