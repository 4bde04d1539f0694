/*
 * Runs two external converters in turn on the card strip and checks what each leaves. bmp2png must
 * produce, at pngPath, a PNG of the strip's size. base64 must then leave text at textPath that
 * decodes to exactly those PNG bytes. Each run has its own timeout and is followed by
 * processEvents, and the first failure returns a reason prefixed with the converter's name.
 */
#include "html/stripconverters.h"

#include "files/inputfile.h"
#include "files/textfile.h"
#include "platform/platform.h"

#include <QImage>

#include <optional>

namespace {

// The timeout applies to each converter on its own, so together the two runs may take up to 10
// seconds.
constexpr int ConverterTimeoutMs = 5000;

Outcome fail(const char16_t *converter, const QString &what)
{
    return Outcome::failed(ConverterReason::failed(converter, what));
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
    // A padded encoding always has a multiple of 4 characters: 5 bytes encode to 8 characters
    // ending in "=", and a text of 7 characters is refused here.
    if (text.size() % 4 != 0)
        return std::nullopt;
    // A character beyond Latin-1 becomes "?", which is no Base64 either.
    auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // With AbortOnBase64DecodingErrors, a character outside the alphabet or a misplaced "=" yields
    // an error instead of being skipped.
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

} // namespace

namespace ConverterReason {

QString failed(const char16_t *converter, const QString &what)
{
    return QString::fromUtf16(converter) + QLatin1Char(' ') + what;
}

QString leftNoPicture(const QString &why)
{
    return QStringLiteral("left no picture: ") + why;
}

QString leftNotAPng()
{
    return QStringLiteral("left a file that is not a PNG picture");
}

QString leftOtherSize(QSize left, QSize wanted)
{
    return QStringLiteral("left a picture of %1 x %2 pixels instead of %3 x %4")
        .arg(left.width())
        .arg(left.height())
        .arg(wanted.width())
        .arg(wanted.height());
}

QString leftNoText(const QString &why)
{
    return QStringLiteral("left no text: ") + why;
}

QString leftNotTheEncoding()
{
    return QStringLiteral("left a text that is not the Base64 encoding of the picture");
}

} // namespace ConverterReason

Outcome convertStrip(Platform &platform, const QString &bitmapPath, const QString &pngPath,
                     const QString &textPath, QSize stripSize, ConvertedStrip &converted)
{
    // Reset first, so whatever converted holds comes only from this call.
    converted = ConvertedStrip();
    const QString programs = platform.programFolder();

    const Outcome bmp2pngRan = platform.runProgram(programs + QString::fromUtf16(Bmp2PngProgram),
                                                   {bitmapPath}, ConverterTimeoutMs);
    platform.processEvents();
    if (!bmp2pngRan)
        return fail(Bmp2PngProgram, bmp2pngRan.reason());
    if (Outcome read = InputFile::readAll(pngPath, converted.png); !read)
        return fail(Bmp2PngProgram, ConverterReason::leftNoPicture(read.reason()));
    // The picture is decoded from the bytes already read, so the later Base64 check compares
    // against the very bytes that are kept.
    const QImage picture = QImage::fromData(converted.png, "PNG");
    if (picture.isNull())
        return fail(Bmp2PngProgram, ConverterReason::leftNotAPng());
    // The size check rejects a valid PNG that is not this strip.
    if (picture.size() != stripSize)
        return fail(Bmp2PngProgram, ConverterReason::leftOtherSize(picture.size(), stripSize));

    const Outcome base64Ran = platform.runProgram(programs + QString::fromUtf16(Base64Program),
                                                  {pngPath, textPath}, ConverterTimeoutMs);
    platform.processEvents();
    if (!base64Ran)
        return fail(Base64Program, base64Ran.reason());
    TextFileReader reader;
    if (Outcome read = reader.open(textPath); !read)
        return fail(Base64Program, ConverterReason::leftNoText(read.reason()));
    // The lines are kept as read, because the page embeds them one per line.
    while (!reader.atEnd())
        converted.base64Lines.append(reader.readLine());
    // An empty optional never equals a byte array, so text that does not decode fails here too.
    if (decodeBase64Lines(converted.base64Lines) != converted.png)
        return fail(Base64Program, ConverterReason::leftNotTheEncoding());
    return Outcome::done();
}
