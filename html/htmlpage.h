#pragma once

#include "document/commun.h"

#include <QString>
#include <QStringList>

class DocumentAide;
class Platform;
class QImage;

// Name of the converter programs in the program folder.
inline constexpr char16_t Bmp2PngProgram[] = u"bmp2png";
inline constexpr char16_t Base64Program[] = u"base64";

// The page lines for one body, by the body rule: a line of exactly 49 "=" or 49 "-" becomes
// a horizontal rule, any other line (the empty one included) its Code_Html text followed by
// "<BR>". Lines end at CR LF or at a lone CR; a last line without a line end gives a page
// line unless it is empty or blanks only.
QStringList bodyPageLines(const Commun &commun, const QString &body);

// The whole page text, CR LF after every line. pictureLines are the lines between the
// table line above the picture and the one below it (the IMG element, see Genere_Htm).
QString pageText(const Commun &commun, const QString &title, const QString &body,
                 const QStringList &pictureLines);

// Writes the HTML help page of the document at commun.Cible, UTF-8 without byte-order mark.
// Call it after the image mode dialog has set commun.Type_Html and the card strip has been
// drawn (strip). Type_Html 1 puts the strip inside the page as Base64 data; any other
// value writes it beside the page as the stem of commun.Fichier followed by "_HTM.png" and
// refers to it by its file name (an existing file whose name differs only in case is
// replaced and named as it is). The work files (bitmap, Base64 text, and in mode 1 the
// PNG) live in a private temporary folder removed at the end; a leftover stem +
// "_HTM.png.bak" is deleted; no other file is touched. The converters bmp2png and base64 of
// the program folder are run through platform.runProgram, each waited for at most 5000 ms;
// a converter that is missing or fails leaves its output missing and the page is still
// written; so does a Base64 text that is not Base64 lines (only the encoding reaches the
// page). In mode 2 the PNG is written after the page, and only when the page was.
// Busy pointer on while it runs, off at the end.
// Returns true when the page (and in mode 2 a produced PNG) was written. Returns false with
// *failedFile and *error (when given) naming the file that could not be written and why,
// for the caller's write-failure message: when the strip cannot be saved as the work bitmap
// nothing is written and the file named is the page; a page that cannot be written leaves
// the previous one, and in mode 2 the previous PNG, as they were.
bool Genere_Htm(const DocumentAide &doc, Commun &commun, Platform &platform, const QImage &strip,
                QString *failedFile = nullptr, QString *error = nullptr);
