#pragma once

#include <QString>

// The reflow and the scan written plainly on strings: the work text carries a tail of CR,
// LF and a blank, which this reflow's result keeps. Slow on purpose; tests and fuzzers
// compare the real routines with these.
namespace ReflowReference {

inline QString reflowWithTail(const QString &body)
{
    QString w = body + QStringLiteral("\r\n ");
    QString o;
    while (w.size() >= 52) {
        const qsizetype p = w.indexOf(u'\n') + 1; // positions from 1
        if (p == 1 || w[p - 2] != u'\r')
            break;
        const QString line = w.left(p - 2);
        if (line.size() < 50 || !line.contains(u' ')) {
            o += w.left(p);
            w = w.mid(p);
            continue;
        }
        qsizetype k = line.indexOf(u' ') + 1;
        if (k <= 50) {
            for (qsizetype col = 50; col >= 1; --col) {
                if (line[col - 1] == u' ') {
                    k = col;
                    break;
                }
            }
        }
        w = w.left(k - 1) + QStringLiteral("\r\n") + w.mid(k);
    }
    return o + w;
}

inline bool scanFinds(const QString &body)
{
    QString w = body + QStringLiteral("\r\n ");
    while (w.size() >= 52) {
        const qsizetype p = w.indexOf(u'\n') + 1;
        if (p == 1 || w[p - 2] != u'\r')
            return true;
        if (p - 2 >= 50)
            return true;
        w = w.mid(p);
    }
    return false;
}

} // namespace ReflowReference
