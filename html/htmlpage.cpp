/*
 * Builds the HTML help page of a document and writes it, with the card strip either embedded as
 * Base64 or kept as a PNG beside the page. Genere_Htm saves the strip as a bitmap in a temporary
 * folder and has convertStrip turn it into PNG bytes and Base64 lines. It then picks the picture
 * lines by output.imageMode, and pageText joins the fixed header, the coded title, those picture
 * lines and the lines from bodyPageLines. The page is written first, and the PNG only after the
 * page succeeds. The busy pointer goes on at entry and is turned off on every return path.
 */
#include "html/htmlpage.h"

#include "document/blanks.h"
#include "document/documentaide.h"
#include "document/filenames.h"
#include "files/bitmapfile.h"
#include "files/pathcase.h"
#include "files/safewrite.h"
#include "html/entitytable.h"
#include "html/stripconverters.h"
#include "platform/endingsignals.h"
#include "platform/platform.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

// A body line of exactly this many "=" becomes a thick rule and of this many "-" a thin one.
constexpr qsizetype RuleLength = 49;

const QLatin1String LineEnd("\r\n");
const QLatin1String
    ContentTable("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=4 WIDTH=400><TR><TD ALIGN=left>");
const QLatin1String TableEnd("</TD></TR></TABLE>");
const QLatin1String DataImageStart("<IMG ALT='' src='data:image/png;base64,");

// The page line for one body line.
QString bodyLine(const Commun &commun, const QString &line)
{
    // A line of 48 "=", or of 49 characters with one other character among them, falls through to
    // ordinary text.
    if (line.size() == RuleLength) {
        if (line.count(QLatin1Char('=')) == RuleLength)
            return QStringLiteral("<HR SIZE=4 WIDTH=100%>");
        if (line.count(QLatin1Char('-')) == RuleLength)
            return QStringLiteral("<HR SIZE=1 WIDTH=100%>");
    }
    // Every line that is not a rule gets "<BR>", so an empty body line still gives a blank line on
    // the page.
    return Code_Html(commun, line) + QLatin1String("<BR>");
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
            // Width 2, base 16, zero padding, then upper case: "'" gives "%27" and "?" gives
            // "%3F".
            address += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
            break;
        default:
            address += c;
        }
    }
    return address;
}

} // namespace

QString PageOutput::picture() const
{
    // With a blank current file, the page's own path names the picture.
    return outputPath(Blanks::isBlank(currentFile) ? page : currentFile,
                      QStringLiteral("_HTM.png"));
}

QStringList bodyPageLines(const Commun &commun, const QString &body)
{
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        // Only CR ends a line, and an LF right after it is skipped; a lone LF stays inside the
        // line. For "a\r\nb\rc" this gives "a", "b", then "c" as the rest.
        const qsizetype cr = body.indexOf(QLatin1Char('\r'), start);
        if (cr < 0)
            break;
        lines.append(bodyLine(commun, body.mid(start, cr - start)));
        start = cr + 1;
        if (start < body.size() && body[start] == QLatin1Char('\n'))
            ++start;
    }
    const QString rest = body.mid(start);
    // A body that ends with a line end adds no empty last line, but an empty line between two line
    // ends still yields "<BR>".
    if (!Blanks::isBlank(rest))
        lines.append(bodyLine(commun, rest));
    return lines;
}

QString pageText(const Commun &commun, const QString &title, const QString &body,
                 const QStringList &pictureLines)
{
    // The title is coded once and used in both TITLE and H1.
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
    // The picture lines sit inside the centred table opened by the last header line, and the
    // TableEnd that follows closes it.
    lines += pictureLines;
    lines += QStringList{TableEnd, QStringLiteral("<BR>"), ContentTable,
                         QStringLiteral("<FONT FACE='Courier' SIZE=2>")};
    lines += bodyPageLines(commun, body);
    lines += QStringList{QStringLiteral("</FONT>"), TableEnd, QStringLiteral("</BODY>"),
                         QStringLiteral("</HTML>")};

    QString text;
    qsizetype size = 0;
    // Each line adds 2 for its CR LF. One reserve covers the whole text, including a long Base64
    // picture.
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += LineEnd;
    }
    return text;
}

