#include "oddfiles.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProgramRun
{
    int exitCode = -1;
    QByteArray errors;
};

ProgramRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(HLP_PROGRAM_FOLDER "/") + program, arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError()};
}

// A failure exits non-zero with one line naming the program.
void expectOneLineFailure(const ProgramRun &result, const char *program)
{
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.errors.startsWith(QByteArray(program) + ": ")) << result.errors.data();
    EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.data();
}

QImage picture()
{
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
    const QString bitmap = temp.path(u"my 'card' \"x\"_HTM.BMP"_s);
    ASSERT_TRUE(picture().save(bitmap, "BMP"));
    temp.write(u"my 'card' \"x\"_HTM.png"_s, "older");
    const ProgramRun result = run(u"bmp2png"_s, {bitmap});
    EXPECT_EQ(result.exitCode, 0) << result.errors.data();
    const QImage png(temp.path(u"my 'card' \"x\"_HTM.png"_s), "PNG");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), picture());
}

TEST(Bmp2Png, RejectsBadArgumentsAndInputs)
{
    TempFolder temp;
    const QString text = temp.write(u"notes.BMP"_s, "not a picture");
    const QString bitmap = temp.path(u"card.BMP"_s);
    ASSERT_TRUE(picture().save(bitmap, "BMP"));
    expectOneLineFailure(run(u"bmp2png"_s, {}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {bitmap, bitmap}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {u""_s}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {temp.path(u"missing.BMP"_s)}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {text}), "bmp2png");
    expectOneLineFailure(run(u"bmp2png"_s, {temp.folder()}), "bmp2png");
    EXPECT_FALSE(QFile::exists(temp.path(u"notes.png"_s)));
}

TEST(Base64, WritesTheEncodingInLinesOfSeventySix)
{
    TempFolder temp;
    QByteArray bytes(1000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &b : bytes)
        b = static_cast<char>(generator.bounded(256));
    const QString input = temp.write(u"in put.png"_s, bytes);
    const QString output = temp.write(u"out \"put\".txt"_s, "older");
    const ProgramRun result = run(u"base64"_s, {input, output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.data();

    const QByteArray text = TempFolder::read(output);
    ASSERT_TRUE(text.endsWith("\r\n"));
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
    EXPECT_TRUE(TempFolder::read(temp.path(u"out.txt"_s)).isEmpty());
}

TEST(Base64, RejectsBadArgumentsAndInputs)
{
    TempFolder temp;
    const QString input = temp.write(u"in.png"_s, "abc");
    const QString output = temp.path(u"out.txt"_s);
    expectOneLineFailure(run(u"base64"_s, {}), "base64");
    expectOneLineFailure(run(u"base64"_s, {input}), "base64");
    expectOneLineFailure(run(u"base64"_s, {input, output, output}), "base64");
    expectOneLineFailure(run(u"base64"_s, {input, u""_s}), "base64");
    expectOneLineFailure(run(u"base64"_s, {temp.path(u"missing.png"_s), output}), "base64");
    expectOneLineFailure(run(u"base64"_s, {temp.folder(), output}), "base64");
    expectOneLineFailure(run(u"base64"_s, {input, temp.path(u"no/such/out.txt"_s)}), "base64");
    EXPECT_FALSE(QFile::exists(output));
}

TEST(Base64, RefusesAPipeFolderUnreadableOrHugeInputAtOnce)
{
    TempFolder temp;
    for (const OddFile &file : oddFiles(temp, u"in.png"_s)) {
        const QString output = file.folder + u"out.txt"_s;
        expectOneLineFailure(run(u"base64"_s, {file.path, output}), "base64");
        EXPECT_FALSE(QFile::exists(output)) << file.kind;
    }
}
