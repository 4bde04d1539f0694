/*
 * Writes pictures to bitmap files through the atomic write and reads them back. Loading opens the
 * file once and reads its first 34 bytes to check from the header that every uncompressed pixel
 * row is there. It then rewinds and lets the image reader decode from the content, so the
 * extension plays no part.
 */
#include "files/bitmapfile.h"

#include "files/filereasons.h"
#include "files/inputfile.h"
#include "files/safewrite.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace {

// False for a bitmap file whose uncompressed pixel rows stop before its header says they
// end; the reader would otherwise fill the missing rows with anything. Files that are not
// uncompressed Windows bitmaps pass.
bool pixelRowsComplete(const QByteArray &header, qint64 fileSize)
{
    // Fewer than 34 bytes, or no BM mark, is left for the reader to judge.
    if (header.size() < 34 || !header.startsWith("BM"))
        return true;
    const auto u32 = [&header](int at) {
        return qFromLittleEndian<quint32>(header.constData() + at);
    };
    const auto i32 = [&header](int at) {
        return qFromLittleEndian<qint32>(header.constData() + at);
    };
    const quint32 infoSize = u32(14);
    const quint32 compression = u32(30);
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    // Info headers shorter than 40 bytes and compressed formats are not checked here.
    if (infoSize < 40 || (compression != Uncompressed && compression != BitFields))
        return true;
    const qint64 width = i32(18);
    // A negative height marks rows stored top down; only the row count matters here.
    const qint64 height = qAbs(qint64(i32(22)));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(header.constData() + 28);
    // Rows are padded to four bytes: 100 pixels at 24 bits give (2400 + 31) / 32 * 4 = 300 bytes.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (rowBytes <= 0)
        return true;
    // Divided rather than multiplied: the header's sizes may be anything.
    const qint64 pixelBytes = fileSize - qint64(u32(10));
    // The bytes after the pixel data offset must hold height full rows: 50 rows of 300 bytes need
    // 15000.
    return pixelBytes >= 0 && pixelBytes / rowBytes >= height;
}

} // namespace

Outcome saveBitmap(const QImage &image, const QString &path)
{
    if (image.isNull())
        return Outcome::failed(FileReason::noPictureToSave());
    // Converted only when the format differs, so the writer always gets RGB32.
    QImage picture = image.format() == QImage::Format_RGB32
                         ? image
                         : image.convertToFormat(QImage::Format_RGB32);
    picture.setDotsPerMeterX(BitmapDotsPerMetre);
    picture.setDotsPerMeterY(BitmapDotsPerMetre);
    return SafeWrite::write(path, [&picture](QIODevice &device) {
        QImageWriter writer(&device, "bmp");
        return writer.write(picture);
    });
}

Outcome loadBitmap(const QString &path, QImage &image)
{
    // Cleared first so that every failure returns with a null image.
    image = QImage();
    QFile file;
    if (Outcome opened = InputFile::open(path, file); !opened)
        return opened;
    const QByteArray header = file.read(34);
    // Rewinds after reading the header so that the reader decodes from the first byte.
    if (!file.seek(0))
        return Outcome::failed(file.errorString());
    if (!pixelRowsComplete(header, file.size()))
        return Outcome::failed(FileReason::cutShort());
    QImageReader reader(&file);
    image = reader.read();
    if (image.isNull())
        return Outcome::failed(FileReason::notAPicture());
    return Outcome::done();
}
