#pragma once

#include "platform/textfile.h"

#include <QString>

// Opens the text file at path (name matched without regard to case) for a reader of the
// help document. Returns false when the path is empty, names no regular file (a folder,
// a device or a pipe, which could block or never end) or cannot be read.
bool openInputFile(TextFileReader &reader, const QString &path);
