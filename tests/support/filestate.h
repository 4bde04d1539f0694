#pragma once

// What a "stays as it was" check compares: a file's state taken at once when made, before
// the call under test. The entry itself is described (a link is not followed): its type
// and mode bits, owner and group, inode, size, times of change to the nanosecond and, for a
// small regular file that can be read, its bytes. The time of last reading is left out,
// since reading a file is no change to it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

class FileState
{
public:
    explicit FileState(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        struct stat status = {};
        if (::lstat(name.constData(), &status) != 0)
            return;
        m_there = true;
        m_mode = status.st_mode;
        m_uid = status.st_uid;
        m_gid = status.st_gid;
        m_device = status.st_dev;
        m_inode = status.st_ino;
        m_size = status.st_size;
        m_modified = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
        m_changed = {status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
        // A named pipe is never opened (that would wait for a writer), nor is a sparse file
        // of gigabytes read: its status shows a replacement.
        if (S_ISREG(m_mode) && m_size <= BytesKeptUpTo) {
            const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
            if (fd >= 0) {
                char chunk[65536];
                ssize_t got = 0;
                while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
                    m_bytes.append(chunk, got);
                m_bytesRead = got == 0;
                ::close(fd);
            }
        }
    }

private:
    // Everything but the bytes, which are compared on their own.
    auto key() const
    {
        return std::tie(m_there, m_mode, m_uid, m_gid, m_device, m_inode, m_size, m_modified,
                        m_changed, m_bytesRead);
    }

public:
    friend bool operator==(const FileState &a, const FileState &b)
    {
        return a.key() == b.key() && a.m_bytes == b.m_bytes;
    }

    friend void PrintTo(const FileState &state, std::ostream *out)
    {
        if (!state.m_there) {
            *out << "nothing there";
            return;
        }
        *out << "mode " << std::oct << state.m_mode << std::dec << ", owner " << state.m_uid << ':'
             << state.m_gid << ", inode " << state.m_inode << ", size " << state.m_size
             << ", modified " << state.m_modified.first << '.' << state.m_modified.second
             << ", changed " << state.m_changed.first << '.' << state.m_changed.second;
        if (state.m_bytesRead)
            *out << ", bytes \"" << state.m_bytes.left(60).toStdString()
                 << (state.m_bytes.size() > 60 ? "...\"" : "\"");
    }

private:
    static constexpr qint64 BytesKeptUpTo = 1 << 20;

    bool m_there = false;
    mode_t m_mode = 0;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qint64 m_size = 0;
    std::pair<qint64, long> m_modified;
    std::pair<qint64, long> m_changed;
    QByteArray m_bytes;
    bool m_bytesRead = false;
};
