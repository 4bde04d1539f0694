#pragma once

#include "document/commun.h"
#include "document/documentaide.h"

#include <QLatin1StringView>
#include <QString>

// The title drawn as a banner of six lines of large letters made of ASCII characters. Each
// character of the title takes one glyph: the letters a to z (either case) their own shape,
// every other character a blank column; a character is a code point, so a surrogate pair
// takes one column. Glyphs are joined with no column between them.
class AsciiArt
{
public:
    static constexpr int GlyphCount = 27; // a to z, then the blank column of any other character
    static constexpr int OtherGlyph = 27;
    static constexpr int RowCount = 6;

    // The glyph, 1 to 27, that draws character c: 1 to 26 for the letters a to z in either
    // case, 27 for any other character (blank, digit, punctuation, accented letter).
    static int glyphOf(QChar c);

    // Row row (1 to 6, top to bottom) of glyph glyph (1 to 27); all six rows of a glyph have
    // the same width. Empty for an index out of range.
    static QLatin1StringView glyphRow(int glyph, int row);

    // The banner of title: six rows, each the joined rows of the title's glyphs followed by
    // CR LF, so 6 x (W + 2) characters where W is the sum of the glyph widths. The title is
    // taken as it stands, blanks included. An empty title gives six empty lines.
    static QString banner(const QString &title);

    // Replaces the body with before, the banner of the document's title, and after, in one
    // step, and puts the cursor at commun.Annule_Pos plus the banner's length. before and
    // after are the body split at the cursor by the insert tools, which have saved the
    // cursor in Annule_Pos.
    static void insertBanner(DocumentAide &doc, const Commun &commun, const QString &before,
                             const QString &after);
};
