#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

// Small helpers that the benchmark programs share.

// Without a display, the benchmarks draw on Qt's offscreen platform.
inline void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A body of about one megabyte made of the given line repeated.
inline QString megabyteBodyOf(const QString &line)
{
    constexpr qsizetype OneMegabyte = 1024 * 1024;
    QString body;
    body.reserve(OneMegabyte + line.size());
    while (body.size() < OneMegabyte)
        body += line;
    return body;
}

// The two bodies that the editing benchmarks work on, of about one megabyte each: short lines
// that no reflow touches, and long lines that the reflow cuts twice. Printed when made.
struct EditingBodies
{
    QString shortLines =
        megabyteBodyOf(QStringLiteral("a short line of the body, well under fifty\r\n"));
    QString longLines = megabyteBodyOf(
        QStringLiteral("a long line of the body that runs well beyond fifty columns, "
                       "so that the reflow has to cut it twice over at blanks\r\n"));

    EditingBodies()
    {
        std::printf("body of %lld characters of short lines, %lld of long lines\n",
                    static_cast<long long>(shortLines.size()),
                    static_cast<long long>(longLines.size()));
    }
};
