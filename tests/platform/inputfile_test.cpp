/*
 * Checks InputFile::check, InputFile::readAll and TextFileReader::open on paths that are not
 * regular files, and the MaxBytes size bound that check applies.
 */
#include "platform/inputfile.h"
#include "platform/textfile.h"

#include "oddfiles.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(InputFile, RefusesAtOnceWhatIsNotARegularFileOfAHoldableSize)
{
    TempFolder folder;
    const std::vector<OddFile> odd = oddFiles(folder, QStringLiteral("prime.hlp"));
    ASSERT_GE(odd.size(), 2u);
    for (const OddFile &file : odd) {
        bool checked = true, read = true, opened = true;
        QByteArray bytes = "stale";
        QString error;
        EXPECT_TRUE(returnsAtOnce(file.path, [&] {
            checked = InputFile::check(file.path);
            read = InputFile::readAll(file.path, bytes, &error);
            TextFileReader reader;
            opened = reader.open(file.path);
        })) << file.kind;
        // Read permission is left to the open.
        EXPECT_EQ(checked, file.kind == std::string_view("unreadable")) << file.kind;
        // readAll and open refuse every kind, unreadable included.
        EXPECT_FALSE(read || opened) << file.kind;
        // readAll empties the stale buffer even when it fails.
        EXPECT_TRUE(bytes.isEmpty()) << file.kind;
        EXPECT_FALSE(error.isEmpty()) << file.kind;
    }
}

TEST(InputFile, TakesFilesUpToTheBoundAndRefusesOneByteMore)
{
    TempFolder folder;
    const QString atBound = folder.path(QStringLiteral("at.hlp"));
    const QString past = folder.path(QStringLiteral("past.hlp"));
    // Sparse files reach the bound without writing 256 MiB of data; the test is skipped where they
    // cannot be made.
    if (!makeSparseFile(atBound, InputFile::MaxBytes) ||
        !makeSparseFile(past, InputFile::MaxBytes + 1))
        GTEST_SKIP() << "the file system stores no sparse file";
    EXPECT_TRUE(InputFile::check(atBound));
    QString error;
    // Exactly MaxBytes passes, and one byte more fails with the error below.
    EXPECT_FALSE(InputFile::check(past, &error));
    EXPECT_EQ(error, QStringLiteral("larger than 256 MiB"));
}
