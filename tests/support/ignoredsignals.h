#pragma once

// What a program started by the test records of its signals, and the shell line that
// records it.

#include <QByteArray>
#include <QList>

#include <csignal>

// A shell command that writes the shell's own line of ignored signals ("SigIgn:\t<hex
// mask>") from /proc into the file named by its first argument.
inline QByteArray recordIgnoredSignals(const QByteArray &file)
{
    return "grep '^SigIgn:' /proc/$$/status > '" + file + "'\n";
}

// Whether such a record is there and says that signal is ignored; -1 when the record is
// missing or unreadable.
inline int recordIgnores(const QByteArray &record, int signal)
{
    const QList<QByteArray> fields = record.trimmed().split('\t');
    if (fields.size() != 2 || fields[0] != "SigIgn:")
        return -1;
    bool ok = false;
    const qulonglong mask = fields[1].toULongLong(&ok, 16);
    if (!ok)
        return -1;
    return (mask >> (signal - 1)) & 1 ? 1 : 0;
}
