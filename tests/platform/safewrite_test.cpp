/*
 * Checks that SafeWrite replaces a file only once all the new bytes are written. writeFile takes
 * the bytes, and write takes a fill callback that is given a QIODevice; both report a reason
 * through the error string. Each test ends by listing the folder, to show that no temporary file
 * stays beside the target. This holds whether the write succeeded, was cut short by a file-size
 * limit, was refused by the callback, or could not start.
 */
#include "platform/safewrite.h"

#include "filesizelimit.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <unistd.h>

namespace {

// Byte cap for the full-disk cases; each case writes past it.
constexpr rlim_t Limit = 1000;

// The names in folder, so that a temporary file left behind shows.
QStringList entries(const TempFolder &folder)
{
    // Hidden names are listed too, so a dot-named temporary file left behind would fail the
    // comparison.
    return QDir(folder.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(SafeWrite, ReplacesTheFileWithTheBytesWritten)
{
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("out.hlp"), "previous");
    QString error;
    ASSERT_TRUE(SafeWrite::writeFile(file, QByteArray(5000, 'x'), &error)) << error.toStdString();
    EXPECT_EQ(TempFolder::read(file), QByteArray(5000, 'x'));
    // An empty array still replaces the 5000 bytes, so an empty result is written and not skipped.
    ASSERT_TRUE(SafeWrite::writeFile(file, QByteArray(), &error));
    EXPECT_EQ(TempFolder::read(file), QByteArray());
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("out.hlp")});
}

TEST(SafeWrite, FullDiskKeepsThePreviousFileAndGivesTheReason)
{
    // A write refused part way (the last bytes before the limit are taken), a writer that
    // checks nothing, and one whose only write is cut short: each is a failure.
    struct Case
    {
        const char *name;
        std::function<bool(QIODevice &)> fill;
    };
    const QByteArray big(3000, 'x');
    const Case cases[] = {
        {"checked write", [&big](QIODevice &d) { return d.write(big) == big.size(); }},
        {"unchecked writes",
         [&big](QIODevice &d) {
             // Each 600-byte write fits alone, but together they pass the 1000-byte cap while the
             // fill still returns true, so the failure has to be found from the device itself.
             d.write(big.first(600));
             d.write(big.first(600));
             d.write("end");
             return true;
         }},
        {"last write cut short",
         [&big](QIODevice &d) {
             // A single write of Limit + 10 = 1010 bytes, whose short count the fill ignores.
             d.write(big.first(Limit + 10));
             return true;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString file = folder.write(QStringLiteral("out.BMP"), "previous");
        QString error;
        bool written = false;
        {
            // The limit object lives only in this block, so the read-back and the folder's removal
            // happen outside it.
            FileSizeLimit limit(Limit);
            written = SafeWrite::write(file, c.fill, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error.toStdString(), "File too large");
        EXPECT_EQ(TempFolder::read(file), "previous");
        EXPECT_EQ(entries(folder), QStringList{QStringLiteral("out.BMP")});
    }
}

TEST(SafeWrite, FailedFillKeepsThePreviousFile)
{
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("out.crd"), "previous");
    QString error;
    EXPECT_FALSE(SafeWrite::write(
        file,
        [](QIODevice &d) {
            d.write("half");
            return false;
        },
        &error));
    // A fill that returns false must still yield a reason, though the callback set none.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TempFolder::read(file), "previous");
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("out.crd")});
}

TEST(SafeWrite, NameWithNoRoomForTheTemporaryFileGivesTheSystemReason)
{
    // The temporary file beside a 252-character name would have a name too long; this fails
    // for root as well.
    TempFolder folder;
    const QString file = folder.write(QString(252, QLatin1Char('p')), "previous");
    QString error;
    EXPECT_FALSE(SafeWrite::writeFile(file, "new", &error));
    EXPECT_EQ(error.toStdString(), "File name too long");
    EXPECT_EQ(TempFolder::read(file), "previous");
    EXPECT_EQ(entries(folder).size(), 1);
}

TEST(SafeWrite, ReadOnlyFolderGivesTheSystemReason)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("Sorbane.ini"), "previous");
    // The owner may read and enter the folder but cannot create the temporary file in it.
    QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    EXPECT_FALSE(SafeWrite::writeFile(file, "new", &error));
    // Write access is given back before the checks, so the folder can be removed after the test.
    QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(error.toStdString(), "Permission denied");
    EXPECT_EQ(TempFolder::read(file), "previous");
}
