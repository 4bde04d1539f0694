#pragma once

// A file that is replaced by a named pipe and back, over and over, while a reader reads it:
// the race of a file swapped between a look at its name and the open of that name.

#include "oddfiles.h"

#include <atomic>
#include <chrono>

struct SwapOutcome
{
    bool atOnce = false;  // no read waited
    int readsOfFile = 0;  // reads that took the regular file
    int readsRefused = 0; // reads that refused what they found
};

// Makes folder + name alternately a regular file holding bytes and a named pipe, by
// atomic renames on another thread, while read (which returns whether it took the file)
// runs on it again and again for about a second. A read that waits on the pipe is
// released as returnsAtOnce does, and the run then ends.
inline SwapOutcome readWhileSwappedWithAPipe(const TempFolder &folder, const QString &name,
                                             const QByteArray &bytes,
                                             const std::function<bool(const QString &)> &read)
{
    const auto native = [&](const char *file) {
        return QFile::encodeName(folder.path(QString::fromLatin1(file)));
    };
    const QByteArray file = QFile::encodeName(folder.write(QStringLiteral("swap.file"), bytes));
    const QByteArray pipe = native("swap.pipe");
    const QByteArray fileLink = native("swap.file.link");
    const QByteArray pipeLink = native("swap.pipe.link");
    const QString path = folder.path(name);
    const QByteArray target = QFile::encodeName(path);
    SwapOutcome outcome;
    if (!makeNamedPipe(QFile::decodeName(pipe)))
        return outcome;

    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        while (!stop) {
            ::link(file.constData(), fileLink.constData());
            ::rename(fileLink.constData(), target.constData());
            ::link(pipe.constData(), pipeLink.constData());
            ::rename(pipeLink.constData(), target.constData());
        }
    });
    using Clock = std::chrono::steady_clock;
    outcome.atOnce = returnsAtOnce(QString::fromLocal8Bit(pipe), [&] {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
        while (Clock::now() < end) {
            const Clock::time_point start = Clock::now();
            (read(path) ? outcome.readsOfFile : outcome.readsRefused) += 1;
            if (Clock::now() - start > std::chrono::seconds(1))
                break; // it waited on the pipe until released
        }
    });
    stop = true;
    swapper.join();
    return outcome;
}
