/*
 * Saves pictures as 32-bit Windows bitmaps through SafeWrite and loads them through InputFile. The
 * loader first refuses uncompressed bitmaps whose pixel rows are cut short, then lets Qt's reader
 * decode the bytes in memory.
 */
#include "platform/bitmapfile.h"

#include "platform/inputfile.h"
#include "platform/safewrite.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace {

// False for a bitmap file whose uncompressed pixel rows stop before its header says they
// end; the reader would otherwise fill the missing rows with anything. Files that are not
// uncompressed Windows bitmaps pass.
bool pixelRowsComplete(const QByteArray &file)
{
    // The header fields read below end at byte 34; a shorter file, or one without the BM mark, is
    // left to the reader to judge.
    if (file.size() < 34 || !file.startsWith("BM"))
        return true;
    const auto u32 = [&file](int at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    const auto i32 = [&file](int at) { return qFromLittleEndian<qint32>(file.constData() + at); };
    const quint32 infoSize = u32(14);
    const quint32 compression = u32(30);
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    // A header under 40 bytes lays its fields out differently, so none of the offsets below would
    // hold for it.
    if (infoSize < 40 || (compression != Uncompressed && compression != BitFields))
        return true;
    const qint64 width = i32(18);
    // A negative height marks rows stored top-down; the count of rows is the same either way.
    const qint64 height = qAbs(qint64(i32(22)));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(file.constData() + 28);
    // Each row is padded to whole 4-byte words: width 3 at 24 bits is 72 bits, so (72 + 31) / 32 *
    // 4 = 12 bytes.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (rowBytes <= 0)
        return true;
    // Divided rather than multiplied: the header's sizes may be anything.
    const qint64 pixelBytes = file.size() - qint64(u32(10));
    // Bytes 10 to 13 give where the pixels start. For a 1000-byte file with pixels at 54, 946 / 12
    // gives 78 whole rows, so a height of 80 fails.
    return pixelBytes >= 0 && pixelBytes / rowBytes >= height;
}

} // namespace

bool saveBitmap(const QImage &image, const QString &path, QString *error)
{
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("there is no picture to save");
        return false;
    }
    // The writer always gets one 32-bit format, whatever the source's format.
    QImage picture = image.format() == QImage::Format_RGB32
                         ? image
                         : image.convertToFormat(QImage::Format_RGB32);
    picture.setDotsPerMeterX(BitmapDotsPerMetre);
    picture.setDotsPerMeterY(BitmapDotsPerMetre);
    return SafeWrite::write(
        path,
        [&picture](QIODevice &device) {
            QImageWriter writer(&device, "bmp");
            return writer.write(picture);
        },
        error);
}

QImage loadBitmap(const QString &path, QString *error)
{
    QByteArray bytes;
    if (!InputFile::readAll(path, bytes, error))
        return QImage();
    if (!pixelRowsComplete(bytes)) {
        if (error)
            *error = QStringLiteral("cut short");
        return QImage();
    }
    // The bytes already read are decoded here without opening the file again, and with no format
    // given, so the reader tells the kind of picture from its content.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull() && error)
        *error = QStringLiteral("not a picture");
    return image;
}
