#include "files/safewrite.h"

#include "files/filepresence.h"
#include "files/filereasons.h"
#include "files/pathcase.h"

#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace SafeWrite {

namespace {

std::atomic<SyncCall> syncCall{&::fsync};

// The new file takes the old one's owner and group where the system lets it (root; a member
// of the file's group keeps at least the group) and its mode bits whole, read-only ones
// included. Where it may not, the new file stays the writer's, as any new file is.
void keepOwnerAndMode(int handle, const struct stat &old)
{
    struct stat now;
    if (::fstat(handle, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        if (::fchown(handle, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid) {
            if (::fchown(handle, uid_t(-1), old.st_gid) != 0) {
                // not permitted: the writer's group stays
            }
        }
    }
    ::fchmod(handle, old.st_mode & 07777);
}

// The reason a file operation failed. Where Qt gives none of its own (a temporary file that
// cannot be renamed into place is reported as "Unknown error"), the reason is the system's
// error from the call that failed, saved by the caller right after it.
QString reasonOf(const QFileDevice &file, int savedErrno)
{
    const QString reason = file.errorString();
    if (file.error() != QFileDevice::NoError && !reason.isEmpty() &&
        reason != QLatin1String("Unknown error"))
        return reason;
    if (savedErrno != 0)
        return qt_error_string(savedErrno);
    return FileReason::dataNotWritten();
}

// The device that fill writes to: each write is handed to the unbuffered save file whole.
// A file that takes only part of a write (the last bytes before a size limit) is given the
// rest, so the write that it refuses brings the system's reason. The first failure is
// kept and every later write fails, so a writer that does not check its writes is still
// caught.
class WholeWrites : public QIODevice
{
public:
    explicit WholeWrites(QSaveFile &file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool failed() const { return m_failed; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failed)
            return -1;
        for (qint64 done = 0; done < size;) {
            errno = 0;
            const qint64 written = m_file.write(data + done, size - done);
            if (written <= 0) {
                m_failed = true;
                setErrorString(reasonOf(m_file, errno));
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    QSaveFile &m_file;
    bool m_failed = false;
};

} // namespace

Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill)
{
    if (path.isEmpty())
        return Outcome::failed(FileReason::noFileName());
    const QString target = PathCase::resolve(path);
    const QByteArray name = QFile::encodeName(target);
    // Nothing there (or a name the system cannot look up, left to the save file, which then
    // gives the reason): a new file is made.
    struct stat oldStatus
    {
    };
    const FileKind kind = fileKindAt(name, &oldStatus);
    const bool old = kind == FileKind::RegularFile;
    if (kind == FileKind::Folder)
        return Outcome::failed(FileReason::folderHasThatName());
    // A named pipe, a device or a socket would be replaced by a file (or, behind a link, a
    // system's device node): refused before anything is written.
    if (kind == FileKind::OtherFile || kind == FileKind::LinkLoop)
        return Outcome::failed(FileReason::notRegularFile());
    if (old && ::access(name.constData(), W_OK) != 0) {
        const int accessErrno = errno;
        if (accessErrno == EACCES || accessErrno == EPERM)
            return Outcome::failed(FileReason::existingNotWritable());
        return Outcome::failed(qt_error_string(accessErrno));
    }

    // Unbuffered: a buffered save file may report a failed flush as a successful commit.
    QSaveFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::failed(reasonOf(file, errno));
    WholeWrites device(file);
    const bool filled = fill(device);
    if (device.failed() || !filled || file.error() != QFileDevice::NoError) {
        const QString reason = device.failed() ? device.errorString() : reasonOf(file, 0);
        file.cancelWriting();
        return Outcome::failed(reason);
    }
    if (old)
        keepOwnerAndMode(file.handle(), oldStatus);
    // The save file's own sync before the rename does not report a failure: a write that
    // the disk refuses only now (a network or thin-provisioned volume) must not replace the
    // old file either.
    if (syncCall.load()(file.handle()) != 0) {
        const int syncErrno = errno;
        file.cancelWriting();
        return Outcome::failed(qt_error_string(syncErrno));
    }
    errno = 0;
    if (!file.commit())
        return Outcome::failed(reasonOf(file, errno));
    return Outcome::done();
}

Outcome writeFile(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

SyncCall replaceSyncCall(SyncCall call)
{
    return syncCall.exchange(call);
}

} // namespace SafeWrite
