#pragma once

#include "platform/outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Every output file is written to a temporary file beside it and renamed into place, so a
// failed write never leaves half a file nor destroys the previous one.
namespace SafeWrite {

// Calls fill with a device that writes into the temporary file, then commits it at path
// (matched without regard to case, so an existing file named in another case is
// replaced). A link is followed: the file it leads to is replaced and the link kept. The
// new file keeps the old one's mode bits, and its owner and group where the system
// permits. Each write on the device is done whole or fails, and after the first failure
// every later write fails too; fill returns false on a failure of its own. When fill
// fails, any write failed (even one that fill did not check) or the commit fails, the
// temporary file is removed, the file at path stays as it was, and it fails with the
// system's reason, such as "No space left on device". Something at path that is not a
// regular file, links followed (a folder, a named pipe, a device, a socket, a loop of
// links), is refused before anything is written, with FileReason's folderHasThatName or
// notRegularFile; an existing file that the writer may not write, with existingNotWritable.
Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill);

// Writes bytes to path the same way.
Outcome writeFile(const QString &path, const QByteArray &bytes);

// The call that flushes the temporary file to the disk before the rename (::fsync). Tests
// put one in its place that fails; returns the call it replaces.
using SyncCall = int (*)(int fd);
SyncCall replaceSyncCall(SyncCall call);

} // namespace SafeWrite
