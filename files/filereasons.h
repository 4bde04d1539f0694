#pragma once

#include <QString>

// The tool's own reasons why a file could not be read or written, each defined once. The
// system's reasons ("Permission denied", "No space left on device") come from the system.
namespace FileReason {

QString noFileName();          // "no file name"
QString noSuchFile();          // "no such file"
QString folderHasThatName();   // "a folder has that name"
QString notRegularFile();      // "not a regular file"
QString tooLarge();            // "larger than 256 MiB", InputFile::MaxBytes
QString notEnoughMemory();     // "not enough memory to read it"
QString existingNotWritable(); // "the existing file is not writable"
QString dataNotWritten();      // "the data could not be written"
QString noPictureToSave();     // "there is no picture to save"
QString cutShort();            // "cut short": a bitmap whose pixel rows stop early
QString notAPicture();         // "not a picture"

} // namespace FileReason
