/*
 * Loads one language's phrase file into Commun, derives the step-table header cells and the main
 * window caption from it, and lists the language codes found in a folder. loadPhrases empties
 * Phrases before opening anything, so a failed load leaves no stale phrases. It calls
 * fillHeaderCells only after a read succeeds.
 */
#include "settings/phrasetable.h"

#include "document/blanks.h"
#include "document/commun.h"
#include "files/textfile.h"
#include "settings/phraseindex.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

// An empty folder stays empty, so the path becomes the bare file name.
QString withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// A code that would lead the file name out of the program folder names no phrase file.
bool isUsableCode(const QString &code)
{
    // Checked before the path is built, so a code such as ../x never reaches a file outside the
    // folder.
    return !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\')) &&
           !code.contains(QChar(0));
}

} // namespace

QString phraseFilePath(const QString &programFolder, const QString &code)
{
    return withSlash(programFolder) + QStringLiteral("vemlx") + code + QStringLiteral(".lan");
}

bool loadPhrases(Commun &commun, const QString &programFolder)
{
    commun.Phrases.clear();
    TextFileReader reader;
    if (!isUsableCode(commun.CodeLangue) ||
        !reader.open(phraseFilePath(programFolder, commun.CodeLangue)))
        return false;
    // Lines past the used ones are read over and not kept, so that a file of millions of
    // line ends costs no memory.
    while (!reader.atEnd()) {
        QString line = reader.readLine();
        if (commun.Phrases.size() < PhraseIndex::Count)
            commun.Phrases.append(std::move(line));
    }
    fillHeaderCells(commun);
    return true;
}

void fillHeaderCells(Commun &commun)
{
    commun.Entete1 = leftInCell(commun.phrase(PhraseIndex::HeaderCell1), 6);
    commun.Entete2 = centreInCell(commun.phrase(PhraseIndex::HeaderCell2), 22);
    commun.Entete3 = centreInCell(commun.phrase(PhraseIndex::HeaderCell3), 11);
    commun.Entete4 = centreInCell(commun.phrase(PhraseIndex::HeaderCell4), 10);
}

QString centreInCell(const QString &text, int width)
{
    const QString t = Blanks::trimmed(text).toString();
    if (t.size() >= width)
        return t.left(width);
    const qsizetype room = width - t.size();
    qsizetype lead = room / 2;
    // Sum in width 10 leaves room 7 and lead 3. Both are odd, so lead becomes 4: four blanks, Sum,
    // three blanks. Go in width 11 leaves room 9 and lead 4, which stays.
    if (room % 2 != 0 && lead % 2 != 0)
        ++lead; // an exact half goes to the even neighbour
    return (QString(lead, QLatin1Char(' ')) + t).leftJustified(width, QLatin1Char(' '));
}

QString leftInCell(const QString &text, int width)
{
    // Passing true lets leftJustified cut a longer text as well as pad a shorter one.
    return Blanks::trimmed(text).toString().leftJustified(width, QLatin1Char(' '), true);
}

QString windowCaption(const Commun &commun)
{
    const QString caption = commun.phrase(PhraseIndex::WindowCaption);
    if (commun.NomBase.isEmpty())
        return caption;
    return caption + QStringLiteral(" - ") + commun.NomBase;
}

QStringList availableLanguageCodes(const QString &folder)
{
    QStringList names;
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    for (const QString &name : entries) {
        // Nine characters is the prefix and extension alone.
        if (name.size() >= 9 && name.startsWith(QLatin1String("vemlx"), Qt::CaseInsensitive) &&
            name.endsWith(QLatin1String(".lan"), Qt::CaseInsensitive))
            names.append(name);
    }
    // Names differing only in case fall back to a case-sensitive comparison, so their order is
    // always the same.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    QStringList codes;
    QSet<QString> seen;
    for (const QString &name : names) {
        // The two characters after the prefix: vemlxENG.lan gives EN. The set compares with case,
        // so FR and fr both appear.
        const QString code = name.mid(5, 2);
        if (!seen.contains(code)) {
            seen.insert(code);
            codes.append(code);
        }
    }
    return codes;
}
