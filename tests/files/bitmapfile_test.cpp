/*
 * Tests for saving and loading bitmaps. saveBitmap must write an uncompressed 24-bit BMP whose
 * size and header fields are checked byte by byte, write into an existing file named in another
 * case, and leave no file behind when it fails. loadBitmap must read a bitmap under any extension,
 * and must clear the caller's image and give a FileReason when it refuses. It must stay silent on
 * a malformed file and return at once for pipes, folders, unreadable or huge files, and for a file
 * swapped for a pipe. The helpers in the unnamed namespace build test pictures, read little-endian
 * header fields, and load while ignoring the outcome.
 */
#include "cards/cardstrip.h"
#include "cards/minicard.h"
#include "document/documentaide.h"
#include "files/bitmapfile.h"
#include "files/filereasons.h"

#include "normaluser.h"
#include "oddfiles.h"
#include "scriptedplatform.h"
#include "swappedpipe.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QtEndian>

namespace {

// The picture loaded from path; a null image when it fails.
QImage loaded(const QString &path)
{
    QImage image;
    static_cast<void>(loadBitmap(path, image));
    return image;
}

// Reads the unsigned 32-bit header field at a byte offset, since a BMP stores its numbers
// little-endian; the caller must keep offset + 4 within bytes.
quint32 field32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The 16-bit counterpart, used here for the bits-per-pixel field at offset 28.
quint16 field16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// A picture of the card strip's size (408 x 90) or the mini card's (320 x 65), with a
// pattern that no two columns or rows share.
QImage picture(QSize size = {408, 90}, QImage::Format format = QImage::Format_RGB32)
{
    // For example x = 300, y = 70 gives red 44, green 70 and blue 64 + 6 = 70, so columns 44 and
    // 300 share red but differ in blue.
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y, (x / 256) * 64 + y % 64));
    }
    return image;
}

} // namespace

TEST(BitmapFile, PicturesAreSavedAsTwentyFourBitBitmapsOfTheirExactSize)
{
    TempFolder folder;
    struct Case
    {
        QImage picture;
        const char *name;
        int width, height;
        qint64 bytes;
    };
    // A picture in another format, at the screen's resolution, is saved the same way.
    QImage argb = picture({320, 65}, QImage::Format_ARGB32);
    argb.setDotsPerMeterX(2835);
    argb.setDotsPerMeterY(2835);
    // Each size is a 54-byte header plus rows of width * 3 bytes, and 1224 and 960 are multiples
    // of four so no row is padded: 1224 * 90 + 54 = 110214 and 960 * 65 + 54 = 62454.
    const Case cases[] = {{picture({408, 90}), "prime.BMP", 408, 90, 110214},
                          {picture({320, 65}), "prime.CRD", 320, 65, 62454},
                          {argb, "argb.CRD", 320, 65, 62454}};
    for (const Case &c : cases) {
        const QString path = folder.path(QString::fromLatin1(c.name));
        const Outcome saved = saveBitmap(c.picture, path);
        ASSERT_TRUE(saved) << saved.reason().toStdString();
        const QByteArray bytes = TempFolder::read(path);
        ASSERT_EQ(bytes.size(), c.bytes) << c.name;
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        // Offset 2 holds the file size, which must match the bytes actually on disk.
        EXPECT_EQ(field32(bytes, 2), quint32(c.bytes));
        EXPECT_EQ(int(field32(bytes, 18)), c.width);
        EXPECT_EQ(int(field32(bytes, 22)), c.height);
        EXPECT_EQ(field16(bytes, 28), 24);
        // Both resolution fields hold 3780 whatever the picture carried, whether its default or
        // the 2835 set on argb.
        EXPECT_EQ(field32(bytes, 38), 3780u);
        EXPECT_EQ(field32(bytes, 42), 3780u);

        const QImage back = loaded(path);
        ASSERT_FALSE(back.isNull());
        // Converting both sides to RGB32 drops argb's alpha channel, which a 24-bit file cannot
        // keep.
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
                  c.picture.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(BitmapFile, SavingReplacesAFileWhoseNameDiffersOnlyInCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("prime.bmp"), "old");
    // Saving to prime.BMP must write into the existing prime.bmp rather than add a second file,
    // and the size afterwards shows that the new picture replaced "old".
    ASSERT_TRUE(bool(saveBitmap(picture(), folder.path(QStringLiteral("prime.BMP")))));
    const QStringList entries = QDir(folder.folder()).entryList(QDir::Files);
    EXPECT_EQ(entries, QStringList{QStringLiteral("prime.bmp")});
    EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("prime.bmp"))).size(), 110214);
}

TEST(BitmapFile, FailedSaveReportsWhyAndKeepsNothingHalfWritten)
{
    TempFolder folder;
    const QImage strip = picture();
    const Outcome noFolder = saveBitmap(strip, folder.path(QStringLiteral("missing/prime.BMP")));
    EXPECT_FALSE(noFolder);
    EXPECT_FALSE(noFolder.reason().isEmpty());

    const Outcome noPicture = saveBitmap(QImage(), folder.path(QStringLiteral("empty.BMP")));
    EXPECT_FALSE(noPicture);
    EXPECT_FALSE(noPicture.reason().isEmpty());
    // Neither failure may leave a partial or temporary file in the folder.
    EXPECT_TRUE(QDir(folder.folder()).entryList(QDir::Files).isEmpty());

    // A folder standing under the target name cannot be replaced by the picture.
    QDir(folder.folder()).mkdir(QStringLiteral("taken.BMP"));
    EXPECT_FALSE(bool(saveBitmap(strip, folder.path(QStringLiteral("taken.BMP")))));
}

