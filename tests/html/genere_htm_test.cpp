/*
 * Drives Genere_Htm, the export of a help page to HTML, end to end, in a page folder whose name
 * holds blanks and both kinds of quote. The fixture gives each test a Commun with the entity
 * table, a DocumentAide with a title and body, and a ScriptedPlatform that records the programs
 * run, the sleeps and whether it is busy. exportPage then calls Genere_Htm with an image mode and
 * a strip image. The tests expect bmp2png to turn a work BMP into a PNG and base64 to encode that
 * PNG. Mode 1 inlines the picture as base64 lines, while modes 2 and 0 write it beside the page as
 * _HTM.png. A failure must leave earlier files unchanged and report the page path and a reason.
 */
#include "document/documentaide.h"
#include "files/filereasons.h"
#include "html/entitytable.h"
#include "html/htmlpage.h"
#include "html/stripconverters.h"
#include "platform/programrunner.h"

#include "oddfiles.h"
#include "scriptedplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The page line that opens the inline picture; the base64 text follows on lines of its own, up to
// a line holding only "'>".
const QString DataImageStart = u"<IMG ALT='' src='data:image/png;base64,"_s;

// A card strip stand-in: 408 x 90 with a pattern that no two columns or rows share.
QImage testStrip()
{
    // RGB32, so a PNG read back only needs converting to the same format before the exact
    // comparison with this image.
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
    // Hidden entries are listed too, so a leftover dot file also fails the checks, and the sorting
    // by name fixes the order of the expected lists.
    return QDir(folder).entryList(patterns, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Makes an own folder the temporary folder of this program and of the programs it starts,
// for as long as it lives.
class OwnTemporaryFolder
{
public:
    // m_folder is declared first, so it is created under the temporary folder in force before this
    // object; only then does the body point TMPDIR at it. m_hadOne tells an unset TMPDIR apart
    // from an empty one, so the destructor can restore the exact earlier state before m_folder is
    // removed.
    OwnTemporaryFolder()
        : m_before(qgetenv("TMPDIR")), m_hadOne(qEnvironmentVariableIsSet("TMPDIR"))
    {
        // encodeName gives the path in the local 8-bit encoding that environment variables hold.
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }
    ~OwnTemporaryFolder()
    {
        if (m_hadOne)
            qputenv("TMPDIR", m_before);
        else
            qunsetenv("TMPDIR");
    }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_before;
    bool m_hadOne;
};

// A program folder whose converter name is a script of the given text, the other converter
// the real one.
void placeScript(const TempFolder &programs, const QString &name, const QByteArray &script)
{
    programs.writeExecutable(name, script);
    // Only the named converter is replaced by the script. The other is linked to the real program,
    // so the export can still get past that step.
    const QString other = name == u"base64"_s ? u"bmp2png"_s : u"base64"_s;
    QFile::link(QStringLiteral(HLP_PROGRAM_FOLDER "/") + other, programs.path(other));
}

class HtmlExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Init_Html(commun);
        // The folder ends in '/' because converter paths are made by appending the program name,
        // as the check on bmp2png's path below shows.
        platform.programFolderPath = QStringLiteral(HLP_PROGRAM_FOLDER "/");
        // Blanks and quotes in the folder reach the converters whole.
        ASSERT_TRUE(QDir(temp.folder()).mkdir(u"my \"docs\" 'here'"_s));
        // Ends in '/', so file names are appended to it directly.
        folder = temp.folder() + u"my \"docs\" 'here'/"_s;
        commun.Fichier = folder + u"pump.hlp"_s;
        pagePath = folder + u"pump.htm"_s;
        doc.setTitle(u"Pompe \u00E0 eau"_s);
        // The body has a title line, a 49-character '=' rule, a line with leading blanks and é, an
        // empty line, a line with < and &, a 49-character '-' rule, and a last line with →, a
        // character outside Windows-1252, and no line end.
        doc.setBody(u"Pompe \u00E0 eau\r\n"_s + QString(49, u'=') +
                    u"\r\n  A : d\u00E9bit\r\n\r\nx < y & z\r\n"_s + QString(49, u'-') +
                    u"\r\nfin \u2192"_s);
    }

    bool exportPage(int mode, const QImage &strip = testStrip())
    {
        commun.Type_Html = mode;
        // The outcome's reason and the failed file are kept, so a test can still check them after
        // exportPage has returned false.
        const PageOutcome written =
            Genere_Htm(doc, commun, platform, strip, {pagePath, commun.Fichier, mode});
        failedFile = written.failedFile;
        error = written.outcome.reason();
        return bool(written.outcome);
    }

    QStringList pageLines() const
    {
        // The page is read as UTF-8 and split at CR LF, the line end the page is written with.
        return QString::fromUtf8(TempFolder::read(folder + u"pump.htm"_s)).split(u"\r\n"_s);
    }

    TempFolder temp;
    QString folder;
    QString pagePath; // where the page goes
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
    // The page must match the stored expected page byte for byte.
    EXPECT_EQ(TempFolder::read(folder + u"pump.htm"_s),
              TempFolder::read(QStringLiteral(HLP_TEST_DATA "/html/pump_mode2.htm")));
    const QImage png(folder + u"pump_HTM.png"_s, "PNG");
    // The PNG must hold exactly the strip's pixels.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), testStrip());
    // Only the page and its PNG may remain; no BMP or other work file is left beside them.
    EXPECT_EQ(entries(folder), (QStringList{u"pump.htm"_s, u"pump_HTM.png"_s}));
    // The platform must no longer be busy once the export has returned.
    EXPECT_FALSE(platform.busy);
}

