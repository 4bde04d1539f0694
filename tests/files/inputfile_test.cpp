/*
 * Tests the checks made before a file is read. InputFile::check, InputFile::readAll and
 * TextFileReader::open must each refuse a pipe, folder, unreadable or oversized file at once, with
 * a reason fitting its kind. A file of exactly InputFile::MaxBytes passes while one byte more is
 * refused, and a file swapped for a pipe is either read whole or refused, never waited on.
 */
#include "files/filereasons.h"
#include "files/inputfile.h"
#include "files/textfile.h"

#include "normaluser.h"
#include "oddfiles.h"
#include "swappedpipe.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

TEST(InputFile, RefusesAtOnceWhatIsNotARegularFileOfAHoldableSize)
{
    NormalUser::alsoRunInChild();
    TempFolder folder;
    const std::vector<OddFile> odd = oddFiles(folder, QStringLiteral("prime.hlp"));
    // At least two odd kinds must exist, so the loop checks more than one.
    ASSERT_GE(odd.size(), 2u);
    const std::map<std::string_view, QString> reasons{
        {"pipe", FileReason::notRegularFile()},
        {"folder", FileReason::folderHasThatName()},
        {"unreadable", QStringLiteral("Permission denied")},
        {"huge", FileReason::tooLarge()},
    };
    for (const OddFile &file : odd) {
        // Starting values of true and "stale" show that a refusal sets every flag false and
        // empties the output.
        bool checked = true, read = true, opened = true;
        QByteArray bytes = "stale";
        QString error;
        EXPECT_TRUE(returnsAtOnce(file.path, [&] {
            checked = bool(InputFile::check(file.path));
            const Outcome readAll = InputFile::readAll(file.path, bytes);
            read = bool(readAll);
            error = readAll.reason();
            TextFileReader reader;
            opened = bool(reader.open(file.path));
        })) << file.kind;
        EXPECT_FALSE(checked || read || opened) << file.kind;
        EXPECT_TRUE(bytes.isEmpty()) << file.kind;
        // at throws for a kind missing from the map, so every kind that oddFiles makes needs a
        // reason here.
        EXPECT_EQ(error, reasons.at(file.kind)) << file.kind;
    }
}

TEST(InputFile, TakesFilesUpToTheBoundAndRefusesOneByteMore)
{
    TempFolder folder;
    const QString atBound = folder.path(QStringLiteral("at.hlp"));
    const QString past = folder.path(QStringLiteral("past.hlp"));
    // Sparse files reach the bound without writing its bytes, and the test is skipped where they
    // cannot be made.
    if (!makeSparseFile(atBound, InputFile::MaxBytes) ||
        !makeSparseFile(past, InputFile::MaxBytes + 1))
        GTEST_SKIP() << "the file system stores no sparse file";
    EXPECT_TRUE(InputFile::check(atBound));
    const Outcome checked = InputFile::check(past);
    EXPECT_FALSE(checked);
    EXPECT_EQ(checked.reason(), FileReason::tooLarge());
    EXPECT_EQ(checked.reason(), QStringLiteral("larger than 256 MiB")); // the words the user reads
}

TEST(InputFile, AFileSwappedForAPipeIsReadOrRefusedButNeverWaitedOn)
{
    TempFolder folder;
    const QByteArray bytes = "Prime\r\n";
    const SwapOutcome outcome = readWhileSwappedWithAPipe(
        folder, QStringLiteral("prime.hlp"), bytes, [&](const QString &path) {
            QByteArray data;
            const Outcome read = InputFile::readAll(path, data);
            if (read) {
                // A successful read must return exactly the bytes written, never part of them.
                EXPECT_EQ(data, bytes);
                return true;
            }
            // Mostly "not a regular file"; under load the system may also see no file for an
            // instant while the name is replaced.
            EXPECT_FALSE(read.reason().isEmpty());
            return false;
        });
    EXPECT_TRUE(outcome.atOnce);
    EXPECT_GT(outcome.readsOfFile, 0);
    EXPECT_GT(outcome.readsRefused, 0);
}
