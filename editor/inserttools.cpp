/*
 * Builds the text blocks of the body insert buttons and applies them with a one-level undo. insert
 * saves the body and the split cursor in Commun's Annule_Texte and Annule_Pos before changing
 * anything. It then splits the body so the block starts on a fresh line, and either passes both
 * parts to AsciiArt for a banner or joins them around the block. undo puts back the saved pair,
 * and the next insert overwrites it.
 */
#include "editor/inserttools.h"

#include "document/blanks.h"
#include "document/characters.h"
#include "editor/asciiart.h"

#include <algorithm>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The header cells are fixed-width: each is cut or padded to its width.
QString headerCell(const QString &cell, int width)
{
    // Truncation is on. Widths 6 + 22 + 11 + 10 add up to LineWidth, so the header is always
    // exactly 49 characters before its CR LF.
    return cell.leftJustified(width, u' ', true);
}

} // namespace

BodySplit InsertTools::split(const QString &body, int cursor)
{
    // Example: cursor -3 becomes 0, and cursor 99 on a 10-character body becomes 10.
    qsizetype c = std::clamp<qsizetype>(cursor, 0, body.size());
    // Example: in "ab\r\ncd", cursor 3 sits between CR and LF and becomes 4.
    if (c > 0 && c < body.size() && body[c - 1] == u'\r' && body[c] == u'\n')
        ++c;

    BodySplit result;
    result.cursor = static_cast<int>(c);
    if (c == 0) {
        result.after = body;
        return result;
    }
    result.before = body.first(c);
    // Example: "ab" split at 2 gives before "ab\r\n", while result.cursor stays 2.
    if (!result.before.endsWith(LineEnd))
        result.before += LineEnd;
    result.after = body.sliced(c);
    return result;
}

QString InsertTools::spacedTitle(const QString &title)
{
    const QString text = Characters::capitals(Blanks::trimmed(title));
    const qsizetype length = Characters::count(text);
    // Example: "HELP" (4) gives 20 blanks then "H E L P ", 28 characters. In general 24 - n + 2n =
    // 24 + n, at most 48 for n = 24, so the line stays within LineWidth.
    if (length < 25) {
        QString line(24 - length, u' ');
        line.reserve(24 + text.size());
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype units = Characters::unitsAt(text, i);
            line += QStringView(text).sliced(i, units);
            line += u' ';
            i += units;
        }
        return line;
    }
    if (length > LineWidth)
        return text;
    // Example: a 30-character title gets (49 - 30) / 2 = 9 blanks, 39 characters in all.
    return QString((LineWidth - length) / 2, u' ') + text;
}

QString InsertTools::block(InsertKind kind, const DocumentAide &doc, const Commun &commun)
{
    switch (kind) {
    case InsertKind::EqualsRule:
        return QString(LineWidth, u'=') + LineEnd;
    case InsertKind::DashRule:
        return QString(LineWidth, u'-') + LineEnd;
    case InsertKind::StepHeader:
        return headerCell(commun.Entete1, 6) + headerCell(commun.Entete2, 22) +
               headerCell(commun.Entete3, 11) + headerCell(commun.Entete4, 10) + LineEnd;
    case InsertKind::SpacedTitle:
        return spacedTitle(doc.title()) + LineEnd;
    case InsertKind::Banner:
        break;
    }
    return QString();
}

void InsertTools::insert(DocumentAide &doc, Commun &commun, InsertKind kind, int selectionStart)
{
    const QString body = doc.body();
    const BodySplit parts = split(body, selectionStart);
    // The undo pair is saved before the Banner branch, so Undo also restores a banner insert.
    commun.Annule_Texte = body;
    commun.Annule_Pos = parts.cursor;

    if (kind == InsertKind::Banner) {
        AsciiArt::insertBanner(doc, commun, parts.before, parts.after);
        return;
    }
    const QString text = block(kind, doc, commun);
    doc.setBody(parts.before + text + parts.after);
    // The new cursor is computed from Annule_Pos, the split cursor, plus the block's length.
    doc.setBodyCursor(commun.Annule_Pos + static_cast<int>(text.size()));
}

void InsertTools::undo(DocumentAide &doc, const Commun &commun)
{
    doc.setBody(commun.Annule_Texte);
    doc.setBodyCursor(commun.Annule_Pos);
}