TEST_F(HtmlExport, ImageModeOneCarriesTheStripAsBase64Lines)
{
    ASSERT_TRUE(exportPage(1)) << error.toStdString();
    const QStringList lines = pageLines();
    // The base64 block lies between the opening line and the first "'>" line, and at least one
    // line must come between them.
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
    // In mode 1 no PNG is written beside the page.
    EXPECT_EQ(entries(folder), QStringList{u"pump.htm"_s});
}

TEST_F(HtmlExport, LeavesNoWorkFileAndRunsEachConverterOnceWithoutSleeping)
{
    // Work files go to the temporary folder, so a fresh empty one lets the test see anything left
    // behind after both modes.
    const OwnTemporaryFolder workPlace;
    ASSERT_TRUE(entries(workPlace.folder()).isEmpty());
    ASSERT_TRUE(exportPage(1));
    ASSERT_TRUE(exportPage(2));
    EXPECT_TRUE(entries(workPlace.folder()).isEmpty());

    // Each export runs bmp2png and then base64, so the two exports record four runs; the first
    // pair belongs to the mode 1 export.
    ASSERT_EQ(platform.programsRun.size(), 4u);
    const QStringList bmp2png = platform.programsRun[0];
    const QStringList base64 = platform.programsRun[1];
    ASSERT_EQ(bmp2png.size(), 2);
    // bmp2png takes one argument, the work BMP in the temporary folder, whose name ends in
    // _HTM.BMP.
    EXPECT_EQ(bmp2png[0], platform.programFolderPath + u"bmp2png"_s);
    EXPECT_TRUE(bmp2png[1].endsWith(u"_HTM.BMP"_s));
    EXPECT_TRUE(bmp2png[1].startsWith(workPlace.folder() + u"/"_s));
    ASSERT_EQ(base64.size(), 3);
    EXPECT_EQ(base64[0], platform.programFolderPath + u"base64"_s);
    // base64 reads the PNG that bmp2png left beside the BMP, with the same stem and ".png", and
    // writes to a .txt file.
    EXPECT_EQ(base64[1], bmp2png[1].chopped(4) + u".png"_s);
    EXPECT_TRUE(base64[2].endsWith(u".txt"_s));
    // No sleep may be recorded while the export waits for the converters.
    EXPECT_TRUE(platform.sleeps.empty());
}

