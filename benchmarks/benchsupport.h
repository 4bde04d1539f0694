#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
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
