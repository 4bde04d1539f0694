#include "editor/inserttools.h"

#include "document/blanks.h"
#include "editor/asciiart.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The header cells are fixed-width: each is cut or padded to its width.
QString headerCell(const QString &cell, int width)
{
    return cell.leftJustified(width, u' ', true);
}

// True when the 8-bit code page of the tool's files holds c.
bool inCodePage(QChar c)
{
    return c == u'?' || TextCodec::encode(QStringView(&c, 1)) != "?";
}

// Capitals, one character for one: a letter whose capital the code page cannot hold (the
// micro sign) stays as it is, so that nothing is lost when the body is written.
QString capitals(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const QChar upper = c.toUpper();
        result += upper != c && inCodePage(c) && !inCodePage(upper) ? c : upper;
    }
    return result;
}

} // namespace

BodySplit InsertTools::split(const QString &body, int cursor)
{
    qsizetype c = std::clamp<qsizetype>(cursor, 0, body.size());
    if (c > 0 && c < body.size() && body[c - 1] == u'\r' && body[c] == u'\n')
        ++c;

    BodySplit result;
    result.cursor = static_cast<int>(c);
    if (c == 0) {
        result.after = body;
        return result;
    }
    result.before = body.first(c);
    if (!result.before.endsWith(LineEnd))
        result.before += LineEnd;
    result.after = body.sliced(c);
    return result;
}

QString InsertTools::spacedTitle(const QString &title)
{
    const QString text = capitals(Blanks::trimmed(title));
    const qsizetype length = text.size();
    if (length < 25) {
        QString line(24 - length, u' ');
        line.reserve(49);
        for (QChar c : text) {
            line += c;
            line += u' ';
        }
        return line;
    }
    if (length > LineWidth)
        return text;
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
    commun.Annule_Texte = body;
    commun.Annule_Pos = parts.cursor;

    if (kind == InsertKind::Banner) {
        AsciiArt::insertBanner(doc, commun, parts.before, parts.after);
        return;
    }
    const QString text = block(kind, doc, commun);
    doc.setBody(parts.before + text + parts.after);
    doc.setBodyCursor(commun.Annule_Pos + static_cast<int>(text.size()));
}

void InsertTools::undo(DocumentAide &doc, const Commun &commun)
{
    doc.setBody(commun.Annule_Texte);
    doc.setBodyCursor(commun.Annule_Pos);
}