TEST_F(HtmlExport, UserFilesNamedLikeWorkFilesStayUntouched)
{
    // Files in the page folder whose names look like work files, and a backup beside the PNG, must
    // come through both exports unchanged.
    temp.write(u"my \"docs\" 'here'/pump.txt"_s, "my notes");
    temp.write(u"my \"docs\" 'here'/pump_HTM.BMP"_s, "my picture");
    temp.write(u"my \"docs\" 'here'/pump_HTM.png.bak"_s, "my backup");
    ASSERT_TRUE(exportPage(1));
    ASSERT_TRUE(exportPage(2));
    EXPECT_EQ(TempFolder::read(folder + u"pump.txt"_s), "my notes");
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.BMP"_s), "my picture");
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.png.bak"_s), "my backup");
    EXPECT_EQ(entries(folder), (QStringList{u"pump.htm"_s, u"pump.txt"_s, u"pump_HTM.BMP"_s,
                                            u"pump_HTM.png"_s, u"pump_HTM.png.bak"_s}));
}

TEST_F(HtmlExport, TypeHtmlZeroActsAsImageModeTwo)
{
    ASSERT_TRUE(exportPage(0));
    EXPECT_TRUE(pageLines().contains(u"<IMG ALT='' src='pump_HTM.png'>"_s));
    EXPECT_TRUE(QFile::exists(folder + u"pump_HTM.png"_s));
    // The export must not change Type_Html from 0 to the mode it acts as.
    EXPECT_EQ(commun.Type_Html, 0);
}

TEST_F(HtmlExport, MissingConvertersWriteNothingAndAreNamed)
{
    TempFolder emptyProgramFolder;
    // The empty program folder means that neither converter can be started.
    platform.programFolderPath = emptyProgramFolder.folder();
    temp.write(u"my \"docs\" 'here'/pump.htm"_s, "earlier page");
    temp.write(u"my \"docs\" 'here'/pump_HTM.png"_s, "earlier picture");

    for (const int mode : {1, 2}) {
        EXPECT_FALSE(exportPage(mode));
        EXPECT_EQ(failedFile, pagePath);
        // Only the start is compared, because the not-started reason is built here with an empty
        // argument.
        EXPECT_TRUE(
            error.startsWith(ConverterReason::failed(Bmp2PngProgram, RunReason::notStarted({}))))
            << error.toStdString();
        EXPECT_EQ(TempFolder::read(folder + u"pump.htm"_s), "earlier page");
        EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.png"_s), "earlier picture");
    }
    EXPECT_EQ(platform.programsRun.size(), 2u); // base64 is not run without a picture
    EXPECT_FALSE(platform.busy);
}

TEST_F(HtmlExport, StripThatCannotBeSavedWritesNothing)
{
    // A null QImage cannot be saved. The exact reason is expected, nothing may be written in the
    // page folder, and no converter may run.
    EXPECT_FALSE(exportPage(2, QImage()));
    EXPECT_EQ(failedFile, pagePath);
    EXPECT_EQ(error, PageReason::pictureNotSaved(FileReason::noPictureToSave()));
    EXPECT_TRUE(entries(folder).isEmpty());
    EXPECT_TRUE(platform.programsRun.empty());
    EXPECT_FALSE(platform.busy);

    // Nor without a folder for the work files: the temporary folder named is a file.
    const OwnTemporaryFolder putBack; // TMPDIR as it was at the end
    // TMPDIR is set to a regular file, so no work folder can be made. putBack restores TMPDIR as
    // it was before it was made.
    qputenv("TMPDIR", QFile::encodeName(temp.write(u"not a folder"_s, "")));
    EXPECT_FALSE(exportPage(2));
    EXPECT_EQ(failedFile, pagePath);
    // Only the start is compared, because the reason is built with an empty path here.
    EXPECT_TRUE(error.startsWith(PageReason::noWorkFolder(QString()))) << error.toStdString();
    EXPECT_TRUE(entries(folder).isEmpty());
    EXPECT_TRUE(platform.programsRun.empty());
    EXPECT_FALSE(platform.busy);
}

