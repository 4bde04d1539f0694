/*
 * Tests the bmp2png and base64 converters by starting each as a child process and checking its
 * exit code, its standard error and the files left in a TempFolder. Every test goes through run,
 * which starts the program from HLP_PROGRAM_FOLDER through NormalUser::program and can set a
 * file-size limit first. expectOneLineFailure holds the failure contract that most tests share.
 * picture() builds one fixed image that serves both as the input bitmap and as the expected PNG
 * content.
 */
#include "files/filereasons.h"
#include "filesizelimit.h"
#include "normaluser.h"
#include "oddfiles.h"
#include "tempfolder.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// What a run leaves behind: the exit code, and everything the program wrote to standard error.
struct ProgramRun
{
    // Holds -1 unless the program exited normally, so a run killed by a signal can never pass a
    // check for code 0 or 1.
    int exitCode = -1;
    QByteArray errors;
};

// Runs a converter as the export does; with a file-size limit, under that limit and with
// the signal of a write past it at its default handling, as a user's shell starts it.
ProgramRun run(const QString &program, const QStringList &arguments,
               std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    // The limit must be set on the QProcess before start so that it applies to the child.
    QProcess process;
    if (fileSizeLimit)
        limitFileSizeOfChild(process, *fileSizeLimit);
    process.start(NormalUser::program(QStringLiteral(HLP_PROGRAM_FOLDER "/") + program), arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    // Only a normal exit passes its code through; a crash or kill becomes -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError()};
}

// A failure exits with code 1 (-1 is a program killed by a signal) and one line naming the
// program.
void expectOneLineFailure(const ProgramRun &result, const char *program)
{
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.startsWith(QByteArray(program) + ": ")) << result.errors.data();
    // Exactly one newline in the whole of standard error, so a second message, for example from an
    // image library, fails the check.
    EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.data();
}

QImage picture()
{
    // The width of 408 runs past 256, so the red and blue channels wrap: x = 300 gives red 44 and
    // blue 211.
    QImage image(408, 90, QImage::Format_RGB32);
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 408; ++x)
            image.setPixel(x, y, qRgb(x % 256, y, 255 - x % 256));
    }
    return image;
}

} // namespace

TEST(Bmp2Png, WritesThePngBesideTheBitmap)
{
    TempFolder temp;
    // The quotes and spaces check that the name reaches the program intact as one argument.
    const QString bitmap = temp.path(u"my 'card' \"x\"_HTM.BMP"_s);
    ASSERT_TRUE(picture().save(bitmap, "BMP"));
    // A PNG already on disk must be replaced, not kept.
    temp.write(u"my 'card' \"x\"_HTM.png"_s, "older");
    const ProgramRun result = run(u"bmp2png"_s, {bitmap});
    EXPECT_EQ(result.exitCode, 0) << result.errors.data();
    const QImage png(temp.path(u"my 'card' \"x\"_HTM.png"_s), "PNG");
    // The loaded PNG may come back in another pixel format, so it is converted back to RGB32
    // before the pixels are compared.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), picture());
}

TEST(Bmp2Png, RejectsBadArgumentsAndInputs)
{
    TempFolder temp;
    const QString text = temp.write(u"notes.BMP"_s, "not a picture");
    const QString bitmap = temp.path(u"card.BMP"_s);
    ASSERT_TRUE(picture().save(bitmap, "BMP"));
    // The cases are no argument, two arguments, an empty argument, a missing file, text that is
    // not a picture and a folder.
    expectOneLineFailure(run(u"bmp2png"_s, {}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {bitmap, bitmap}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {u""_s}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {temp.path(u"missing.BMP"_s)}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {text}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {temp.folder()}), "bmp2png");
    // A rejected input must not leave a PNG behind.
    EXPECT_FALSE(QFile::exists(temp.path(u"notes.png"_s)));
}

TEST(Bmp2Png, NamesThePngByReplacingTheExtensionOnly)
{
    TempFolder temp;
    const QString bitmap = temp.path(u"calc.old_HTM.BMP"_s);
    ASSERT_TRUE(picture().save(bitmap, "BMP"));
    const ProgramRun result = run(u"bmp2png"_s, {bitmap});
    EXPECT_EQ(result.exitCode, 0) << result.errors.data();
    // Only the last extension is replaced, so the ".old" in the middle of the name survives.
    EXPECT_TRUE(QFile::exists(temp.path(u"calc.old_HTM.png"_s)));
    EXPECT_FALSE(QFile::exists(temp.path(u"calc.png"_s)));
}

