#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The tool's text files (.hlp, listings, phrase files, settings, .infos) are 8-bit
// Windows-1252. Every byte decodes to one character and encodes back to the same byte,
// so a file read and written again comes back unchanged.
namespace TextCodec {

// Decodes 8-bit Windows-1252 text; never fails.
QString decode(QByteArrayView bytes);

// Encodes text as Windows-1252; a character the code page cannot hold becomes '?'.
QByteArray encode(QStringView text);

// The character that byte b decodes to.
char16_t toUnicode(unsigned char b);

} // namespace TextCodec
