/*
 * Gives each reason text the tool shows when reading or writing a file fails, built anew on each
 * call.
 */
#include "files/filereasons.h"

#include "files/inputfile.h"

namespace FileReason {

QString noFileName()
{
    return QStringLiteral("no file name");
}

QString noSuchFile()
{
    return QStringLiteral("no such file");
}

QString folderHasThatName()
{
    return QStringLiteral("a folder has that name");
}

QString notRegularFile()
{
    return QStringLiteral("not a regular file");
}

QString tooLarge()
{
    // Shifts the byte limit down to MiB: 268435456 >> 20 gives 256.
    return QStringLiteral("larger than %1 MiB").arg(InputFile::MaxBytes >> 20);
}

QString notEnoughMemory()
{
    return QStringLiteral("not enough memory to read it");
}

QString existingNotWritable()
{
    return QStringLiteral("the existing file is not writable");
}

QString dataNotWritten()
{
    return QStringLiteral("the data could not be written");
}

QString noPictureToSave()
{
    return QStringLiteral("there is no picture to save");
}

QString cutShort()
{
    return QStringLiteral("cut short");
}

QString notAPicture()
{
    return QStringLiteral("not a picture");
}

} // namespace FileReason
