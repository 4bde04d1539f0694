#pragma once

#include "document/commun.h"
#include "document/documentaide.h"
#include "files/outcome.h"

#include <QString>
#include <QStringView>

// The help text file (.hlp): the title line, the caption line of the upper row, that of
// the lower row, then the body lines; 8-bit text, CR LF after every line. On a caption
// line the captions are each followed by the separator, "#", or "|" when some caption
// holds "#", or "¤" when some caption holds "|" (all ten captions count, hidden ones too);
// a merged row is written as its first caption and one separator.

// Writes the document to cible, replacing the file there (name matched without regard to
// case) through an atomic replace. With cadrageAuto the body is reflowed first and the
// reflowed body is written and set on the document. Lets no events run. Fails with the
// reason when the file cannot be written; the file there and the document are then left
// as they were.
Outcome Genere_Hlp(DocumentAide &doc, const QString &cible, bool cadrageAuto);

// Reads the help file at commun.Fichier into the document, which the caller has cleared.
// The body is emptied and A_Recadrer cleared first; the title, the caption rows and the
// body are then set from the file. Without Cadrage_Auto, a body line of 50 or more
// characters, or a finding of the body check (Test_Cadrage) on the body read, sets
// A_Recadrer, and the reflow button is then to be shown. A file that cannot be read leaves
// the document as the caller left it with an empty body, and fails with the reason.
Outcome Cherche_Com3(DocumentAide &doc, Commun &commun);

// How many times sought occurs in text, case sensitive, overlapping finds included; 0 for
// an empty sought text.
qsizetype Compte_Car(QStringView text, QStringView sought);
