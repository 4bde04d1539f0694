#pragma once

#include "platform/outcome.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

class Platform;

// Name of the converter programs in the program folder.
inline constexpr char16_t Bmp2PngProgram[] = u"bmp2png";
inline constexpr char16_t Base64Program[] = u"base64";

// What the two converters made of the card strip, checked.
struct ConvertedStrip
{
    QByteArray png;          // the bytes of the PNG file that bmp2png left
    QStringList base64Lines; // the lines of the Base64 text that base64 made of them
};

// Runs bmp2png of the program folder on the work bitmap at bitmapPath, which must leave the
// PNG at pngPath, then base64 on that PNG, which must leave its text at textPath; each run
// through platform.runProgram and waited for at most 5000 ms. What they leave is checked:
// a normal exit with code 0 within the bound, a PNG that loads as a picture of stripSize,
// and a text of Base64 lines (each not empty, together a padded encoding, of any line
// length) that decodes to exactly the PNG's bytes; what they made is then in converted.
// Fails at the first converter that fails, with a ConverterReason text naming it and what
// went wrong ("bmp2png ended with exit code 1"); base64 is not run after a failed bmp2png.
Outcome convertStrip(Platform &platform, const QString &bitmapPath, const QString &pngPath,
                     const QString &textPath, QSize stripSize, ConvertedStrip &converted);

// Why a converter failed, each text defined once: the converter's name, then what went
// wrong: a RunReason of its run, one of these, or what it left that is wrong.
namespace ConverterReason {

// "bmp2png <what>"
QString failed(const char16_t *converter, const QString &what);
// "left no picture: <why>"
QString leftNoPicture(const QString &why);
// "left a file that is not a PNG picture"
QString leftNotAPng();
// "left a picture of 40 x 9 pixels instead of 408 x 90"
QString leftOtherSize(QSize left, QSize wanted);
// "left no text: <why>"
QString leftNoText(const QString &why);
// "left a text that is not the Base64 encoding of the picture"
QString leftNotTheEncoding();

} // namespace ConverterReason
