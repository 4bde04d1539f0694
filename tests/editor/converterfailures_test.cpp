// Alt+H with a converter of the program folder that fails: the page and the picture beside
// it stay byte for byte, and one message names the converter and what went wrong.
#include "html/stripconverters.h"
#include "outputsfixture.h"
#include "platform/programrunner.h"

#include <QImage>

namespace {

// Adds to OutputsTest a way to put a shell script in place of a converter.
class ConverterFailuresTest : public OutputsTest
{
protected:
    // Puts a script in place of the converter name in the program folder.
    void replaceConverter(const QString &name, const QByteArray &script,
                          QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner) const
    {
        // Removing first makes program.write create a new file; the permissions are set afterwards
        // so that they apply to that file.
        const QString path = program.path(name);
        QFile::remove(path);
        program.write(name, script);
        QFile::setPermissions(path, permissions);
    }
};

} // namespace

TEST_F(ConverterFailuresTest, PageAndPictureStayAndOneMessageNamesTheConverter)
{
    struct Case
    {
        const char *name;
        const char *converter;
        QByteArray script; // empty: the converter is missing
        // False drops ExeOwner, so the script exists but cannot be started.
        bool executable;
        QString failure; // how the message's reason starts, after the converter's name
    };
    // A picture that loads, but is not of the strip's size.
    QImage small(40, 9, QImage::Format_RGB32);
    // 40 by 9 differs from the 408 by 90 that the other-size case expects the strip to have.
    small.fill(Qt::red);
    const QString smallPng = program.path(QStringLiteral("small.png"));
    // Saved in the program folder so a case script can copy it into place.
    ASSERT_TRUE(small.save(smallPng, "PNG"));

    // Each case breaks one of the two converters. In the scripts, ${1%.BMP} strips that suffix
    // from the first argument, so they write the .png beside the bitmap. The expected reasons come
    // from the same RunReason and ConverterReason helpers, and so they match the message text
    // exactly.
    const Case cases[] = {
        {"bmp2png missing", "bmp2png", "", true, RunReason::notStarted(QString())},
        {"bmp2png not executable", "bmp2png", "#!/bin/sh\nexit 0\n", false,
         RunReason::notStarted(QString())},
        {"bmp2png exits 1", "bmp2png", "#!/bin/sh\necho 'bmp2png: it went wrong' >&2\nexit 1\n",
         true, RunReason::exitCode(1)},
        {"bmp2png writes garbage", "bmp2png", "#!/bin/sh\necho garbage > \"${1%.BMP}.png\"\n", true,
         ConverterReason::leftNotAPng()},
        {"bmp2png writes nothing", "bmp2png", "#!/bin/sh\nexit 0\n", true,
         ConverterReason::leftNoPicture(QString())},
        {"bmp2png writes a picture of another size", "bmp2png",
         "#!/bin/sh\ncp '" + QFile::encodeName(smallPng) + "' \"${1%.BMP}.png\"\n", true,
         ConverterReason::leftOtherSize(QSize(40, 9), QSize(408, 90))},
        {"base64 missing", "base64", "", true, RunReason::notStarted(QString())},
        {"base64 not executable", "base64", "#!/bin/sh\nexit 0\n", false,
         RunReason::notStarted(QString())},
        {"base64 exits 1", "base64", "#!/bin/sh\necho 'base64: it went wrong' >&2\nexit 1\n", true,
         RunReason::exitCode(1)},
        {"base64 writes garbage", "base64", "#!/bin/sh\necho 'not base64!' > \"$2\"\n", true,
         ConverterReason::leftNotTheEncoding()},
        {"base64 encodes other bytes", "base64", "#!/bin/sh\nprintf 'QUJD\\r\\n' > \"$2\"\n", true,
         ConverterReason::leftNotTheEncoding()},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both converters are removed and copied again, so the script of the previous case does
        // not carry over; only this case's converter is then broken.
        for (const char *name : {"bmp2png", "base64"})
            QFile::remove(program.path(QString::fromLatin1(name)));
        copyConverters();
        const QString converter = QString::fromLatin1(c.converter);
        if (c.script.isEmpty())
            QFile::remove(program.path(converter));
        else
            replaceConverter(converter, c.script,
                             c.executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          : QFile::ReadOwner | QFile::WriteOwner);

        // A folder per case keeps the entry lists compared below to this case's files.
        const QString folder = QStringLiteral("case%1/").arg(++number);
        QDir(program.folder()).mkdir(folder);
        const QString listing = writeListing(folder + QStringLiteral("prime.kvp"));
        const QString page = program.write(folder + QStringLiteral("prime.HTM"), "previous page");
        const QString picture =
            program.write(folder + QStringLiteral("prime_HTM.png"), "previous picture");
        // Taken before the window starts, so any file the failed run leaves behind shows as a
        // difference.
        const QStringList before = QDir(program.path(folder)).entryList(QDir::AllEntries);
        startActive(listing);

        // Each of the two image mode answers must fail in the same way.
        for (const int mode : {1, 2}) {
            SCOPED_TRACE(mode);
            // Cleared for each press so that the one-message check counts only this run.
            platform.writeFailures.clear();
            platform.dialogHandlers.push_back(imageMode(mode));
            press(Qt::Key_H);
            ASSERT_EQ(platform.writeFailures.size(), 1u);
            EXPECT_EQ(platform.writeFailures[0].first, page);
            const QString reason = platform.writeFailures[0].second;
            // The reason starts with the converter's name, a space, then the case's failure text.
            EXPECT_TRUE(reason.startsWith(converter + QLatin1Char(' ') + c.failure))
                << reason.toStdString();
            EXPECT_EQ(TempFolder::read(page), "previous page");
            EXPECT_EQ(TempFolder::read(picture), "previous picture");
            EXPECT_EQ(QDir(program.path(folder)).entryList(QDir::AllEntries), before);
        }
    }
}
