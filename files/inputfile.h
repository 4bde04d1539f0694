#pragma once

#include "files/outcome.h"

#include <QByteArray>
#include <QString>

class QFile;

// The one gate of every file that the tool or its converters read: what a reader may
// open, and reading a file whole. The file is opened once, in a way that never waits, and
// what was opened is then checked and read; nothing is looked up by name and then opened
// by name again, so a file replaced by a named pipe or a device at any moment is refused
// rather than waited on.
namespace InputFile {

// The largest file a reader takes. A reader holds its file whole and then its decoded
// text and the document or table built from it, several times the file's size, so a
// larger file is refused like an unreadable one rather than exhausting the memory.
inline constexpr qint64 MaxBytes = qint64(256) << 20;

// Whether path, taken as it stands, names a file that a reader may read: it opens for
// reading, and what opened is a regular file (not a folder, a named pipe, a device or a
// socket, whose reading may wait forever or never end) of at most MaxBytes. What is no
// regular file already is refused without being opened. The file is closed again at once. Fails
// with a FileReason (no file name, no such file, a folder has that name, not a regular file,
// too large) or the system's reason why it cannot be opened, such as "Permission denied".
Outcome check(const QString &path);

// Opens the file at path (name matched without regard to case) for reading, by the one
// open that check's rules let through, as file (a QFile not open yet), which then closes
// it. For a reader that reads a file in parts. Fails, with file left closed, for check's
// reasons.
Outcome open(const QString &path, QFile &file);

// Reads the whole file at path (name matched without regard to case) into data, from the
// one open that check's rules let through. Fails, with data empty, for check's reasons and
// when the file cannot be read whole.
Outcome readAll(const QString &path, QByteArray &data);

} // namespace InputFile
