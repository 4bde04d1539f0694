#pragma once

#include "document/commun.h"

#include <QString>

// The character-entity table of the HTML page: the blank and 45 accented letters, each
// written as its named character reference.

// Fills commun.Car_Html and commun.Ent_Html with the 46 pairs of the table, in its order
// (the blank first, "&yuml;" last). Called once at start-up; nothing changes them later.
void Init_Html(Commun &commun);

// The text with every character of the table replaced by its entity, and every "&", "<"
// and ">" written as "&amp;", "&lt;" and "&gt;" so that typed markup reaches the page as
// text; every other character is copied unchanged. Capital and small letters are distinct
// entries. An empty table converts only the three markup characters. Cannot fail.
QString Code_Html(const Commun &commun, const QString &text);
