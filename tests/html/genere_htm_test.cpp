#include "document/documentaide.h"
#include "html/entitytable.h"
#include "html/htmlpage.h"

#include "oddfiles.h"
#include "scriptedplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString DataImageStart = u"<IMG ALT='' src='data:image/png;base64,"_s;

// A card strip stand-in: 408 x 90 with a pattern that no two columns or rows share.
QImage testStrip()
{
    QImage image(408, 90, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, (x / 2 + y * 5) % 256));
    }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

QStringList entries(const QString &folder, const QStringList &patterns = {})
{
    return QDir(folder).entryList(patterns, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// This program's temporary folders, where the export keeps its work files.
QStringList privateTemporaryFolders()
{
    return entries(QDir::tempPath(), {QCoreApplication::applicationName() + u"-*"_s});
}

class HtmlExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Init_Html(commun);
        platform.programFolderPath = QStringLiteral(HLP_PROGRAM_FOLDER "/");
        // Blanks and quotes in the folder reach the converters whole.
        ASSERT_TRUE(QDir(temp.folder()).mkdir(u"my \"docs\" 'here'"_s));
        folder = temp.folder() + u"my \"docs\" 'here'/"_s;
        commun.Fichier = folder + u"pump.hlp"_s;
        commun.Cible = folder + u"pump.htm"_s;
        doc.setTitle(u"Pompe \u00E0 eau"_s);
        doc.setBody(u"Pompe \u00E0 eau\r\n"_s + QString(49, u'=') +
                    u"\r\n  A : d\u00E9bit\r\n\r\nx < y & z\r\n"_s + QString(49, u'-') +
                    u"\r\nfin \u2192"_s);
    }

    bool exportPage(int mode, const QImage &strip = testStrip())
    {
        commun.Type_Html = mode;
        return Genere_Htm(doc, commun, platform, strip, &failedFile, &error);
    }

    QStringList pageLines() const
    {
        return QString::fromUtf8(TempFolder::read(folder + u"pump.htm"_s)).split(u"\r\n"_s);
    }

    TempFolder temp;
    QString folder;
    Commun commun;
    DocumentAide doc;
    ScriptedPlatform platform;
    QString failedFile;
    QString error;
};

} // namespace

TEST_F(HtmlExport, ImageModeTwoWritesThePageOfTheRulesBesideItsPng)
{
    ASSERT_TRUE(exportPage(2)) << error.toStdString();
    EXPECT_EQ(TempFolder::read(folder + u"pump.htm"_s),
              TempFolder::read(QStringLiteral(HLP_TEST_DATA "/html/pump_mode2.htm")));
    const QImage png(folder + u"pump_HTM.png"_s, "PNG");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), testStrip());
    EXPECT_EQ(entries(folder), (QStringList{u"pump.htm"_s, u"pump_HTM.png"_s}));
    EXPECT_FALSE(platform.busy);
}

TEST_F(HtmlExport, ImageModeOneCarriesTheStripAsBase64Lines)
{
    ASSERT_TRUE(exportPage(1)) << error.toStdString();
    const QStringList lines = pageLines();
    const qsizetype start = lines.indexOf(DataImageStart);
    const qsizetype end = lines.indexOf(u"'>"_s);
    ASSERT_GE(start, 0);
    ASSERT_GT(end, start + 1);
    QByteArray base64;
    for (qsizetype i = start + 1; i < end; ++i) {
        EXPECT_LE(lines[i].size(), 76);
        base64 += lines[i].toLatin1();
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(decoded);
    const QImage png = QImage::fromData(*decoded, "PNG");
    EXPECT_EQ(png.size(), QSize(408, 90));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), testStrip());
    EXPECT_EQ(entries(folder), QStringList{u"pump.htm"_s});
}

TEST_F(HtmlExport, LeavesNoWorkFileAndRunsEachConverterOnceWithoutSleeping)
{
    const QStringList tempBefore = privateTemporaryFolders();
    ASSERT_FALSE(tempBefore.isEmpty()); // the test's own folder
    ASSERT_TRUE(exportPage(1));
    ASSERT_TRUE(exportPage(2));
    EXPECT_EQ(privateTemporaryFolders(), tempBefore);

    ASSERT_EQ(platform.programsRun.size(), 4u);
    const QStringList bmp2png = platform.programsRun[0];
    const QStringList base64 = platform.programsRun[1];
    ASSERT_EQ(bmp2png.size(), 2);
    EXPECT_EQ(bmp2png[0], platform.programFolderPath + u"bmp2png"_s);
    EXPECT_TRUE(bmp2png[1].endsWith(u"_HTM.BMP"_s));
    EXPECT_FALSE(bmp2png[1].startsWith(folder));
    ASSERT_EQ(base64.size(), 3);
    EXPECT_EQ(base64[0], platform.programFolderPath + u"base64"_s);
    EXPECT_EQ(base64[1], bmp2png[1].chopped(4) + u".png"_s);
    EXPECT_TRUE(base64[2].endsWith(u".txt"_s));
    EXPECT_TRUE(platform.sleeps.empty());
}

