#pragma once

#include "files/outcome.h"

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

// Runs bmp2png of the program folder on bitmapPath, which must leave the PNG at pngPath,
// then base64 on that PNG, which must leave its text at textPath: each through
// platform.runProgram, bound to 5000 ms, and each must exit normally with code 0. The PNG
// must load as a picture of stripSize, the text be Base64 lines (none empty, of any length,
// a padded encoding) of exactly its bytes; converted then holds both. Fails at the first
// converter that fails, with a ConverterReason naming it ("bmp2png ended with exit code 1").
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
