#pragma once

#include <QByteArray>
#include <QString>

// The one gate of every file that the tool or its converters read: what a reader may
// open, and reading a file whole.
namespace InputFile {

// The largest file a reader takes. A reader holds its file whole and then its decoded
// text and the document or table built from it, several times the file's size, so a
// larger file is refused like an unreadable one rather than exhausting the memory.
inline constexpr qint64 MaxBytes = qint64(256) << 20;

// Whether path, taken as it stands, names a file that a reader may open: a regular file
// (a folder, a named pipe, a device or a socket is refused before anything opens it,
// since opening or reading one may wait forever or never end) of at most MaxBytes.
// Returns false, with *error set to the reason when given; whether the file may be read
// is left to the open that follows.
bool check(const QString &path, QString *error = nullptr);

// Reads the whole file at path (name matched without regard to case) into data, once
// check has let it through. Returns false with data empty, and *error set when given,
// when the path is empty, check refuses it, or it cannot be opened or read.
bool readAll(const QString &path, QByteArray &data, QString *error = nullptr);

} // namespace InputFile
