/*
 * Builds a six-row banner of large letters for a title from a fixed glyph table, and puts it into
 * the body at the cursor. glyphOf maps a character to its 1-based glyph, and glyphRow gives one
 * row of one glyph. banner walks the title one code point at a time, collects the glyphs, then
 * writes the rows top to bottom with CR LF after each. insertBanner ties this to the document: it
 * sets the new body and moves the cursor past the banner.
 */
#include "editor/asciiart.h"

#include "document/characters.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

using Glyph = std::array<std::string_view, AsciiArt::RowCount>;

// Every character between the quotes belongs to the row, blanks included.
constexpr std::array<Glyph, AsciiArt::GlyphCount> Glyphs = {
    // a
    Glyph{R"(       )", R"(  __ _ )", R"( / _` |)", R"(| (_| |)", R"( \__,_|)", R"(       )"},
    // b
    Glyph{R"( _     )", R"(| |__  )", R"(| '_ \ )", R"(| |_) |)", R"(|_.__/ )", R"(       )"},
    // c
    Glyph{R"(      )", R"(  ___ )", R"( / __|)", R"(| (__ )", R"( \___|)", R"(      )"},
    // d
    Glyph{R"(     _ )", R"(  __| |)", R"( / _` |)", R"(| (_| |)", R"( \__,_|)", R"(       )"},
    // e
    Glyph{R"(      )", R"(  ___ )", R"( / _ \)", R"(|  __/)", R"( \___|)", R"(      )"},
    // f
    Glyph{R"(  __ )", R"( / _|)", R"(| |_ )", R"(|  _|)", R"(|_|  )", R"(     )"},
    // g
    Glyph{R"(       )", R"(  __ _ )", R"( / _` |)", R"(| (_| |)", R"( \__, |)", R"( |___/ )"},
    // h
    Glyph{R"( _     )", R"(| |__  )", R"(| '_ \ )", R"(| | | |)", R"(|_| |_|)", R"(       )"},
    // i
    Glyph{R"( _ )", R"((_))", R"(| |)", R"(| |)", R"(|_|)", R"(   )"},
    // j
    Glyph{R"(   _ )", R"(  (_))", R"(  | |)", R"(  | |)", R"( _/ |)", R"(|__/ )"},
    // k
    Glyph{R"( _    )", R"(| | __)", R"(| |/ /)", R"(|   < )", R"(|_|\_\)", R"(      )"},
    // l
    Glyph{R"( _ )", R"(| |)", R"(| |)", R"(| |)", R"(|_|)", R"(   )"},
    // m
    Glyph{R"(           )", R"( _ __ ___  )", R"(| '_ ` _ \ )", R"(| | | | | |)", R"(|_| |_| |_|)",
          R"(           )"},
    // n
    Glyph{R"(       )", R"( _ __  )", R"(| '_ \ )", R"(| | | |)", R"(|_| |_|)", R"(       )"},
    // o
    Glyph{R"(       )", R"(  ___  )", R"( / _ \ )", R"(| (_) |)", R"( \___/ )", R"(       )"},
    // p
    Glyph{R"(       )", R"( _ __  )", R"(| '_ \ )", R"(| |_) |)", R"(| .__/ )", R"(|_|    )"},
    // q
    Glyph{R"(       )", R"(  __ _ )", R"( / _` |)", R"(| (_| |)", R"( \__, |)", R"(    |_|)"},
    // r
    Glyph{R"(      )", R"( _ __ )", R"(| '__|)", R"(| |   )", R"(|_|   )", R"(      )"},
    // s
    Glyph{R"(     )", R"( ___ )", R"(/ __|)", R"(\__ \)", R"(|___/)", R"(     )"},
    // t
    Glyph{R"( _   )", R"(| |_ )", R"(| __|)", R"(| |_ )", R"( \__|)", R"(     )"},
    // u
    Glyph{R"(       )", R"( _   _ )", R"(| | | |)", R"(| |_| |)", R"( \__,_|)", R"(       )"},
    // v
    Glyph{R"(       )", R"(__   __)", R"(\ \ / /)", R"( \ V / )", R"(  \_/  )", R"(       )"},
    // w
    Glyph{R"(          )", R"(__      __)", R"(\ \ /\ / /)", R"( \ V  V / )", R"(  \_/\_/  )",
          R"(          )"},
    // x
    Glyph{R"(       )", R"( __  __)", R"( \ \/ /)", R"(  >  < )", R"( /_/\_\)", R"(       )"},
    // y
    Glyph{R"(       )", R"( _   _ )", R"(| | | |)", R"(| |_| |)", R"( \__, |)", R"( |___/ )"},
    // z
    Glyph{R"(     )", R"( ____)", R"(|_  /)", R"( / / )", R"(/___|)", R"(     )"},
    // any other character
    Glyph{R"( )", R"( )", R"( )", R"( )", R"( )", R"( )"},
};

