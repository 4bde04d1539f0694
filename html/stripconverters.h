#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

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
// length) that decodes to exactly the PNG's bytes. Returns std::nullopt at the first
// converter that fails, with *failure (when given) naming it and what went wrong
// ("bmp2png ended with exit code 1"); base64 is not run after a failed bmp2png.
std::optional<ConvertedStrip> convertStrip(Platform &platform, const QString &bitmapPath,
                                           const QString &pngPath, const QString &textPath,
                                           QSize stripSize, QString *failure = nullptr);
