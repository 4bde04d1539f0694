#include "html/htmlpage.h"

#include "document/blanks.h"
#include "document/documentaide.h"
#include "document/filenames.h"
#include "html/entitytable.h"
#include "platform/bitmapfile.h"
#include "platform/inputfile.h"
#include "platform/pathcase.h"
#include "platform/platform.h"
#include "platform/safewrite.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int ConverterTimeoutMs = 5000;
constexpr qsizetype RuleLength = 49;

const QLatin1String LineEnd("\r\n");
const QLatin1String
    ContentTable("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=4 WIDTH=400><TR><TD ALIGN=left>");
const QLatin1String TableEnd("</TD></TR></TABLE>");
const QLatin1String DataImageStart("<IMG ALT='' src='data:image/png;base64,");

// The page line for one body line.
QString bodyLine(const Commun &commun, const QString &line)
{
    if (line.size() == RuleLength) {
        if (line.count(QLatin1Char('=')) == RuleLength)
            return QStringLiteral("<HR SIZE=4 WIDTH=100%>");
        if (line.count(QLatin1Char('-')) == RuleLength)
            return QStringLiteral("<HR SIZE=1 WIDTH=100%>");
    }
    return Code_Html(commun, line) + QLatin1String("<BR>");
}

// Path of a file beside the document: the current file (or, without one, the page) less
// its last four characters, followed by suffix.
QString besideDocument(const Commun &commun, const QString &suffix)
{
    if (!Blanks::isBlank(commun.Fichier))
        return outputPath(commun, suffix);
    Commun page;
    page.Fichier = commun.Cible;
    return outputPath(page, suffix);
}

void removeFile(const QString &path)
{
    const QString resolved = PathCase::resolve(path);
    if (QFileInfo(resolved).isFile())
        QFile::remove(resolved);
}

// The picture's file name as the relative address in the IMG element: the characters that
// would end the quoted attribute or change what the address means are percent-encoded,
// everything else is kept as it is.
QString pictureAddress(const QString &fileName)
{
    QString address;
    for (const QChar c : fileName) {
        switch (c.unicode()) {
        case u'%':
        case u'\'':
        case u'#':
        case u'?':
        case u'&':
            address += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
            break;
        default:
            address += c;
        }
    }
    return address;
}

// True when lines are Base64 text as an encoder writes it: lines that are not empty, whose
// characters together are a padded Base64 encoding (the alphabet, "=" only at the end).
bool areBase64Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        if (line.isEmpty())
            return false;
        text += line;
    }
    // A character beyond Latin-1 becomes "?", which is no Base64 either.
    return text.size() % 4 == 0 &&
           QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
}

// The lines of the Base64 text file; none when it is missing or is not Base64 text, so that
// nothing but the encoding reaches the page.
QStringList base64Lines(const QString &path)
{
    QStringList lines;
    TextFileReader reader;
    if (!reader.open(path))
        return lines;
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return areBase64Lines(lines) ? lines : QStringList();
}

} // namespace

QStringList bodyPageLines(const Commun &commun, const QString &body)
{
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = body.indexOf(QLatin1Char('\r'), start);
        if (cr < 0)
            break;
        lines.append(bodyLine(commun, body.mid(start, cr - start)));
        start = cr + 1;
        if (start < body.size() && body[start] == QLatin1Char('\n'))
            ++start;
    }
    const QString rest = body.mid(start);
    if (!Blanks::isBlank(rest))
        lines.append(bodyLine(commun, rest));
    return lines;
}

