/*
 * Checks saveBitmap and loadBitmap on the card pictures that Image_BMP and Image_CRD draw from a
 * DocumentAide. The cases cover the saved file's size and BMP header fields, a round trip back to
 * the same pixels, replacing a file whose name differs only in case, reported failures, and
 * refusing, without waiting, anything that is not a readable bitmap. field32 and field16 read
 * little-endian header fields at a byte offset.
 */
#include "cards/bitmapfile.h"
#include "cards/cardstrip.h"
#include "cards/minicard.h"
#include "document/documentaide.h"

#include "oddfiles.h"
#include "scriptedplatform.h"
#include "swappedpipe.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QtEndian>

namespace {

// The offset plus four must lie within bytes; nothing here checks it.
quint32 field32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 field16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

DocumentAide &sampleDocument()
{
    // One static document is shared by all tests, and its title and captions are set again on each
    // call, so every test draws the same content.
    static DocumentAide doc;
    doc.setTitle(QStringLiteral("Prime"));
    doc.setCaption(0, QStringLiteral("Go"));
    doc.setCaption(7, QStringLiteral("Next"));
    return doc;
}

} // namespace

TEST(BitmapFile, CardsAreSavedAsTwentyFourBitBitmapsOfTheirExactSize)
{
    TempFolder folder;
    ScriptedPlatform platform;
    struct Case
    {
        QImage picture;
        const char *name;
        int width, height;
        qint64 bytes;
    };
    // 110214 is 54 header bytes plus 90 rows of 408 x 3 = 1224 bytes; 62454 is 54 plus 65 rows of
    // 960 bytes; both row lengths are already multiples of four, so no padding is added.
    const Case cases[] = {{Image_BMP(sampleDocument(), 1, platform), "prime.BMP", 408, 90, 110214},
                          {Image_CRD(sampleDocument(), 2, platform), "prime.CRD", 320, 65, 62454}};
    for (const Case &c : cases) {
        const QString path = folder.path(QString::fromLatin1(c.name));
        QString error;
        ASSERT_TRUE(saveBitmap(c.picture, path, &error)) << error.toStdString();
        const QByteArray bytes = TempFolder::read(path);
        ASSERT_EQ(bytes.size(), c.bytes) << c.name;
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        // Offset 2 holds the whole file size, 18 and 22 the width and height.
        EXPECT_EQ(field32(bytes, 2), quint32(c.bytes));
        EXPECT_EQ(int(field32(bytes, 18)), c.width);
        EXPECT_EQ(int(field32(bytes, 22)), c.height);
        // Offset 28 is the bits per pixel.
        EXPECT_EQ(field16(bytes, 28), 24);
        // 3780 pixels per metre in both directions, about 96 dots per inch.
        EXPECT_EQ(field32(bytes, 38), 3780u);
        EXPECT_EQ(field32(bytes, 42), 3780u);

        const QImage back = loadBitmap(path);
        ASSERT_FALSE(back.isNull());
        // The loaded pixels must equal the drawn picture exactly, so nothing is lost in 24 bits.
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), c.picture);
    }
}

TEST(BitmapFile, SavingReplacesAFileWhoseNameDiffersOnlyInCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("prime.bmp"), "old");
    ScriptedPlatform platform;
    ASSERT_TRUE(saveBitmap(Image_BMP(sampleDocument(), 2, platform),
                           folder.path(QStringLiteral("prime.BMP")), nullptr));
    const QStringList entries = QDir(folder.folder()).entryList(QDir::Files);
    // The save goes to the existing lower-case name rather than making a second file, and the
    // three old bytes are replaced by the whole bitmap.
    EXPECT_EQ(entries, QStringList{QStringLiteral("prime.bmp")});
    EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("prime.bmp"))).size(), 110214);
}

