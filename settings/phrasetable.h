#pragma once

#include <QString>
#include <QStringList>

struct Commun;

// The language phrase files "vemlx" + code + ".lan" in the program folder, one phrase a
// line, and the step-table header cells filled from them. programFolder may end with "/"
// or not; file names are matched without regard to case.

// Path of the phrase file of code in programFolder.
QString phraseFilePath(const QString &programFolder, const QString &code);

// Loads the phrase file of commun.CodeLangue into commun.Phrases, replacing what it held,
// and fills Entete1 to Entete4 from phrases 9 to 12. Returns true on success. Returns
// false when the file cannot be read (missing, a folder, unreadable, or a code holding a
// path separator or NUL): Phrases is then left empty and the header cells keep their
// texts. The caller applies the captions only on success (see windowCaption and
// PhraseIndex::LoadedCaptions).
bool loadPhrases(Commun &commun, const QString &programFolder);

// Fills the four header cells from phrases 9 to 12 of commun.Phrases: Entete1 left-aligned
// in 6 characters, Entete2 to Entete4 centred in 22, 11 and 10 (see centreInCell). A
// missing phrase gives a cell of blanks.
void fillHeaderCells(Commun &commun);

// text, trimmed of spaces, centred in width characters: k leading blanks where k is half
// the room left rounded to the even neighbour, then blanks up to width; a text as wide as
// the cell or wider is cut to its first width characters.
QString centreInCell(const QString &text, int width);

// text, trimmed of spaces, padded with blanks or cut on the right to width characters.
QString leftInCell(const QString &text, int width);

// The main window's caption after a phrase load: phrase 1 alone when NomBase is empty,
// otherwise phrase 1, " - " and NomBase.
QString windowCaption(const Commun &commun);

// The language codes of the phrase files in folder: for each file whose name matches
// "vemlx*.lan" without regard to case, characters 6 and 7 of its name. Each code comes
// once, in the order of the file names (compared without regard to case). An empty list
// when the folder is missing.
QStringList availableLanguageCodes(const QString &folder);
