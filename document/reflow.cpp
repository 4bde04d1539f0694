#include "document/reflow.h"

namespace {

// A line of this many characters is too long; one fewer fits.
constexpr qsizetype TooLong = 50;
// Both routines work on the body followed by CR, LF and a blank, and stop once fewer
// characters than this remain: the rest cannot hold a line of 50.
constexpr qsizetype MinimumWork = TooLong + 2;
constexpr qsizetype TailSize = 3;

// Where a line is cut: the last blank at or before column 50, or
// the first blank when it lies beyond; -1 when the line is short or holds no blank.
qsizetype cutOf(QStringView line)
{
    if (line.size() < TooLong)
        return -1;
    const qsizetype firstBlank = line.indexOf(u' ');
    if (firstBlank < 0 || firstBlank >= TooLong)
        return firstBlank;
    for (qsizetype i = TooLong - 1; i >= firstBlank; --i) {
        if (line[i] == u' ')
            return i;
    }
    return firstBlank;
}

} // namespace

QString Recadre_Texte(const QString &body)
{
    const QString work = body + QStringLiteral("\r\n ");
    const QStringView view(work);
    const qsizetype size = work.size();
    QString out;
    out.reserve(size + size / 32);
    qsizetype pos = 0;
    qsizetype lineFeed = -1;
    while (size - pos >= MinimumWork) {
        if (lineFeed < pos)
            lineFeed = work.indexOf(u'\n', pos); // the tail always holds one
        if (lineFeed == pos || view[lineFeed - 1] != u'\r')
            break; // a LF without CR: the rest stays as it is
        const QStringView line = view.sliced(pos, lineFeed - 1 - pos);
        const qsizetype cut = cutOf(line);
        if (cut < 0) {
            out.append(view.sliced(pos, lineFeed + 1 - pos));
            pos = lineFeed + 1;
        } else {
            out.append(line.first(cut));
            out.append(u"\r\n");
            pos += cut + 1;
        }
    }
    out.append(view.sliced(pos));
    out.chop(TailSize);
    return out;
}

void Test_Cadrage(const QString &body, Commun &commun)
{
    if (commun.A_Recadrer)
        return;
    const qsizetype bodySize = body.size();
    const qsizetype size = bodySize + TailSize;
    qsizetype pos = 0;
    while (size - pos >= MinimumWork) {
        qsizetype lineFeed = body.indexOf(u'\n', pos);
        if (lineFeed < 0)
            lineFeed = bodySize + 1; // the tail's, after its CR
        else if (lineFeed == pos || body[lineFeed - 1] != u'\r') {
            commun.A_Recadrer = true;
            return;
        }
        if (lineFeed - 1 - pos >= TooLong) {
            commun.A_Recadrer = true;
            return;
        }
        pos = lineFeed + 1;
    }
}
