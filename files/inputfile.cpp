#include "files/inputfile.h"

#include "files/filepresence.h"
#include "files/filereasons.h"
#include "files/pathcase.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace InputFile {

namespace {

Outcome systemReason(int error)
{
    return Outcome::failed(qt_error_string(error));
}

// Done for a regular file; a failure for a folder or anything else.
Outcome regularFile(FileKind kind)
{
    if (kind == FileKind::Folder)
        return Outcome::failed(FileReason::folderHasThatName());
    if (kind != FileKind::RegularFile)
        return Outcome::failed(FileReason::notRegularFile());
    return Outcome::done();
}

// A file opened for reading, closed with the object.
class OpenFile
{
public:
    OpenFile() = default;
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Opens path without waiting and checks what opened: a regular file of at most
    // MaxBytes, whose size is then in *size.
    Outcome open(const QString &path, qint64 *size)
    {
        if (path.isEmpty())
            return Outcome::failed(FileReason::noFileName());
        const QByteArray name = QFile::encodeName(path);
        // What is already no regular file is refused without being opened: opening a named
        // pipe lets go a writer that waits on it, and opening a device may act on it. What
        // opens below is checked again, for a file replaced in the meantime.
        const FileKind before = fileKindAt(name);
        if (before == FileKind::Folder || before == FileKind::OtherFile)
            return regularFile(before);
        // O_NONBLOCK: opening a named pipe would otherwise wait for a writer, and some
        // devices for their line. O_NOCTTY: a terminal opened here never becomes ours.
        do
            m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) {
            switch (errno) {
            case ENOENT:
            case ENOTDIR:
                return Outcome::failed(FileReason::noSuchFile());
            case ENXIO: // a socket, or a device that is not there
                return Outcome::failed(FileReason::notRegularFile());
            default:
                return systemReason(errno);
            }
        }
        struct stat status;
        if (::fstat(m_fd, &status) != 0)
            return systemReason(errno);
        if (Outcome regular = regularFile(fileKindOf(status)); !regular)
            return regular;
        if (status.st_size > MaxBytes)
            return Outcome::failed(FileReason::tooLarge());
        // A regular file never waits; reads then behave as usual everywhere.
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags == -1 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
            return systemReason(errno);
        *size = status.st_size;
        return Outcome::done();
    }

    // Reads the file to its end into data, expecting size bytes; a file that has grown
    // past MaxBytes since it was opened is refused.
    Outcome readAll(qint64 size, QByteArray &data)
    {
        data.resize(size);
        qint64 length = 0;
        while (length < size) {
            const qint64 got = readSome(data.data() + length, size - length);
            if (got < 0)
                return systemReason(errno);
            if (got == 0) {
                data.truncate(length); // cut short since it was opened
                return Outcome::done();
            }
            length += got;
        }
        char more[16 << 10];
        for (;;) {
            const qint64 got = readSome(more, sizeof more);
            if (got < 0)
                return systemReason(errno);
            if (got == 0)
                return Outcome::done();
            if (data.size() + got > MaxBytes)
                return Outcome::failed(FileReason::tooLarge());
            data.append(more, got);
        }
    }

    // Hands the open file over to file, which closes it from then on.
    Outcome handOver(QFile &file)
    {
        if (!file.open(m_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return Outcome::failed(file.errorString());
        m_fd = -1;
        return Outcome::done();
    }

private:
    // One read of at most capacity bytes; -1 with errno set on a failure.
    qint64 readSome(char *into, qint64 capacity)
    {
        ssize_t got;
        do
            got = ::read(m_fd, into, size_t(capacity));
        while (got < 0 && errno == EINTR);
        return got;
    }

    int m_fd = -1;
};

} // namespace

Outcome check(const QString &path)
{
    OpenFile file;
    qint64 size = 0;
    return file.open(path, &size);
}

Outcome open(const QString &path, QFile &file)
{
    OpenFile opened;
    qint64 size = 0;
    if (Outcome done = opened.open(PathCase::resolve(path), &size); !done)
        return done;
    return opened.handOver(file);
}

Outcome readAll(const QString &path, QByteArray &data)
{
    data.clear();
    OpenFile file;
    qint64 size = 0;
    if (Outcome opened = file.open(PathCase::resolve(path), &size); !opened)
        return opened;
    Outcome read = Outcome::failed(FileReason::notEnoughMemory());
    try {
        read = file.readAll(size, data);
    } catch (const std::bad_alloc &) {
    }
    if (!read)
        data.clear();
    return read;
}

} // namespace InputFile