TEST_F(HtmlExport, PageThatCannotBeWrittenIsReported)
{
    // The page's parent folder does not exist.
    pagePath = folder + u"missing/pump.htm"_s;
    EXPECT_FALSE(exportPage(1));
    EXPECT_EQ(failedFile, pagePath);
    EXPECT_FALSE(error.isEmpty());
    // Neither the page nor the PNG may appear in the page folder.
    EXPECT_TRUE(entries(folder).isEmpty());
}

TEST_F(HtmlExport, ReplacesFilesWhoseNamesDifferOnlyInCase)
{
    // Alt+H on a listing: the page is asked as ".HTM", the earlier page and picture were
    // written under other letter cases.
    commun.Fichier = folder + u"pump.kvp"_s;
    // The page is asked for as .HTM while pump.htm and PUMP_HTM.PNG already exist. Both existing
    // files must be written to in place, and the image line must use the PNG name as it stands on
    // disk.
    pagePath = folder + u"pump.HTM"_s;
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
    // 20000 lines of 49 characters, each ending in é. Every one must come out whole as
    // "&eacute;<BR>" after 48 x's.
    QStringList body(20000, line);
    doc.setBody(body.join(u"\r\n"_s));
    ASSERT_TRUE(exportPage(2));
    const QStringList lines = pageLines();
    EXPECT_EQ(lines.count(QString(48, u'x') + u"&eacute;<BR>"_s), 20000);
}

TEST_F(HtmlExport, PictureAddressSurvivesQuotesAndUrlCharactersInTheName)
{
    // The stem holds a quote, '#', '&', '%' and '?'. The image address must percent-encode them,
    // as %27, %23, %26, %25 and %3F, while the blanks stay as they are.
    const QString stem = u"l'aire #1 & 50%?"_s;
    commun.Fichier = folder + stem + u".hlp"_s;
    pagePath = folder + stem + u".HTM"_s;
    ASSERT_TRUE(exportPage(2)) << error.toStdString();
    const QStringList lines = QString::fromUtf8(TempFolder::read(pagePath)).split(u"\r\n"_s);
    const QString img = u"<IMG ALT='' src='l%27aire %231 %26 50%25%3F_HTM.png'>"_s;
    ASSERT_TRUE(lines.contains(img));
    // sliced(17) drops "<IMG ALT='' src='", which is 17 characters long, and chopped(2) drops the
    // closing "'>".
    const QString address = img.sliced(17).chopped(2);
    // Resolving the address against the page's URL must lead to the PNG written beside the page.
    const QUrl picture = QUrl::fromLocalFile(pagePath).resolved(QUrl(address));
    EXPECT_EQ(picture.toLocalFile(), folder + stem + u"_HTM.png"_s);
    EXPECT_TRUE(QFile::exists(picture.toLocalFile()));
}

