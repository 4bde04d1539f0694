#pragma once

#include "document/commun.h"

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

    // The page at commun.Cible for commun.Fichier in commun.Type_Html, as they stand.
    static PageOutput of(const Commun &commun);
    // The PNG beside the page: the stem of currentFile (or, without one, of the page)
    // followed by "_HTM.png".
    QString picture() const;
};

// Writes the HTML help page of the document at output.page, UTF-8 without byte-order mark.
// Call it after the image mode dialog has chosen output.imageMode and the card strip has
// been drawn (strip). Image mode 1 puts the strip inside the page as Base64 data; any other
// value writes it at output.picture() and refers to it by its file name (an existing file
// whose name differs only in case is replaced and named as it is). commun gives the entity
// table only. The work files (bitmap, PNG, Base64 text) live in a private temporary folder
// removed at the end; no other file is touched. The converters turn the bitmap into the
// picture as convertStrip says. In mode 2 the PNG is written after the page, and only when
// the page was. Busy pointer on while it runs, off at the end; pending events run between
// its steps, so doc must be a copy that nothing else changes meanwhile.
// Returns true when the page (and in mode 2 its PNG) was written. Returns false with
// *failedFile and *error (when given) naming the file that could not be written and why,
// for the caller's write-failure message: when the strip cannot be saved as the work bitmap
// or a converter fails (the error then names the converter and what went wrong), nothing
// is written and the file named is the page; a page that cannot be written leaves the
// previous one, and in mode 2 the previous PNG, as they were.
bool Genere_Htm(const DocumentAide &doc, const Commun &commun, Platform &platform,
                const QImage &strip, const PageOutput &output, QString *failedFile = nullptr,
                QString *error = nullptr);
