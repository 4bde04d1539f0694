#pragma once

#include "document/commun.h"
#include "document/documentaide.h"

#include <QString>

// The blocks that the insert buttons put into the body. Each value is the index of its
// button Ajout(i); index 3 is Undo.
enum class InsertKind
{
    EqualsRule = 0,  // 49 "=" characters
    DashRule = 1,    // 49 "-" characters
    StepHeader = 2,  // the four header cells Entete1 to Entete4 joined
    SpacedTitle = 4, // the title in capitals, spaced out and centred
    Banner = 5,      // the title as an ASCII-art banner
};

// The body cut at the cursor so that a block goes in on a line of its own.
struct BodySplit
{
    QString before; // text before the cursor, ending in CR LF unless empty
    QString after;  // text from the cursor on
    int cursor = 0; // the cursor the split was made at, within the body
};

// The body insert tools and their one-level undo. Positions count each line end as its two
// characters CR LF, as the document does.
class InsertTools
{
public:
    static constexpr int LineWidth = 49; // width of a rule line and of the step-table header

    // Splits body at cursor. The cursor is first brought within the body; one that stands
    // between the CR and the LF of a line end moves behind the LF. At 0, before is empty and
    // after is the whole body. Otherwise before is the text up to the cursor, with CR LF
    // added unless it already ends with CR LF, and after is the rest.
    static BodySplit split(const QString &body, int cursor);

    // The line of the spaced-title tool, without its CR LF: the title without its leading
    // and trailing blanks, in capitals. Under 25 characters each character is followed by a
    // blank and the line starts with 24 - length blanks; from 25 to 49 characters it starts
    // with (49 - length) / 2 blanks; over 49 characters it is the title alone. Characters
    // and the length are counted in code points, so a surrogate pair is never split.
    static QString spacedTitle(const QString &title);

    // The block of kind, CR LF included. Banner is not built here (see AsciiArt) and gives
    // an empty text.
    static QString block(InsertKind kind, const DocumentAide &doc, const Commun &commun);

    // Click of an insert button: splits the body at selectionStart (the cursor, or the start
    // of the selection, whose text stays in the body), saves the body and the cursor in
    // Annule_Texte and Annule_Pos, puts the block between the two parts and sets the cursor
    // to Annule_Pos plus the block's length. The caller shows the Undo button afterwards.
    static void insert(DocumentAide &doc, Commun &commun, InsertKind kind, int selectionStart);

    // Click of Undo: the body and the cursor become those saved by the last insert. The
    // caller hides the Undo button afterwards.
    static void undo(DocumentAide &doc, const Commun &commun);
};
