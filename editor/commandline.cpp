/*
 * Reads the program's arguments as one text and finds the file to open in it. commandLineArgument
 * joins the words with single blanks. unusableCommandLine reports, in a readable form, arguments
 * whose bytes do not survive the file-name round trip. commandLinePath trims the text and cuts a
 * quoted path out of it when the text as given is not a regular file.
 */
#include "editor/commandline.h"

#include "document/blanks.h"
#include "files/filepresence.h"

#include <QFile>
#include <QStringList>

QString commandLineArgument(int argc, const char *const argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    // The words are joined back with one blank each, so a path with blanks given unquoted comes
    // back whole, though a run of blanks becomes one.
    return words.join(QLatin1Char(' '));
}

namespace {

// The length of the UTF-8 sequence that starts at bytes[pos], or 0 when none does there.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype pos)
{
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    qsizetype length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC0 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    // A continuation byte or a byte of 0xF8 or more as lead starts no sequence, and neither does a
    // sequence cut short by the end of the bytes.
    if (length == 0 || pos + length > bytes.size())
        return 0;
    const QByteArrayView sequence = bytes.sliced(pos, length);
    // Overlong forms and surrogates do not come back from the round trip.
    return QString::fromUtf8(sequence).toUtf8() == sequence ? length : 0;
}

QString shownAsWellAsItCan(QByteArrayView bytes)
{
    QString shown;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const qsizetype length = utf8SequenceAt(bytes, pos);
        if (length > 0) {
            shown += QString::fromUtf8(bytes.sliced(pos, length));
            pos += length;
        } else {
            const auto byte = static_cast<unsigned char>(bytes[pos]);
            // A byte that starts no valid sequence is shown as its hex escape; for example, a lone
            // 0xE9 followed by an ASCII letter shows as \xE9.
            shown += QLatin1String("\\x") +
                     QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++pos;
        }
    }
    return shown;
}

} // namespace

QString unusableCommandLine(int argc, const char *const argv[])
{
    bool unusable = false;
    QStringList words;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView word(argv[i]);
        // An argument is unusable when decoding it as a file name and encoding it back does not
        // give the same bytes. After one is found, every later word is still collected for
        // display.
        unusable = unusable || QFile::encodeName(QFile::decodeName(word.toByteArray())) != word;
        words << shownAsWellAsItCan(word);
    }
    // An empty result means that every argument came back unchanged from the round trip.
    return unusable ? words.join(QLatin1Char(' ')) : QString();
}

QString commandLinePath(const QString &argument)
{
    QString path = Blanks::trimmed(argument).toString();
    // Quotes are handled only when the trimmed text is not already a regular file: the first
    // character is dropped and the path ends at the next quote. Example: "a b.hlp" -x gives a
    // b.hlp.
    if (path.contains(QLatin1Char('"')) && fileKind(path) != FileKind::RegularFile) {
        path.remove(0, 1);
        const qsizetype quote = path.indexOf(QLatin1Char('"'));
        if (quote >= 0)
            path.truncate(quote);
    }
    return path;
}
