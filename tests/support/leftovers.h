#pragma once

// The processes that a test's stand-in programs start, known by the ids that they write
// into files: whether one still runs, a bounded wait for its end, and a guard that kills
// whatever of them still runs when the test's scope ends, however the test ends. A fault
// that leaves one running then fails the test at once, instead of holding the test (and the
// output that ctest reads, which the leftover shares) until that process ends by itself.

#include "tempfolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <sys/types.h>

// True while the process runs; a zombie waiting for its parent counts as ended.
inline bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

// Waits at most ms for the process to be gone; returns whether it is.
inline bool endsWithin(qint64 pid, int ms)
{
    const QDeadlineTimer bound(ms);
    while (isRunning(pid)) {
        if (bound.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The process id written in a file; 0 while the file is missing or not yet written.
inline qint64 pidIn(const QString &file)
{
    return TempFolder::read(file).trimmed().toLongLong();
}

// Kills, at the end of its scope, each process whose id is in one of the files and that
// still runs. (A stand-in whose id is recorded ends with `exec`, so that nothing it started
// goes unrecorded.)
class Leftovers
{
public:
    explicit Leftovers(QStringList pidFiles) : m_pidFiles(std::move(pidFiles)) {}
    ~Leftovers()
    {
        for (const QString &file : m_pidFiles) {
            const qint64 pid = pidIn(file);
            if (isRunning(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
    }
    Leftovers(const Leftovers &) = delete;
    Leftovers &operator=(const Leftovers &) = delete;

private:
    QStringList m_pidFiles;
};