TEST_F(HtmlExport, Base64TextIsTakenOnlyWhenItEncodesThePictureExactly)
{
    // The PNG that the real bmp2png makes of the strip.
    ASSERT_TRUE(exportPage(2)) << error.toStdString();
    const QByteArray png = TempFolder::read(folder + u"pump_HTM.png"_s);
    // encoded is the base64 the page must carry. inLines splits it into lines of a given length,
    // each followed by the given line end.
    const QByteArray encoded = png.toBase64();
    const auto inLines = [&encoded](qsizetype length, const QByteArray &lineEnd) {
        QByteArray text;
        for (qsizetype at = 0; at < encoded.size(); at += length)
            text += encoded.mid(at, length) + lineEnd;
        return text;
    };
    QByteArray changed = encoded;
    // Character 10 is swapped for another base64 letter, so the text still decodes, but to other
    // bytes.
    changed[10] = changed[10] == 'A' ? 'B' : 'A';

    // A base64 of the program folder that copies a given text instead of encoding.
    TempFolder programs;
    const QString given = temp.path(u"given.txt"_s);
    // The script ignores the PNG and copies given.txt to its second argument, the .txt output, so
    // each case decides exactly what the export reads back.
    placeScript(programs, u"base64"_s, "#!/bin/sh\ncat '" + given.toUtf8() + "' > \"$2\"\n");
    platform.programFolderPath = programs.folder();

    const struct
    {
        QByteArray text;
        bool taken;
    } cases[] = {
        {inLines(76, "\r\n"), true},
        {inLines(64, "\r"), true},
        {inLines(encoded.size(), ""), true},
        {"", false},
        {"QUJD\r\nQUI=\r\n", false},
        {changed + "\r\n", false},
        {png.chopped(1).toBase64() + "\r\n", false},
        {encoded + "\r\nQUJD\r\n", false},
        {"'><script>alert(1)</script>\r\n", false},
        {encoded + "\r\n<b>\r\n", false},
        {"QU=D\r\n", false},
        {inLines(76, "\r\n\r\n"), false},
        {inLines(76, "\n"), false},
        {encoded + " \r\n", false},
        {encoded.chopped(1) + "\x80\r\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(80).toStdString());
        // The earlier page is written again before each case, so a refused case can show it was
        // left in place.
        temp.write(u"my \"docs\" 'here'/pump.htm"_s, "earlier page");
        temp.write(u"given.txt"_s, c.text);
        error.clear();
        EXPECT_EQ(exportPage(1), c.taken) << error.toStdString();
        const QByteArray page = TempFolder::read(pagePath);
        if (c.taken) {
            const QStringList lines = pageLines();
            const qsizetype start = lines.indexOf(DataImageStart);
            ASSERT_GE(start, 0);
            const qsizetype end = lines.indexOf(u"'>"_s, start);
            // Whatever line length the script gave, the lines of the block joined together must
            // equal encoded exactly.
            EXPECT_EQ(lines.mid(start + 1, end - start - 1).join(QString()).toLatin1(), encoded);
        } else {
            EXPECT_EQ(page, "earlier page");
            EXPECT_EQ(failedFile, pagePath);
            // Every refused text gives the same reason.
            EXPECT_EQ(error, ConverterReason::failed(Base64Program,
                                                     ConverterReason::leftNotTheEncoding()));
        }
    }
}

TEST_F(HtmlExport, PageThatCannotBeWrittenLeavesTheOlderPictureAsItWas)
{
    // A folder named like the page makes the page impossible to write. The new PNG must then not
    // take the place of the older one.
    ASSERT_TRUE(QDir(folder).mkdir(u"pump.htm"_s));
    temp.write(u"my \"docs\" 'here'/pump_HTM.png"_s, "older picture");
    EXPECT_FALSE(exportPage(2));
    EXPECT_EQ(failedFile, pagePath);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.png"_s), "older picture");
    EXPECT_EQ(entries(folder), (QStringList{u"pump.htm"_s, u"pump_HTM.png"_s}));
}

TEST_F(HtmlExport, PictureLeftAsANamedPipeIsRefusedAtOnce)
{
    // A bmp2png of the program folder that leaves a named pipe in place of the picture.
    TempFolder programs;
    const QString pipe = programs.path(u"pipe"_s);
    ASSERT_TRUE(makeNamedPipe(pipe));
    placeScript(programs, u"bmp2png"_s,
                "#!/bin/sh\nln -s '" + pipe.toUtf8() + "' \"${1%.BMP}.png\"\n");
    platform.programFolderPath = programs.folder();
    temp.write(u"my \"docs\" 'here'/pump_HTM.png"_s, "older picture");

    bool written = true;
    // returnsAtOnce is expected to see the export finish without blocking on the pipe.
    EXPECT_TRUE(returnsAtOnce(pipe, [&] { written = exportPage(2); }));
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.startsWith(
        ConverterReason::failed(Bmp2PngProgram, ConverterReason::leftNoPicture({}))))
        << error.toStdString();
    // No page is written, no work file remains, and the older PNG stays as it was.
    EXPECT_EQ(entries(folder), QStringList{u"pump_HTM.png"_s});
    EXPECT_EQ(TempFolder::read(folder + u"pump_HTM.png"_s), "older picture");
}
