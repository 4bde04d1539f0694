/*
 * Counts and capitalises text one code point at a time. unitsAt decides whether a surrogate pair
 * starts at an index, and count and capitals step through the text with it. capitals decodes each
 * character, upper-cases it and keeps the original when the 8-bit code page holds the letter but
 * not its capital.
 */
#include "document/characters.h"

#include "files/textcodec.h"

namespace {

// units comes from unitsAt, so a value of 2 means at + 1 is in range and holds the low surrogate.
char32_t codePointAt(QStringView text, qsizetype at, qsizetype units)
{
    return units == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
}

// True when the 8-bit code page of the tool's files holds c.
bool inCodePage(char32_t c)
{
    // A code point above the 16-bit range cannot be passed to the encoder as one unit, so it
    // counts as outside the code page.
    if (QChar::requiresSurrogates(c))
        return false;
    const QChar unit(static_cast<char16_t>(c));
    // A character the encoder turns into "?" counts as missing; "?" itself is accepted first so it
    // is not taken for a miss.
    return c == U'?' || TextCodec::encode(QStringView(&unit, 1)) != "?";
}

void append(QString &text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    } else {
        text += QChar(static_cast<char16_t>(c));
    }
}

} // namespace

namespace Characters {

qsizetype unitsAt(QStringView text, qsizetype at)
{
    // A high surrogate at the end of the text, or one followed by anything but a low surrogate, is
    // a lone surrogate of one unit.
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

qsizetype count(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); i += unitsAt(text, i))
        ++n;
    return n;
}

QString capitals(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = unitsAt(text, i);
        const char32_t c = codePointAt(text, i, units);
        const char32_t upper = QChar::toUpper(c);
        // The capital is refused only when the original fits the code page and the capital does
        // not; a character with no separate capital passes through unchanged either way.
        const char32_t kept = upper != c && inCodePage(c) && !inCodePage(upper) ? c : upper;
        append(result, kept);
        i += units;
    }
    return result;
}

} // namespace Characters
