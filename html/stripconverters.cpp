#include "html/stripconverters.h"

#include "platform/inputfile.h"
#include "platform/platform.h"
#include "platform/textfile.h"

#include <QImage>

namespace {

constexpr int ConverterTimeoutMs = 5000;

std::optional<ConvertedStrip> fail(QString *failure, const char16_t *converter, const QString &what)
{
    if (failure)
        *failure = QString::fromUtf16(converter) + QLatin1Char(' ') + what;
    return std::nullopt;
}

// The bytes that lines of Base64 text encode, as an encoder writes them: lines that are
// not empty, whose characters together are a padded Base64 encoding (the alphabet, "="
// only at the end). std::nullopt for any other text.
std::optional<QByteArray> decodeBase64Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        if (line.isEmpty())
            return std::nullopt;
        text += line;
    }
    if (text.size() % 4 != 0)
        return std::nullopt;
    // A character beyond Latin-1 becomes "?", which is no Base64 either.
    auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

} // namespace

std::optional<ConvertedStrip> convertStrip(Platform &platform, const QString &bitmapPath,
                                           const QString &pngPath, const QString &textPath,
                                           QSize stripSize, QString *failure)
{
    const QString programs = platform.programFolder();
    QString reason;

    const bool bmp2pngRan = platform.runProgram(programs + QString::fromUtf16(Bmp2PngProgram),
                                                {bitmapPath}, ConverterTimeoutMs, &reason);
    platform.processEvents();
    if (!bmp2pngRan)
        return fail(failure, Bmp2PngProgram, reason);
    ConvertedStrip converted;
    if (!InputFile::readAll(pngPath, converted.png, &reason))
        return fail(failure, Bmp2PngProgram, QStringLiteral("left no picture: ") + reason);
    const QImage picture = QImage::fromData(converted.png, "PNG");
    if (picture.isNull())
        return fail(failure, Bmp2PngProgram,
                    QStringLiteral("left a file that is not a PNG picture"));
    if (picture.size() != stripSize)
        return fail(failure, Bmp2PngProgram,
                    QStringLiteral("left a picture of %1 x %2 pixels instead of %3 x %4")
                        .arg(picture.width())
                        .arg(picture.height())
                        .arg(stripSize.width())
                        .arg(stripSize.height()));

    const bool base64Ran = platform.runProgram(programs + QString::fromUtf16(Base64Program),
                                               {pngPath, textPath}, ConverterTimeoutMs, &reason);
    platform.processEvents();
    if (!base64Ran)
        return fail(failure, Base64Program, reason);
    TextFileReader reader;
    if (!reader.open(textPath))
        return fail(failure, Base64Program,
                    QStringLiteral("left no text: ") + reader.errorString());
    while (!reader.atEnd())
        converted.base64Lines.append(reader.readLine());
    if (decodeBase64Lines(converted.base64Lines) != converted.png)
        return fail(failure, Base64Program,
                    QStringLiteral("left a text that is not the Base64 encoding of the picture"));
    return converted;
}
