#include "platform/inputfile.h"

#include "platform/pathcase.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace InputFile {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QString tooLarge()
{
    return QStringLiteral("larger than %1 MiB").arg(MaxBytes >> 20);
}

// Whether status is that of a regular file; false, with *error set, for a folder or
// anything else.
bool isRegularFile(const struct stat &status, QString *error)
{
    if (S_ISDIR(status.st_mode))
        return fail(error, QStringLiteral("a folder has that name"));
    if (!S_ISREG(status.st_mode))
        return fail(error, QStringLiteral("not a regular file"));
    return true;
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
    // MaxBytes, whose size is then in *size. Returns false with *error set otherwise.
    bool open(const QString &path, qint64 *size, QString *error)
    {
        if (path.isEmpty())
            return fail(error, QStringLiteral("no file name"));
        const QByteArray name = QFile::encodeName(path);
        // What is already no regular file is refused without being opened: opening a named
        // pipe lets go a writer that waits on it, and opening a device may act on it. What
        // opens below is checked again, for a file replaced in the meantime.
        struct stat status;
        if (::stat(name.constData(), &status) == 0 && !isRegularFile(status, error))
            return false;
        // O_NONBLOCK: opening a named pipe would otherwise wait for a writer, and some
        // devices for their line. O_NOCTTY: a terminal opened here never becomes ours.
        do
            m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) {
            switch (errno) {
            case ENOENT:
            case ENOTDIR:
                return fail(error, QStringLiteral("no such file"));
            case ENXIO: // a socket, or a device that is not there
                return fail(error, QStringLiteral("not a regular file"));
            default:
                return fail(error, qt_error_string(errno));
            }
        }
        if (::fstat(m_fd, &status) != 0)
            return fail(error, qt_error_string(errno));
        if (!isRegularFile(status, error))
            return false;
        if (status.st_size > MaxBytes)
            return fail(error, tooLarge());
        // A regular file never waits; reads then behave as usual everywhere.
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags == -1 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
            return fail(error, qt_error_string(errno));
        *size = status.st_size;
        return true;
    }

    // Reads the file to its end into data, expecting size bytes; a file that has grown
    // past MaxBytes since it was opened is refused.
    bool readAll(qint64 size, QByteArray &data, QString *error)
    {
        data.resize(size);
        qint64 length = 0;
        while (length < size) {
            const qint64 got = readSome(data.data() + length, size - length);
            if (got < 0)
                return fail(error, qt_error_string(errno));
            if (got == 0) {
                data.truncate(length); // cut short since it was opened
                return true;
            }
            length += got;
        }
        char more[16 << 10];
        for (;;) {
            const qint64 got = readSome(more, sizeof more);
            if (got < 0)
                return fail(error, qt_error_string(errno));
            if (got == 0)
                return true;
            if (data.size() + got > MaxBytes)
                return fail(error, tooLarge());
            data.append(more, got);
        }
    }

    // Hands the open file over to file, which closes it from then on.
    bool handOver(QFile &file, QString *error)
    {
        if (!file.open(m_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return fail(error, file.errorString());
        m_fd = -1;
        return true;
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

bool check(const QString &path, QString *error)
{
    OpenFile file;
    qint64 size = 0;
    return file.open(path, &size, error);
}

bool open(const QString &path, QFile &file, QString *error)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    OpenFile opened;
    qint64 size = 0;
    return opened.open(PathCase::resolve(path), &size, error) && opened.handOver(file, error);
}

bool readAll(const QString &path, QByteArray &data, QString *error)
{
    data.clear();
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    OpenFile file;
    qint64 size = 0;
    if (!file.open(PathCase::resolve(path), &size, error))
        return false;
    try {
        if (file.readAll(size, data, error))
            return true;
    } catch (const std::bad_alloc &) {
        fail(error, QStringLiteral("not enough memory to read it"));
    }
    data.clear();
    return false;
}

} // namespace InputFile