TEST(BitmapFile, LoadingReadsABitmapUnderAnyExtensionAndRefusesWhatIsNotOneSayingWhy)
{
    TempFolder folder;
    const QImage mini = picture({320, 65});
    // Saved under a lower-case name and loaded under an upper-case one, so loading finds the file
    // in any case and reads it as a bitmap whatever its extension.
    ASSERT_TRUE(bool(saveBitmap(mini, folder.path(QStringLiteral("prime.crd")))));
    const QImage back = loaded(folder.path(QStringLiteral("prime.CRD")));
    EXPECT_EQ(back.size(), QSize(320, 65));

    const QByteArray whole = TempFolder::read(folder.path(QStringLiteral("prime.crd")));
    // A header claiming the largest sizes it can hold.
    QByteArray huge = whole;
    // Width at offset 18, height at 22 and bits per pixel at 28 are set to their largest values
    // while the file keeps its real length, so the pixels it claims cannot all be there.
    qToLittleEndian<qint32>(0x7FFFFFFF, huge.data() + 18);
    qToLittleEndian<qint32>(0x7FFFFFFF, huge.data() + 22);
    qToLittleEndian<quint16>(0xFFFF, huge.data() + 28);
    folder.write(QStringLiteral("text.bmp"), "this is not a picture\r\n");
    // 60 bytes keep the 54-byte header but only six bytes of pixels.
    folder.write(QStringLiteral("cut.bmp"), whole.left(60));
    folder.write(QStringLiteral("empty.bmp"), QByteArray());
    folder.write(QStringLiteral("huge.bmp"), huge);
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {folder.path(QStringLiteral("text.bmp")), FileReason::notAPicture()},
        {folder.path(QStringLiteral("cut.bmp")), FileReason::cutShort()},
        {folder.path(QStringLiteral("empty.bmp")), FileReason::notAPicture()},
        {folder.path(QStringLiteral("huge.bmp")), FileReason::cutShort()},
        {folder.path(QStringLiteral("missing.bmp")), FileReason::noSuchFile()},
        {folder.folder(), FileReason::folderHasThatName()},
        {QString(), FileReason::noFileName()},
    };
    for (const auto &c : cases) {
        // Starting from a non-null image shows that a refused load clears it.
        QImage image(1, 1, QImage::Format_RGB32);
        const Outcome load = loadBitmap(c.path, image);
        EXPECT_FALSE(load) << c.reason.toStdString();
        EXPECT_TRUE(image.isNull()) << c.reason.toStdString();
        EXPECT_EQ(load.reason(), c.reason);
    }
}

TEST(BitmapFile, LoadingAMalformedBitmapWarnsOfNothing)
{
    // Compressed pixels said to start past the end of the file: the reader seeks there.
    // bmp2png's failures are one line, and the tool's terminal stays quiet.
    QByteArray bitmap("BM");
    // Appends one little-endian 32-bit field to the bitmap being built.
    const auto add32 = [&bitmap](quint32 value) {
        bitmap.append(4, '\0');
        qToLittleEndian<quint32>(value, bitmap.data() + bitmap.size() - 4);
    };
    add32(0);
    add32(0);
    add32(500); // where the pixels start
    // 1 | 4 << 16 packs the 16-bit plane count 1 and the 16-bit bit count 4 into one 32-bit field.
    for (const quint32 field : {40, 8, 4, 1 | 4 << 16, 2, 0, 3780, 3780, 0, 0})
        add32(field); // a 4-bit run-length encoded picture of 8 x 4
    // A 16-entry palette of four bytes each (64) and 20 more bytes, so the file ends at 138 bytes,
    // well before offset 500.
    bitmap.append(64 + 20, '\0');
    TempFolder folder;
    const QString path = folder.write(QStringLiteral("rle.bmp"), bitmap);

    // Static so that the capture-free lambda below, which must convert to a plain function
    // pointer, can reach it; it is cleared because a static outlives each run of the test.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings.append(text); });
    static_cast<void>(loaded(path));
    // The previous handler is restored before the check, so the test's own output goes through it
    // again.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST(BitmapFile, LoadingRefusesAPipeFolderUnreadableOrHugeFileAtOnce)
{
    NormalUser::alsoRunInChild();
    TempFolder folder;
    for (const OddFile &file : oddFiles(folder, QStringLiteral("prime.CRD"))) {
        QImage image(1, 1, QImage::Format_RGB32);
        // Each odd file is loaded inside returnsAtOnce, and the image, made non-null beforehand,
        // must come back null.
        EXPECT_TRUE(returnsAtOnce(file.path, [&] { image = loaded(file.path); })) << file.kind;
        EXPECT_TRUE(image.isNull()) << file.kind;
    }
}

TEST(BitmapFile, LoadingAFileSwappedForAPipeNeverWaits)
{
    TempFolder folder;
    const QString saved = folder.path(QStringLiteral("saved.CRD"));
    ASSERT_TRUE(bool(saveBitmap(picture({320, 65}), saved)));
    // The swapped name is read again and again; a load counts as a read of the file only when it
    // yields a picture, and reads of both outcomes must happen without any wait.
    const SwapOutcome outcome =
        readWhileSwappedWithAPipe(folder, QStringLiteral("prime.CRD"), TempFolder::read(saved),
                                  [](const QString &path) { return !loaded(path).isNull(); });
    EXPECT_TRUE(outcome.atOnce);
    EXPECT_GT(outcome.readsOfFile, 0);
    EXPECT_GT(outcome.readsRefused, 0);
}
