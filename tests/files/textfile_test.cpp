/*
 * Tests line splitting by TextFileReader, its failures on open, and TextFileWriter's commit, which
 * must replace the target file only when the write succeeds. Reader cases write raw bytes into a
 * TempFolder and read them back through readAll, which opens the file and then calls readLine
 * until atEnd. Writer cases buffer text with writeLine and write, then commit it to a path and
 * check what is on disk afterwards.
 */
#include "files/textfile.h"

#include "normaluser.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

// A failed open is recorded as a test failure, but the lines are still collected. After a failed
// open atEnd is expected to be true, so none are collected.
QStringList readAll(const QString &path)
{
    TextFileReader reader;
    EXPECT_TRUE(reader.open(path));
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.readLine();
    return lines;
}

} // namespace

TEST(TextFileReader, SplitsAtCrLfAndLoneCrButNotAtLoneLf)
{
    struct Case
    {
        QByteArray bytes;
        QStringList lines;
    };
    // Only CR LF or a lone CR ends a line, and a last terminator adds no empty line: "a\r\n" gives
    // one line. In "a\r\r\nb" the lone CR ends "a" and the CR LF ends an empty line, giving three
    // lines. A NUL byte stays inside its line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {QByteArray("x\0y\r\n", 5), {QString::fromLatin1("x\0y", 3)}},
    };
    TempFolder dir;
    for (const Case &c : cases) {
        const QString path = dir.write(QStringLiteral("t.txt"), c.bytes);
        EXPECT_EQ(readAll(path), c.lines) << c.bytes.toStdString();
    }
}

TEST(TextFileReader, FailsOnMissingFilesAndFolders)
{
    TempFolder dir;
    TextFileReader reader;
    EXPECT_FALSE(reader.open(dir.path(QStringLiteral("missing.hlp"))));
    // A folder can be named but is not a file; open must return a false Outcome that still carries
    // a reason.
    const Outcome opened = reader.open(dir.folder());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(opened.reason().isEmpty());
}

TEST(TextFileWriter, WritesCrLfLinesAndReplacesAFileNamedInAnotherCase)
{
    TempFolder dir;
    const QString upper = dir.write(QStringLiteral("PRIME.HLP"), "old");
    TextFileWriter writer;
    writer.writeLine(u"caf\u00e9");
    writer.write(u"end");
    // The target is named in lower case while PRIME.HLP exists. Commit must write into that file
    // rather than create a second one. writeLine ends its text with CR LF, write adds no line end,
    // and é comes out as the single byte 0xE9.
    ASSERT_TRUE(writer.commit(dir.path(QStringLiteral("prime.hlp"))));
    EXPECT_EQ(TempFolder::read(upper), QByteArray("caf\xe9\r\nend"));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("prime.hlp"))));
}

TEST(TextFileWriter, AFailedWriteKeepsThePreviousFile)
{
    if (NormalUser::ranInChild())
        return; // root writes into read-only folders
    TempFolder dir;
    // A folder sits where the file should go, so commit cannot write there and must say why.
    QDir(dir.folder()).mkdir(QStringLiteral("sub.hlp"));
    TextFileWriter writer;
    writer.writeLine(u"x");
    const Outcome committed = writer.commit(dir.path(QStringLiteral("sub.hlp")));
    EXPECT_FALSE(committed);
    EXPECT_FALSE(committed.reason().isEmpty());

    QDir(dir.folder()).mkdir(QStringLiteral("ro"));
    const QString file = dir.write(QStringLiteral("ro/prime.hlp"), "previous");
    // With the owner's write bit removed from the folder the commit fails. The write bit is
    // restored before the content is read back.
    QFile::setPermissions(dir.path(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(writer.commit(file));
    QFile::setPermissions(dir.path(QStringLiteral("ro")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The failed commit must leave the earlier content in place.
    EXPECT_EQ(TempFolder::read(file), QByteArray("previous"));
}
