#pragma once

#include "document/commun.h"
#include "document/documentaide.h"
#include "files/outcome.h"

#include <QString>
#include <QStringView>

// Key captions from the emulator's program listings: a comment written at the label of
// one of the ten user keys becomes that key's caption. Lines are trimmed of blanks before
// any test; the instruction word "LBL" and the key names are compared exactly. Only
// captions are set; when several comments reach one key the last one wins.

// Reads the mnemonic listing (.kvp, .rpn) at commun.Fichier: a line holding "//" gives the
// comment (from its third character on), and a following line "LBL <key>" gives the key
// (the name changed to upper case). Fails with the reason when the file cannot be read;
// captions set before then stay.
Outcome Cherche_Com1(DocumentAide &doc, const Commun &commun);

// Reads the numbered listing (.lst) at commun.Fichier: a line with "LBL" in columns 8 to
// 10 and "//" gives the comment (from the third character after "//"), and the next line
// gives the key name from its column 8 on. Fails with the reason when the file cannot be
// read; captions set before then stay.
Outcome Cherche_Com2(DocumentAide &doc, const Commun &commun);

// A comment cleaned for use as a caption: every "*", "¤" and "=" becomes a blank, then
// the outer blanks are removed. Inner runs of blanks stay.
QString Nettoie_Com(QStringView comLig);
