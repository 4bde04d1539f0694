#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The body as the document holds it (lines joined by CR LF, positions counting a line end
// as two characters) and as the body field shows it (one character per line end). A lone
// CR or LF inside a line is shown as a stand-in so that it stays a character of its line.
namespace BodyText {

inline constexpr QChar CrStandIn{0x240D}; // SYMBOL FOR CARRIAGE RETURN
inline constexpr QChar LfStandIn{0x240A}; // SYMBOL FOR LINE FEED

// The text to give the field: every CR LF becomes "\n", every lone CR or LF its stand-in.
QString toShown(QStringView body);

// The document body of a text read from the field (QTextDocument::toRawText): every line
// end ("\n", the block separator U+2029, the line separator U+2028 of Shift+Enter) becomes
// CR LF and every stand-in its CR or LF. Everything else, the no-break space included,
// is kept.
QString toBody(QStringView shown);

// The field position of a body position. A position between the CR and the LF of a line
// end is the end of its line; one past the end of the body is the end of the text.
int shownPosition(QStringView body, int bodyPosition);

// The body position of a field position: the position plus one for each line end before it.
int bodyPosition(QStringView shown, int shownPosition);

} // namespace BodyText
