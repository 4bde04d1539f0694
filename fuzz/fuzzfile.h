#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Writes a fuzzer's input to a file in a temporary folder kept for the whole run, and
// returns its path.
inline QString fuzzInputFile(const uint8_t *data, size_t size, const char *name)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

// The bytes of the file at path; empty when it cannot be read.
inline QByteArray fuzzFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stops the run with a crash report when a property does not hold.
inline void fuzzCheck(bool holds)
{
    if (!holds)
        __builtin_trap();
}