TEST(BitmapFile, FailedSaveReportsWhyAndKeepsNothingHalfWritten)
{
    TempFolder folder;
    QString error;
    ScriptedPlatform platform;
    const QImage strip = Image_BMP(sampleDocument(), 1, platform);
    EXPECT_FALSE(saveBitmap(strip, folder.path(QStringLiteral("missing/prime.BMP")), &error));
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    // A null image fails with a reason and must leave no empty file behind, which the next check
    // shows.
    EXPECT_FALSE(saveBitmap(QImage(), folder.path(QStringLiteral("empty.BMP")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(folder.folder()).entryList(QDir::Files).isEmpty());

    QDir(folder.folder()).mkdir(QStringLiteral("taken.BMP"));
    // A folder at the target name also refuses the save.
    EXPECT_FALSE(saveBitmap(strip, folder.path(QStringLiteral("taken.BMP")), nullptr));
}

TEST(BitmapFile, LoadingReadsABitmapUnderAnyExtensionAndRefusesWhatIsNotOne)
{
    TempFolder folder;
    ScriptedPlatform platform;
    const QImage mini = Image_CRD(sampleDocument(), 1, platform);
    ASSERT_TRUE(saveBitmap(mini, folder.path(QStringLiteral("prime.crd")), nullptr));
    const QImage back = loadBitmap(folder.path(QStringLiteral("prime.CRD")));
    EXPECT_EQ(back.size(), QSize(320, 65));

    folder.write(QStringLiteral("text.bmp"), "this is not a picture\r\n");
    // Only the first 60 bytes are kept: past the 54-byte header, short of the pixel rows.
    folder.write(QStringLiteral("cut.bmp"),
                 TempFolder::read(folder.path(QStringLiteral("prime.crd"))).left(60));
    folder.write(QStringLiteral("empty.bmp"), QByteArray());
    for (const char *name : {"text.bmp", "cut.bmp", "empty.bmp", "missing.bmp"})
        EXPECT_TRUE(loadBitmap(folder.path(QString::fromLatin1(name))).isNull()) << name;
    // A folder and an empty path both load as a null image.
    EXPECT_TRUE(loadBitmap(folder.folder()).isNull());
    EXPECT_TRUE(loadBitmap(QString()).isNull());

    // A header claiming the largest sizes it can hold.
    QByteArray huge = TempFolder::read(folder.path(QStringLiteral("prime.crd")));
    // The largest signed 32-bit width and height and 65535 bits per pixel; such a header must load
    // as a null image.
    qToLittleEndian<qint32>(0x7FFFFFFF, huge.data() + 18);
    qToLittleEndian<qint32>(0x7FFFFFFF, huge.data() + 22);
    qToLittleEndian<quint16>(0xFFFF, huge.data() + 28);
    folder.write(QStringLiteral("huge.bmp"), huge);
    EXPECT_TRUE(loadBitmap(folder.path(QStringLiteral("huge.bmp"))).isNull());
}

TEST(BitmapFile, LoadingRefusesAPipeFolderUnreadableOrHugeFileAtOnce)
{
    TempFolder folder;
    for (const OddFile &file : oddFiles(folder, QStringLiteral("prime.CRD"))) {
        QImage image(1, 1, QImage::Format_RGB32);
        EXPECT_TRUE(returnsAtOnce(file.path, [&] { image = loadBitmap(file.path); })) << file.kind;
        EXPECT_TRUE(image.isNull()) << file.kind;
    }
}

TEST(BitmapFile, LoadingAFileSwappedForAPipeNeverWaits)
{
    TempFolder folder;
    ScriptedPlatform platform;
    const QString saved = folder.path(QStringLiteral("saved.CRD"));
    ASSERT_TRUE(saveBitmap(Image_CRD(sampleDocument(), 1, platform), saved, nullptr));
    // prime.CRD alternates between the saved bitmap and a pipe: every load must finish at once,
    // with some reading the file and some refused.
    const SwapOutcome outcome =
        readWhileSwappedWithAPipe(folder, QStringLiteral("prime.CRD"), TempFolder::read(saved),
                                  [](const QString &path) { return !loadBitmap(path).isNull(); });
    EXPECT_TRUE(outcome.atOnce);
    EXPECT_GT(outcome.readsOfFile, 0);
    EXPECT_GT(outcome.readsRefused, 0);
}