TEST(Bmp2Png, RefusesCutShortOrMalformedBitmapsAndKeepsTheOlderPng)
{
    TempFolder temp;
    const QString whole = temp.path(u"whole.BMP"_s);
    ASSERT_TRUE(picture().save(whole, "BMP"));
    const QByteArray bytes = TempFolder::read(whole);
    // A 54-byte header, then 90 rows of 408 × 3 = 1224 bytes; 1224 is a multiple of 4, so rows
    // carry no padding and the size is 110214.
    ASSERT_EQ(bytes.size(), 54 + 408 * 3 * 90);

    QByteArray tallerThanItsRows = bytes;
    // Offset 22 holds the height: the header claims 900 rows while the file holds only 90.
    qToLittleEndian<qint32>(900, tallerThanItsRows.data() + 22);
    QByteArray hugeSizes = bytes;
    // Offset 18 holds the width; with offset 22 as well, both sizes become 0x7FFFFFFF, far beyond
    // the bytes the file holds.
    qToLittleEndian<qint32>(0x7FFFFFFF, hugeSizes.data() + 18);
    qToLittleEndian<qint32>(0x7FFFFFFF, hugeSizes.data() + 22);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"half rows", bytes.left(54 + 408 * 3 * 45)},
        {"one byte short", bytes.chopped(1)},
        {"header only", bytes.left(54)},
        {"header cut short", bytes.left(30)},
        {"taller than its rows", tallerThanItsRows},
        {"huge sizes", hugeSizes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString bitmap = temp.write(u"card_HTM.BMP"_s, c.bytes);
        temp.write(u"card_HTM.png"_s, "older");
        expectOneLineFailure(run(u"bmp2png"_s, {bitmap}), "bmp2png");
        // Whatever the failure, the earlier PNG must be left byte for byte.
        EXPECT_EQ(TempFolder::read(temp.path(u"card_HTM.png"_s)), "older");
    }
}

TEST(Base64, WritesTheEncodingInLinesOfSeventySix)
{
    TempFolder temp;
    QByteArray bytes(1000, Qt::Uninitialized);
    // The fixed seed makes the 1000 bytes the same on every run.
    QRandomGenerator generator(7);
    for (char &b : bytes)
        b = static_cast<char>(generator.bounded(256));
    const QString input = temp.write(u"in put.png"_s, bytes);
    const QString output = temp.write(u"out \"put\".txt"_s, "older");
    const ProgramRun result = run(u"base64"_s, {input, output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.data();

    const QByteArray text = TempFolder::read(output);
    // Even the last line ends in CR LF.
    ASSERT_TRUE(text.endsWith("\r\n"));
    // 1000 bytes encode to 1336 characters, which is 17 full lines of 76 (1292 characters) and a
    // last line of 44; only the last line may be shorter.
    const QList<QByteArray> lines = text.chopped(2).split('\n');
    QByteArray joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            ASSERT_TRUE(line.endsWith('\r'));
            line.chop(1);
            EXPECT_EQ(line.size(), 76);
        }
        joined += line;
    }
    EXPECT_EQ(joined, bytes.toBase64());
    EXPECT_EQ(QByteArray::fromBase64(joined), bytes);
}

