#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Every output file is written to a temporary file beside it and renamed into place, so a
// failed write never leaves half a file nor destroys the previous one.
namespace SafeWrite {

// Calls fill with the temporary file, then commits it at path (matched without regard
// to case, so an existing file named in another case is replaced). fill returns false
// on failure. Returns false with *error set (when given) when anything fails.
bool write(const QString &path, const std::function<bool(QIODevice &)> &fill, QString *error);

// Writes bytes to path the same way.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace SafeWrite
