#pragma once

#include <QStringView>

// Trimming in this tool removes the space character only; tabs and other white space are
// ordinary characters.
namespace Blanks {

// The text without its leading and trailing blanks.
inline QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// The text without its trailing blanks.
inline QStringView withoutTrailing(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(end);
}

// True when the text is empty or made only of blanks.
inline bool isBlank(QStringView text)
{
    return trimmed(text).isEmpty();
}

} // namespace Blanks
