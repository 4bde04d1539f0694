#pragma once

#include "document/commun.h"

#include <QString>

// Body lines are meant to hold at most 49 characters: 50 is too long, 49 fits. Lines end
// in CR LF; a blank is the space character alone.

// The body reflowed: every line of 50 or more characters that holds a blank is cut at the
// last blank at or before column 50 (or at its first blank when that lies beyond column
// 50), the blank becoming CR LF. Nothing is appended, so reflowing a reflowed body changes
// nothing. At a LF that has no CR before it the reflow stops: the rest of the body from
// the start of that line on comes back unchanged. Never fails.
QString Recadre_Texte(const QString &body);

// Sets commun.A_Recadrer when the body holds a line of 50 or more characters, or a LF
// without a CR before it, where the reflow would look at it. Returns at once when the
// flag is already set; never clears it and never changes the body.
void Test_Cadrage(const QString &body, Commun &commun);