TEST_F(HtmlExport, UserFilesNamedLikeWorkFilesStayUntouched)
{
    temp.write(u"my \"docs\" 'here'/pump.txt"_s, "my notes");
    temp.write(u"my \"docs\" 'here'/pump_HTM.BMP"_s, "my picture");
    temp.write(u"my \"docs\" 'here'/pump_HTM.png.bak"_s, "leftover");
    ASSERT_TRUE(exportPage(1));
    ASSERT_TRUE(exportPage(2));
    EXPECT_EQ(TempFolder::read(folder + u"pump.txt"_s), "my notes");
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.BMP"_s), "my picture");
    EXPECT_EQ(entries(folder),
              (QStringList{u"pump.htm"_s, u"pump.txt"_s, u"pump_HTM.BMP"_s, u"pump_HTM.png"_s}));
}

TEST_F(HtmlExport, TypeHtmlZeroActsAsImageModeTwo)
{
    ASSERT_TRUE(exportPage(0));
    EXPECT_TRUE(pageLines().contains(u"<IMG ALT='' src='pump_HTM.png'>"_s));
    EXPECT_TRUE(QFile::exists(folder + u"pump_HTM.png"_s));
    EXPECT_EQ(commun.Type_Html, 0);
}

TEST_F(HtmlExport, MissingConvertersLeaveThePictureOutAndStillWriteThePage)
{
    TempFolder emptyProgramFolder;
    platform.programFolderPath = emptyProgramFolder.folder();
    temp.write(u"my \"docs\" 'here'/pump_HTM.png"_s, "earlier picture");

    ASSERT_TRUE(exportPage(1));
    const QStringList lines = pageLines();
    const qsizetype start = lines.indexOf(DataImageStart);
    ASSERT_GE(start, 0);
    EXPECT_EQ(lines[start + 1], u"'>"_s);

    ASSERT_TRUE(exportPage(2));
    EXPECT_TRUE(pageLines().contains(u"<IMG ALT='' src='pump_HTM.png'>"_s));
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.png"_s), "earlier picture");
    EXPECT_EQ(platform.programsRun.size(), 4u);
    EXPECT_FALSE(platform.busy);
}

TEST_F(HtmlExport, StripThatCannotBeSavedWritesNothing)
{
    EXPECT_FALSE(exportPage(2, QImage()));
    EXPECT_EQ(failedFile, commun.Cible);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(entries(folder).isEmpty());
    EXPECT_TRUE(platform.programsRun.empty());
    EXPECT_FALSE(platform.busy);
}

TEST_F(HtmlExport, PageThatCannotBeWrittenIsReported)
{
    commun.Cible = folder + u"missing/pump.htm"_s;
    EXPECT_FALSE(exportPage(1));
    EXPECT_EQ(failedFile, commun.Cible);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(entries(folder).isEmpty());
}

TEST_F(HtmlExport, ReplacesFilesWhoseNamesDifferOnlyInCase)
{
    // Alt+H on a listing: the page is asked as ".HTM", the earlier page and picture were
    // written under other letter cases.
    commun.Fichier = folder + u"pump.kvp"_s;
    commun.Cible = folder + u"pump.HTM"_s;
    temp.write(u"my \"docs\" 'here'/pump.htm"_s, "old page");
    temp.write(u"my \"docs\" 'here'/PUMP_HTM.PNG"_s, "old picture");
    ASSERT_TRUE(exportPage(2));
    EXPECT_EQ(entries(folder), (QStringList{u"PUMP_HTM.PNG"_s, u"pump.htm"_s}));
    EXPECT_TRUE(pageLines().contains(u"<IMG ALT='' src='PUMP_HTM.PNG'>"_s));
    EXPECT_FALSE(QImage(folder + u"PUMP_HTM.PNG"_s, "PNG").isNull());
}

TEST_F(HtmlExport, WritesALargeBodyWhole)
{
    const QString line = QString(48, u'x') + u"\u00E9"_s;
    QStringList body(20000, line);
    doc.setBody(body.join(u"\r\n"_s));
    ASSERT_TRUE(exportPage(2));
    const QStringList lines = pageLines();
    EXPECT_EQ(lines.count(QString(48, u'x') + u"&eacute;<BR>"_s), 20000);
}