TEST(Base64, EmptyInputGivesAnEmptyText)
{
    TempFolder temp;
    const QString input = temp.write(u"empty.png"_s, QByteArray());
    const ProgramRun result = run(u"base64"_s, {input, temp.path(u"out.txt"_s)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(QFile::exists(temp.path(u"out.txt"_s)));
    // Empty input still creates the output file, with no line and no CR LF.
    EXPECT_TRUE(TempFolder::read(temp.path(u"out.txt"_s)).isEmpty());
}

TEST(Base64, RejectsBadArgumentsAndInputs)
{
    TempFolder temp;
    const QString input = temp.write(u"in.png"_s, "abc");
    const QString output = temp.path(u"out.txt"_s);
    expectOneLineFailure(run(u"base64"_s, {}), "base64");
    expectOneLineFailure(run(u"base64"_s, {input}), "base64");
    // The cases are no argument, one argument, three arguments, an empty output, a missing input,
    // a folder as input and an output inside a folder that does not exist.
    expectOneLineFailure(run(u"base64"_s, {input, output, output}), "base64");
    expectOneLineFailure(run(u"base64"_s, {input, u""_s}), "base64");
    expectOneLineFailure(run(u"base64"_s, {temp.path(u"missing.png"_s), output}), "base64");
    expectOneLineFailure(run(u"base64"_s, {temp.folder(), output}), "base64");
    expectOneLineFailure(run(u"base64"_s, {input, temp.path(u"no/such/out.txt"_s)}), "base64");
    // No case may create the output file.
    EXPECT_FALSE(QFile::exists(output));
}

TEST(Converters, FullDiskFailsWithTheReasonAndKeepsTheOutputAsItWas)
{
    // The converter runs under a file-size limit that its output passes, the signal of such a
    // write at its default handling: it is not killed, it fails with the reason.
    struct Case
    {
        const char *program;
        const char *output;
        QByteArray previous; // empty: no file there before
    };
    const Case cases[] = {
        {"bmp2png", "card_HTM.png", QByteArray()},
        {"bmp2png", "card_HTM.png", "previous picture"},
        {"base64", "card.txt", QByteArray()},
        {"base64", "card.txt", "previous text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.program) + " over " +
                     (c.previous.isEmpty() ? "nothing" : "a file"));
        TempFolder temp;
        const QString bitmap = temp.path(u"card_HTM.BMP"_s);
        ASSERT_TRUE(picture().save(bitmap, "BMP"));
        const QString output = temp.path(QString::fromLatin1(c.output));
        if (!c.previous.isEmpty())
            temp.write(QString::fromLatin1(c.output), c.previous);
        const QStringList arguments =
            QByteArray(c.program) == "bmp2png" ? QStringList{bitmap} : QStringList{bitmap, output};
        // A limit of 100 bytes is well below both the encoded PNG and the roughly 147 KB of Base64
        // text, so every case writes past it.
        const ProgramRun result = run(QString::fromLatin1(c.program), arguments, 100);
        expectOneLineFailure(result, c.program);
        // The message must name the output path and give the system reason "File too large".
        EXPECT_TRUE(result.errors.contains(output.toLocal8Bit())) << result.errors.data();
        EXPECT_TRUE(result.errors.contains("File too large")) << result.errors.data();
        EXPECT_EQ(QFile::exists(output), !c.previous.isEmpty());
        EXPECT_EQ(TempFolder::read(output), c.previous);
        // Hidden files are counted too, so a temporary file left by the atomic write is noticed:
        // only the bitmap, plus the earlier output if there was one, may remain.
        EXPECT_EQ(QDir(temp.folder()).entryList(QDir::Files | QDir::Hidden).size(),
                  c.previous.isEmpty() ? 1 : 2);
    }
}

TEST(Converters, RefuseAPipeFolderUnreadableOrHugeInputAtOnceSayingWhy)
{
    NormalUser::alsoRunInChild({QStringLiteral(HLP_PROGRAM_FOLDER "/base64"),
                                QStringLiteral(HLP_PROGRAM_FOLDER "/bmp2png")});
    // at() throws on a kind missing from this table, so each kind that oddFiles produces must have
    // its reason here.
    const std::map<std::string_view, QByteArray> reasons{
        {"pipe", FileReason::notRegularFile().toUtf8()},
        {"folder", FileReason::folderHasThatName().toUtf8()},
        {"unreadable", "Permission denied"},
        {"huge", FileReason::tooLarge().toUtf8()},
    };
    TempFolder temp;
    for (const OddFile &file : oddFiles(temp, u"in_HTM.BMP"_s)) {
        SCOPED_TRACE(file.kind);
        // The reason must end the message, right after its colon and before the single newline.
        const QByteArray reason = ": " + reasons.at(file.kind) + "\n";
        // The output goes in the odd file's own folder, so it can be checked there that nothing
        // was written.
        const QString text = file.folder + u"out.txt"_s;
        const ProgramRun encoded = run(u"base64"_s, {file.path, text});
        expectOneLineFailure(encoded, "base64");
        EXPECT_TRUE(encoded.errors.endsWith(reason)) << encoded.errors.data();
        EXPECT_FALSE(QFile::exists(text));
        const ProgramRun converted = run(u"bmp2png"_s, {file.path});
        expectOneLineFailure(converted, "bmp2png");
        EXPECT_TRUE(converted.errors.endsWith(reason)) << converted.errors.data();
        EXPECT_FALSE(QFile::exists(file.folder + u"in_HTM.png"_s));
    }
}
