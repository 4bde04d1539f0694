#pragma once

#include "files/outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Every output file is written to a temporary file beside it and renamed into place, so a
// failed write never leaves half a file nor destroys the previous one.
namespace SafeWrite {

// Calls fill with a device that writes the temporary file, then renames it over path (an
// existing name in another letter case is the one replaced; a link is followed and kept),
// with the old file's mode and, where permitted, its owner and group. Device writes are
// done whole or fail, and all fail after the first; fill returns false for a failure of its
// own. Any failure leaves path as it was and gives the system's reason. Refused before
// writing, with FileReason's texts: a folder, anything else that is not a regular file
// (links followed), an existing file the writer may not write.
Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill);

// Writes bytes to path the same way.
Outcome writeFile(const QString &path, const QByteArray &bytes);

// The call that flushes the temporary file to the disk before the rename (::fsync). Tests
// put one in its place that fails; returns the call it replaces.
using SyncCall = int (*)(int fd);
SyncCall replaceSyncCall(SyncCall call);

} // namespace SafeWrite
