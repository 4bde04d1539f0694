#pragma once

#include "document/commun.h"
#include "files/outcome.h"

#include <QString>
#include <QStringList>

class DocumentAide;
class Platform;
class QImage;

// The page lines for one body, by the body rule: a line of exactly 49 "=" or 49 "-" becomes
// a horizontal rule, any other line (the empty one included) its Code_Html text followed by
// "<BR>". Lines end at CR LF or at a lone CR; a last line without a line end gives a page
// line unless it is empty or blanks only.
QStringList bodyPageLines(const Commun &commun, const QString &body);

// The whole page text, CR LF after every line. pictureLines are the lines between the
// table line above the picture and the one below it (the IMG element, see Genere_Htm).
QString pageText(const Commun &commun, const QString &title, const QString &body,
                 const QStringList &pictureLines);

// Where a page goes and how its picture is kept, fixed when the command that writes it
// starts: nothing that runs while the page is made can move them.
struct PageOutput
{
    QString page;        // path of the page
    QString currentFile; // the current file, whose stem names the picture beside the page;
                         // blank: the page's stem names it
    int imageMode = 0;   // Type_Html: 1 inside the page, anything else a separate PNG

    // The PNG beside the page: the stem of currentFile (or, without one, of the page)
    // followed by "_HTM.png".
    QString picture() const;
};

// What Genere_Htm did: done, or the file it could not write and why. A strip that could
// not be converted writes nothing and names the page; a page not written leaves the previous
// page and picture as they were; the picture is written only after the page, so when the
// picture is named the new page is there.
struct [[nodiscard]] PageOutcome
{
    QString failedFile; // empty when done
    Outcome outcome = Outcome::done();
};

// Writes the page of doc at output.page (UTF-8, no byte-order mark) with strip, turned into
// a picture by convertStrip: inside the page as Base64 in image mode 1, otherwise written at
// output.picture() (replacing a file whose name differs only in case) and named in the page.
// commun gives the entity table only; no other file is touched. Runs under the busy pointer
// and lets pending events run, so doc must be a copy that nothing else changes meanwhile.
PageOutcome Genere_Htm(const DocumentAide &doc, const Commun &commun, Platform &platform,
                       const QImage &strip, const PageOutput &output);

// Why the card picture of a page could not be prepared for the converters, each text
// defined once.
namespace PageReason {

// "no temporary folder for the card picture: <why>"
QString noWorkFolder(const QString &why);
// "the card picture could not be saved: <why>"
QString pictureNotSaved(const QString &why);

} // namespace PageReason