PageOutcome Genere_Htm(const DocumentAide &doc, const Commun &commun, Platform &platform,
                       const QImage &strip, const PageOutput &output)
{
    auto fail = [](const QString &file, const QString &reason) {
        return PageOutcome{file, Outcome::failed(reason)};
    };

    // processEvents lets the busy pointer show before the slow work starts.
    platform.setBusyPointer(true);
    platform.processEvents();

    // Work files stay out of the user's folder: a file of theirs named like one of them
    // is never touched.
    QTemporaryDir workFolder;
    const QString bitmapPath = workFolder.filePath(QStringLiteral("card_HTM.BMP"));
    const QString workPngPath = workFolder.filePath(QStringLiteral("card_HTM.png"));
    const QString textPath = workFolder.filePath(QStringLiteral("card.txt"));
    // Without a work folder nothing is written, and the page is named as the file that failed.
    if (!workFolder.isValid()) {
        platform.setBusyPointer(false);
        return fail(output.page, PageReason::noWorkFolder(workFolder.errorString()));
    }
    // The folder goes also when the tool is ended (a kill, a logout) while a converter runs.
    const FolderRemovedOnSignal removedWithTheTool(workFolder.path());
    // This bitmap is the input that bmp2png converts.
    if (const Outcome saved = saveBitmap(strip, bitmapPath); !saved) {
        platform.setBusyPointer(false);
        return fail(output.page, PageReason::pictureNotSaved(saved.reason()));
    }
    platform.processEvents();

    // A converter that fails leaves the page and the picture beside it as they were.
    ConvertedStrip converted;
    const Outcome conversion =
        convertStrip(platform, bitmapPath, workPngPath, textPath, strip.size(), converted);
    // A converter failure returns before any file in the user's folder is written.
    if (!conversion) {
        platform.setBusyPointer(false);
        return fail(output.page, conversion.reason());
    }

    // Only mode 1 embeds the picture; any other value keeps it as a separate PNG.
    const bool inside = output.imageMode == 1;
    // Resolved so that an existing file whose name differs only in case is the one replaced.
    const QString pngPath = PathCase::resolve(output.picture());
    Outcome pictureWritten = Outcome::done();
    QStringList pictureLines;
    if (inside) {
        // Each Base64 line becomes its own page line, so the src value spans the CR LF breaks
        // until "'>" closes it.
        pictureLines.append(DataImageStart);
        pictureLines += converted.base64Lines;
        pictureLines.append(QStringLiteral("'>"));
    } else {
        // Only the file-name part goes into the page, percent-encoded by pictureAddress.
        pictureLines.append(QLatin1String("<IMG ALT='' src='") + pictureAddress(Nom_Fic(pngPath)) +
                            QLatin1String("'>"));
    }

    const QByteArray page = pageText(commun, doc.title(), doc.body(), pictureLines).toUtf8();
    const Outcome pageWritten = SafeWrite::writeFile(output.page, page);
    // The picture beside the page only once the page is written: a page that fails leaves
    // the earlier page and its picture together as they were.
    if (pageWritten && !inside)
        pictureWritten = SafeWrite::writeFile(pngPath, converted.png);

    platform.processEvents();
    platform.setBusyPointer(false);

    // The page's failure is reported before the picture's; when the page fails, the picture was
    // never attempted and is still done.
    if (!pageWritten)
        return {output.page, pageWritten};
    if (!pictureWritten)
        return {pngPath, pictureWritten};
    // A default PageOutcome has an empty failedFile and a done outcome.
    return {};
}

namespace PageReason {

QString noWorkFolder(const QString &why)
{
    return QStringLiteral("no temporary folder for the card picture: ") + why;
}

QString pictureNotSaved(const QString &why)
{
    return QStringLiteral("the card picture could not be saved: ") + why;
}

} // namespace PageReason
