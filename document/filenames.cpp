#include "document/filenames.h"

#include "document/blanks.h"
#include "document/characters.h"

namespace {

constexpr qsizetype ExtensionWidth = 3;
// The last four characters of a file name, normally a dot and the extension.
constexpr qsizetype SuffixWidth = 4;

// Case mapping one character to one, so that a fixed-width field keeps its width.
QString upperEach(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = text[i].toUpper();
    return result;
}

QString lowerEach(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = text[i].toLower();
    return result;
}

QString capitalised(QStringView text)
{
    if (text.isEmpty())
        return QString();
    const qsizetype first = Characters::unitsAt(text, 0);
    return Characters::capitals(text.first(first)) + lowerEach(text.sliced(first));
}

} // namespace

bool Fic_Existe(const QString &path)
{
    return fileIsReadable(path);
}

QString Rep_Fic(const QString &path)
{
    if (Blanks::isBlank(path))
        return QString();
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString Nom_Fic(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void setFileContext(Commun &commun, const QString &path)
{
    commun.Fichier = path;
    commun.Repertoire = Rep_Fic(path);
    const QString name = Nom_Fic(path);
    if (name.size() < SuffixWidth) {
        commun.Ext = QString(ExtensionWidth, QLatin1Char(' '));
        commun.NomBase = name;
        return;
    }
    commun.Ext = upperEach(QStringView(name).last(ExtensionWidth));
    commun.NomBase = name.chopped(SuffixWidth);
}

QString outputPath(const QString &fichier, const QString &suffix)
{
    const QString name = Nom_Fic(fichier);
    // A documentation file made current by the Save dialog loses its whole extension, so
    // that its outputs sit beside it under the same base name.
    static const QString infos = QStringLiteral(".infos");
    if (name.size() >= infos.size() && name.endsWith(infos, Qt::CaseInsensitive))
        return fichier.chopped(infos.size()) + suffix;
    if (name.size() < SuffixWidth)
        return fichier + suffix;
    return fichier.chopped(SuffixWidth) + suffix;
}

QString titleFromBaseName(const QString &baseName)
{
    QStringView name(baseName);
    if (name.endsWith(u"FR") || name.endsWith(u"EN"))
        name.chop(2);
    return capitalised(name);
}