QString pageText(const Commun &commun, const QString &title, const QString &body,
                 const QStringList &pictureLines)
{
    const QString htmlTitle = Code_Html(commun, title);
    QStringList lines{
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                       "\"http://www.w3.org/TR/html4/strict.dtd\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<META HTTP-EQUIV=\"Content-type\" CONTENT=\"text/html; charset=utf-8\">"),
        QLatin1String("<TITLE>") + htmlTitle + QLatin1String(" help</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY style='margin-top:0;margin-left:0;margin-right:0;'>"),
        ContentTable,
        QStringLiteral("<FONT FACE='Courier'>"),
        QLatin1String("<H1>") + htmlTitle + QLatin1String("</H1>"),
        QStringLiteral("</FONT>"),
        TableEnd,
        QStringLiteral("<BR>"),
        QStringLiteral(
            "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=400><TR><TD ALIGN=CENTER>"),
    };
    lines += pictureLines;
    lines += QStringList{TableEnd, QStringLiteral("<BR>"), ContentTable,
                         QStringLiteral("<FONT FACE='Courier' SIZE=2>")};
    lines += bodyPageLines(commun, body);
    lines += QStringList{QStringLiteral("</FONT>"), TableEnd, QStringLiteral("</BODY>"),
                         QStringLiteral("</HTML>")};

    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += LineEnd;
    }
    return text;
}

bool Genere_Htm(const DocumentAide &doc, Commun &commun, Platform &platform, const QImage &strip,
                QString *failedFile, QString *error)
{
    auto fail = [&](const QString &file, const QString &reason) {
        if (failedFile)
            *failedFile = file;
        if (error)
            *error = reason;
        return false;
    };

    platform.setBusyPointer(true);
    platform.processEvents();

    // Work files stay out of the user's folder: a file of theirs named like one of them
    // is never touched.
    QTemporaryDir workFolder;
    const QString bitmapPath = workFolder.filePath(QStringLiteral("card_HTM.BMP"));
    const QString workPngPath = workFolder.filePath(QStringLiteral("card_HTM.png"));
    const QString textPath = workFolder.filePath(QStringLiteral("card.txt"));
    if (!workFolder.isValid()) {
        platform.setBusyPointer(false);
        return fail(commun.Cible, QStringLiteral("no temporary folder for the card picture: ") +
                                      workFolder.errorString());
    }
    QString bitmapError;
    if (!saveBitmap(strip, bitmapPath, &bitmapError)) {
        platform.setBusyPointer(false);
        return fail(commun.Cible,
                    QStringLiteral("the card picture could not be saved: ") + bitmapError);
    }
    platform.processEvents();

    // From here on a step that fails is passed over.
    const QString programs = platform.programFolder();
    platform.runProgram(programs + QString::fromUtf16(Bmp2PngProgram), {bitmapPath},
                        ConverterTimeoutMs);
    platform.processEvents();
    platform.runProgram(programs + QString::fromUtf16(Base64Program), {workPngPath, textPath},
                        ConverterTimeoutMs);
    platform.processEvents();

    const bool inside = commun.Type_Html == 1;
    const QString pngPath = PathCase::resolve(besideDocument(commun, QStringLiteral("_HTM.png")));
    bool pictureWritten = true;
    QString pictureError;
    QStringList pictureLines;
    if (inside) {
        pictureLines.append(DataImageStart);
        pictureLines += base64Lines(textPath);
        pictureLines.append(QStringLiteral("'>"));
    } else {
        pictureLines.append(QLatin1String("<IMG ALT='' src='") + pictureAddress(Nom_Fic(pngPath)) +
                            QLatin1String("'>"));
    }

    const QByteArray page = pageText(commun, doc.title(), doc.body(), pictureLines).toUtf8();
    QString pageError;
    const bool pageWritten = SafeWrite::writeFile(commun.Cible, page, &pageError);
    // The picture beside the page only once the page is written: a page that fails leaves
    // the earlier page and its picture together as they were.
    if (pageWritten && !inside) {
        QByteArray picture;
        if (InputFile::readAll(workPngPath, picture))
            pictureWritten = SafeWrite::writeFile(pngPath, picture, &pictureError);
    }

    removeFile(besideDocument(commun, QStringLiteral("_HTM.png.bak")));
    platform.processEvents();
    platform.setBusyPointer(false);

    if (!pageWritten)
        return fail(commun.Cible, pageError);
    if (!pictureWritten)
        return fail(pngPath, pictureError);
    return true;
}
