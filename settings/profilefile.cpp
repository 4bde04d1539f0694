#include "settings/profilefile.h"

#include "files/filepresence.h"
#include "files/inputfile.h"
#include "files/safewrite.h"
#include "files/textcodec.h"

#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Position of the first c in [from, to), or to when there is none.
qsizetype findIn(const QByteArray &data, char c, qsizetype from, qsizetype to)
{
    const void *hit =
        from < to ? std::memchr(data.constData() + from, c, size_t(to - from)) : nullptr;
    return hit ? static_cast<const char *>(hit) - data.constData() : to;
}

// One line of the file: [start, contentEnd) is its text, [contentEnd, end) its line end.
struct Line
{
    qsizetype start = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

// The next line from pos; lines end at CR LF, a lone CR or a lone LF.
Line nextLine(const QByteArray &data, qsizetype pos)
{
    const char *bytes = data.constData();
    const qsizetype size = data.size();
    Line line;
    line.start = pos;
    qsizetype i = pos;
    while (i < size && bytes[i] != '\r' && bytes[i] != '\n')
        ++i;
    line.contentEnd = i;
    if (i < size)
        i += (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') ? 2 : 1;
    line.end = i;
    return line;
}

bool isBlankLine(const QByteArray &data, const Line &line)
{
    for (qsizetype i = line.start; i < line.contentEnd; ++i) {
        if (!isBlank(data[i]))
            return false;
    }
    return true;
}

// The bytes [from, to) without the blanks around them, decoded.
QString trimmedText(const QByteArray &data, qsizetype from, qsizetype to)
{
    while (from < to && isBlank(data[from]))
        ++from;
    while (to > from && isBlank(data[to - 1]))
        --to;
    return TextCodec::decode(QByteArrayView(data.constData() + from, to - from));
}

// Whether value stands between a matching pair of double or single quotes.
bool isQuoted(const QString &value)
{
    if (value.size() < 2)
        return false;
    const QChar first = value.front();
    return (first == u'"' || first == u'\'') && value.back() == first;
}

// A value between a matching pair of double or single quotes, without them; any other
// value as it stands.
QString unquoted(const QString &value)
{
    return isQuoted(value) ? value.sliced(1, value.size() - 2) : value;
}

// The value as written to its line, so that the read gives it back: one that the read
// would change (a blank or tab at an end, which the read trims, or a matching pair of
// quotes, which it takes off) goes inside one more pair of double quotes.
QString quotedForWriting(const QString &value)
{
    const bool changedByRead =
        !value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()) || isQuoted(value));
    return changedByRead ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

// What a line of a settings file is.
struct LineKind
{
    enum Kind
    {
        Other,
        Section,
        Key
    } kind = Other;
    qsizetype nameFrom = 0; // section or key name, before trimming
    qsizetype nameTo = 0;
    qsizetype valueAt = 0; // first byte after the "=" of a key line
};

LineKind classify(const QByteArray &data, const Line &line)
{
    LineKind result;
    qsizetype i = line.start;
    while (i < line.contentEnd && isBlank(data[i]))
        ++i;
    if (i == line.contentEnd || data[i] == ';')
        return result;
    if (data[i] == '[') {
        const qsizetype close = findIn(data, ']', i + 1, line.contentEnd);
        result.kind = LineKind::Section;
        result.nameFrom = i + 1;
        result.nameTo = close;
        return result;
    }
    const qsizetype equals = findIn(data, '=', i, line.contentEnd);
    if (equals == line.contentEnd)
        return result;
    result.kind = LineKind::Key;
    result.nameFrom = i;
    result.nameTo = equals;
    result.valueAt = equals + 1;
    return result;
}

// Whether the bytes [from, to), trimmed, spell name without regard to case. Each byte is
// one character, so names of another length are passed over without decoding them.
bool sameName(const QByteArray &data, qsizetype from, qsizetype to, const QString &name)
{
    while (from < to && isBlank(data[from]))
        ++from;
    while (to > from && isBlank(data[to - 1]))
        --to;
    if (to - from != name.size())
        return false;
    return trimmedText(data, from, to).compare(name, Qt::CaseInsensitive) == 0;
}

// Where a key sits in the file, as found by locate.
struct Place
{
    bool sectionFound = false;
    bool keyFound = false;
    Line keyLine;                  // the key's line, when found
    qsizetype valueAt = 0;         // start of its value
    qsizetype sectionInsertAt = 0; // end of the section's last non-blank line
    bool sectionLastHasEnd = true; // that line ends with a line end
};

Place locate(const QByteArray &data, const QString &section, const QString &key)
{
    Place place;
    bool inSection = false;
    qsizetype pos = 0;
    while (pos < data.size()) {
        const Line line = nextLine(data, pos);
        pos = line.end;
        const LineKind kind = classify(data, line);
        if (kind.kind == LineKind::Section) {
            if (inSection)
                break; // only the first matching section counts
            inSection = sameName(data, kind.nameFrom, kind.nameTo, section);
            if (inSection) {
                place.sectionFound = true;
                place.sectionInsertAt = line.end;
                place.sectionLastHasEnd = line.end > line.contentEnd;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (kind.kind == LineKind::Key && sameName(data, kind.nameFrom, kind.nameTo, key)) {
            place.keyFound = true;
            place.keyLine = line;
            place.valueAt = kind.valueAt;
            return place;
        }
        if (!isBlankLine(data, line)) {
            place.sectionInsertAt = line.end;
            place.sectionLastHasEnd = line.end > line.contentEnd;
        }
    }
    return place;
}

// Reads the file at path (name matched without regard to case). A missing file reads as
// empty (a folder there is then refused by the write); fails when a file is there and
// cannot be read.
Outcome readProfile(const QString &path, QByteArray &data)
{
    data.clear();
    if (!fileIsPresent(path))
        return Outcome::done();
    return InputFile::readAll(path, data);
}

} // namespace

QString GetPrivateProfileString(const QString &section, const QString &key,
                                const QString &defaultValue, const QString &path)
{
    if (path.isEmpty())
        return defaultValue;
    QByteArray data;
    if (!readProfile(path, data))
        return defaultValue;
    return profileValue(data, section, key, defaultValue);
}

QString profileValue(const QByteArray &data, const QString &section, const QString &key,
                     const QString &defaultValue)
{
    const Place place = locate(data, section, key);
    if (!place.keyFound)
        return defaultValue;
    const qsizetype end = findIn(data, '\0', place.valueAt, place.keyLine.contentEnd);
    return unquoted(trimmedText(data, place.valueAt, end)).left(ProfileValueMax);
}

Outcome WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                                  const QString &path)
{
    QByteArray data;
    if (Outcome read = readProfile(path, data); !read)
        return read;

    // A line end inside the value would end its line and start another key or section.
    QString text = value;
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray keyLine =
        TextCodec::encode(QString(key + QLatin1Char('=') + quotedForWriting(text)));
    const QByteArray crlf("\r\n");

    const Place place = locate(data, section, key);
    QByteArray out;
    out.reserve(data.size() + keyLine.size() + section.size() + 8);
    if (place.keyFound) {
        const Line &line = place.keyLine;
        out.append(QByteArrayView(data).first(line.start));
        out.append(keyLine);
        if (line.end > line.contentEnd)
            out.append(QByteArrayView(data).sliced(line.contentEnd, line.end - line.contentEnd));
        else
            out.append(crlf);
        out.append(QByteArrayView(data).sliced(line.end));
    } else if (place.sectionFound) {
        out.append(QByteArrayView(data).first(place.sectionInsertAt));
        if (!place.sectionLastHasEnd)
            out.append(crlf);
        out.append(keyLine);
        out.append(crlf);
        out.append(QByteArrayView(data).sliced(place.sectionInsertAt));
    } else {
        out.append(data);
        if (!out.isEmpty() && !out.endsWith('\r') && !out.endsWith('\n'))
            out.append(crlf);
        out.append('[');
        out.append(TextCodec::encode(section));
        out.append(']');
        out.append(crlf);
        out.append(keyLine);
        out.append(crlf);
    }
    return SafeWrite::writeFile(path, out);
}