// Checked at compile time because banner measures each glyph by its first row only; a later row of
// another width would shift the columns of every glyph after it on that row.
constexpr bool rowsHaveOneWidth()
{
    for (const Glyph &glyph : Glyphs) {
        for (std::string_view row : glyph) {
            if (row.size() != glyph[0].size())
                return false;
        }
    }
    return true;
}
static_assert(rowsHaveOneWidth(), "every row of a glyph must be as wide as its first");

} // namespace

int AsciiArt::glyphOf(QChar c)
{
    const char16_t u = c.unicode();
    // Example: 'c' and 'C' both give 3; a digit, a blank or an accented letter falls through to
    // OtherGlyph.
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 1;
    if (u >= u'A' && u <= u'Z')
        return u - u'A' + 1;
    return OtherGlyph;
}

QLatin1StringView AsciiArt::glyphRow(int glyph, int row)
{
    // Both indices are 1-based, like the result of glyphOf; glyph 0 or 28, or row 0 or 7, gives an
    // empty view.
    if (glyph < 1 || glyph > GlyphCount || row < 1 || row > RowCount)
        return {};
    // Minus one turns the 1-based indices into array indices. The view points into the static
    // table of literals, so it stays valid after the call.
    const std::string_view text = Glyphs[glyph - 1][row - 1];
    return QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
}

QString AsciiArt::banner(const QString &title)
{
    // The glyphs are gathered first so that the total width is known before any row is built.
    std::vector<const Glyph *> glyphs;
    glyphs.reserve(static_cast<size_t>(title.size()));
    qsizetype width = 0;
    // The loop steps by the units of the code point at i, so a surrogate pair advances two units
    // but adds one glyph. Only its first unit is looked up, and glyphOf maps that unit to
    // OtherGlyph.
    for (qsizetype i = 0; i < title.size(); i += Characters::unitsAt(title, i)) {
        // glyphOf returns 1 to 27, so the index minus one always lies inside the table.
        const Glyph &glyph = Glyphs[glyphOf(title[i]) - 1];
        glyphs.push_back(&glyph);
        width += static_cast<qsizetype>(glyph[0].size());
    }

    QString result;
    // Each row is width characters plus CR LF. Example: the title "ab" has widths 7 + 7 = 14, so
    // the banner is 6 x 16 = 96 characters.
    result.reserve(RowCount * (width + 2));
    for (int row = 0; row < RowCount; ++row) {
        for (const Glyph *glyph : glyphs) {
            const std::string_view text = (*glyph)[row];
            result += QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
        }
        // Every row, the last one included, ends with CR LF, the document's line end.
        result += u"\r\n";
    }
    return result;
}

void AsciiArt::insertBanner(DocumentAide &doc, const Commun &commun, const QString &before,
                            const QString &after)
{
    const QString art = banner(doc.title());
    doc.setBody(before + art + after);
    // art.size() counts each CR LF as two characters, as document positions do, so the cursor
    // lands just after the banner's last line end.
    doc.setBodyCursor(commun.Annule_Pos + static_cast<int>(art.size()));
}