TEST_F(HtmlExport, PictureAddressSurvivesQuotesAndUrlCharactersInTheName)
{
    const QString stem = u"l'aire #1 & 50%?"_s;
    commun.Fichier = folder + stem + u".hlp"_s;
    commun.Cible = folder + stem + u".HTM"_s;
    ASSERT_TRUE(exportPage(2)) << error.toStdString();
    const QStringList lines = QString::fromUtf8(TempFolder::read(commun.Cible)).split(u"\r\n"_s);
    const QString img = u"<IMG ALT='' src='l%27aire %231 %26 50%25%3F_HTM.png'>"_s;
    ASSERT_TRUE(lines.contains(img));
    const QString address = img.sliced(17).chopped(2);
    const QUrl picture = QUrl::fromLocalFile(commun.Cible).resolved(QUrl(address));
    EXPECT_EQ(picture.toLocalFile(), folder + stem + u"_HTM.png"_s);
    EXPECT_TRUE(QFile::exists(picture.toLocalFile()));
}

TEST_F(HtmlExport, Base64TextIsTakenOnlyWhenItIsBase64Lines)
{
    // A base64 of the program folder that copies a given text instead of encoding.
    TempFolder programs;
    ASSERT_TRUE(
        QFile::link(QStringLiteral(HLP_PROGRAM_FOLDER "/bmp2png"), programs.path(u"bmp2png"_s)));
    const QString given = temp.path(u"given.txt"_s);
    const QString script =
        programs.write(u"base64"_s, "#!/bin/sh\ncat '" + given.toUtf8() + "' > \"$2\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform.programFolderPath = programs.folder();

    const struct
    {
        QByteArray text;
        QStringList taken;
    } cases[] = {
        {"QUJD\r\nQUI=\r\n", {u"QUJD"_s, u"QUI="_s}},
        {"QUJDRA==\r\n", {u"QUJDRA=="_s}},
        {"Q+/9\r\nQQ==", {u"Q+/9"_s, u"QQ=="_s}},
        {"", {}},
        {"'><script>alert(1)</script>\r\n", {}},
        {"QUJD\r\n<b>\r\n", {}},
        {"QUJD\r\nQUJ'\r\n", {}},
        {"QU=D\r\n", {}},
        {"QQ==\r\nQUJD\r\n", {}},
        {"Q===\r\n", {}},
        {"QUJ\r\n", {}},
        {"QUJD\r\n\r\nQUJD\r\n", {}},
        {"QUJD\r\n\r\n", {}},
        {"QUJD\nQUJD\r\n", {}},
        {"QUJD \r\n", {}},
        {"QUJ\x80\r\n", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        temp.write(u"given.txt"_s, c.text);
        ASSERT_TRUE(exportPage(1)) << error.toStdString();
        const QStringList lines = pageLines();
        const qsizetype start = lines.indexOf(DataImageStart);
        ASSERT_GE(start, 0);
        EXPECT_EQ(lines.mid(start + 1, c.taken.size() + 1), c.taken + QStringList{u"'>"_s});
        EXPECT_FALSE(TempFolder::read(commun.Cible).contains("script"));
    }
}

TEST_F(HtmlExport, PageThatCannotBeWrittenLeavesTheOlderPictureAsItWas)
{
    ASSERT_TRUE(QDir(folder).mkdir(u"pump.htm"_s));
    temp.write(u"my \"docs\" 'here'/pump_HTM.png"_s, "older picture");
    EXPECT_FALSE(exportPage(2));
    EXPECT_EQ(failedFile, commun.Cible);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.png"_s), "older picture");
    EXPECT_EQ(entries(folder), (QStringList{u"pump.htm"_s, u"pump_HTM.png"_s}));
}

TEST_F(HtmlExport, PictureLeftAsANamedPipeIsPassedOverAtOnce)
{
    // A bmp2png of the program folder that leaves a named pipe in place of the picture.
    TempFolder programs;
    const QString pipe = programs.path(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString script = programs.write(u"bmp2png"_s, "#!/bin/sh\nln -s '" + pipe.toUtf8() +
                                                            "' \"${1%.BMP}.png\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(
        QFile::link(QStringLiteral(HLP_PROGRAM_FOLDER "/base64"), programs.path(u"base64"_s)));
    platform.programFolderPath = programs.folder();
    temp.write(u"my \"docs\" 'here'/pump_HTM.png"_s, "older picture");

    bool written = false;
    EXPECT_TRUE(returnsAtOnce(pipe, [&] { written = exportPage(2); }));
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.png"_s), "older picture");
}
