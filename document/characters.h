#pragma once

#include <QString>
#include <QStringView>

// A character of the tool's texts is a code point: a surrogate pair is one character, never
// two halves. A lone surrogate counts as a character of its own.
namespace Characters {

// The number of UTF-16 units, 1 or 2, of the character that starts at index at.
qsizetype unitsAt(QStringView text, qsizetype at);

// The number of characters of text.
qsizetype count(QStringView text);

// text in capitals, character for character, as the tool's 8-bit files can hold them: a
// letter that the code page holds but whose capital it does not (the micro sign, the
// florin) stays as it is, so that it is not written as "?". A letter with no single
// capital (the sharp s) stays as well.
QString capitals(QStringView text);

} // namespace Characters
