#pragma once

// Files that a reader must refuse at once, as a failed read: a named pipe (opening one for
// reading waits for a writer), a folder, a file without read permission and a sparse file
// larger than any reader takes. Every reader's test runs the same rows.

#include "tempfolder.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct OddFile
{
    const char *kind;
    QString folder; // the file's folder, ending in "/"
    QString path;   // the file itself
};

// Size of the sparse file: past 4 GiB, as a large help file or listing would be.
inline constexpr qint64 OddFileHugeSize = (qint64(4) << 30) + 1;

// Makes path a sparse file of size bytes without writing them. Returns false when the file
// system would store every byte.
inline bool makeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return false;
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
           qint64(status.st_blocks) * 512 < (qint64(1) << 20);
}

// Makes a named pipe at path; false when none could be made there.
inline bool makeNamedPipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The odd files, each named name in a subfolder of folder of its own. The unreadable file is
// left out when the test runs with the right to read every file, as root does (such a test
// runs once more as a normal user, see normaluser.h), and the sparse file where the file
// system cannot hold one.
inline std::vector<OddFile> oddFiles(const TempFolder &folder, const QString &name)
{
    std::vector<OddFile> files;
    const auto place = [&](const char *kind) {
        QDir(folder.folder()).mkdir(QString::fromLatin1(kind));
        const QString sub = folder.path(QString::fromLatin1(kind)) + QLatin1Char('/');
        return OddFile{kind, sub, sub + name};
    };

    const OddFile pipe = place("pipe");
    if (makeNamedPipe(pipe.path))
        files.push_back(pipe);

    const OddFile dir = place("folder");
    if (QDir().mkdir(dir.path))
        files.push_back(dir);

    const OddFile locked = place("unreadable");
    folder.write(QStringLiteral("unreadable/") + name, "[S]\r\nk=v\r\n");
    QFile::setPermissions(locked.path, QFileDevice::WriteOwner);
    if (QFile probe(locked.path); !probe.open(QIODevice::ReadOnly))
        files.push_back(locked);

    const OddFile huge = place("huge");
    if (makeSparseFile(huge.path, OddFileHugeSize))
        files.push_back(huge);
    return files;
}

// Waits five seconds for finished; when the read (or write) it stands for is still running
// then, it waits on the named pipe at pipePath, which is opened for reading and writing at
// once (on Linux that never waits, and lets go an open waiting at either end) and closed
// until the act ends. Returns whether the act ended within the five seconds.
inline bool endsWithinFiveSeconds(const QString &pipePath, const std::future<void> &finished)
{
    const bool atOnce = finished.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    const QByteArray name = QFile::encodeName(pipePath);
    while (finished.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    return atOnce;
}

// Runs read on a thread and returns whether it came back within five seconds. A read still
// running then waits on the named pipe at pipePath: the pipe's writing end is opened and
// closed until the read ends, so that the test fails instead of hanging.
inline bool returnsAtOnce(const QString &pipePath, const std::function<void()> &read)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread reader([&] {
        read();
        done.set_value();
    });
    const bool atOnce = endsWithinFiveSeconds(pipePath, finished);
    reader.join();
    return atOnce;
}

// The same for a read that must run on the calling thread, as a window's commands do: the
// watchdog runs on a thread of its own.
inline bool returnsAtOnceHere(const QString &pipePath, const std::function<void()> &read)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    bool atOnce = false;
    std::thread watchdog([&] { atOnce = endsWithinFiveSeconds(pipePath, finished); });
    read();
    done.set_value();
    watchdog.join();
    return atOnce;
}
