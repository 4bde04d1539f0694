#include "html/entitytable.h"

namespace {

struct EntityPair
{
    char16_t character;
    const char16_t *entity;
};

// The table in its order; the small y with diaeresis has no capital beside it.
constexpr EntityPair EntityTable[] = {
    {u' ', u"&nbsp;"},        {u'\u00C1', u"&Aacute;"}, {u'\u00E1', u"&aacute;"},
    {u'\u00C2', u"&Acirc;"},  {u'\u00E2', u"&acirc;"},  {u'\u00C6', u"&AElig;"},
    {u'\u00E6', u"&aelig;"},  {u'\u00C0', u"&Agrave;"}, {u'\u00E0', u"&agrave;"},
    {u'\u00C5', u"&Aring;"},  {u'\u00E5', u"&aring;"},  {u'\u00C3', u"&Atilde;"},
    {u'\u00E3', u"&atilde;"}, {u'\u00C4', u"&Auml;"},   {u'\u00E4', u"&auml;"},
    {u'\u00C7', u"&Ccedil;"}, {u'\u00E7', u"&ccedil;"}, {u'\u00C9', u"&Eacute;"},
    {u'\u00E9', u"&eacute;"}, {u'\u00CA', u"&Ecirc;"},  {u'\u00EA', u"&ecirc;"},
    {u'\u00C8', u"&Egrave;"}, {u'\u00E8', u"&egrave;"}, {u'\u00D0', u"&ETH;"},
    {u'\u00F0', u"&eth;"},    {u'\u00CB', u"&Euml;"},   {u'\u00EB', u"&euml;"},
    {u'\u00CD', u"&Iacute;"}, {u'\u00ED', u"&iacute;"}, {u'\u00CE', u"&Icirc;"},
    {u'\u00EE', u"&icirc;"},  {u'\u00CC', u"&Igrave;"}, {u'\u00EC', u"&igrave;"},
    {u'\u00CF', u"&Iuml;"},   {u'\u00EF', u"&iuml;"},   {u'\u00DA', u"&Uacute;"},
    {u'\u00FA', u"&uacute;"}, {u'\u00DB', u"&Ucirc;"},  {u'\u00FB', u"&ucirc;"},
    {u'\u00D9', u"&Ugrave;"}, {u'\u00F9', u"&ugrave;"}, {u'\u00DC', u"&Uuml;"},
    {u'\u00FC', u"&uuml;"},   {u'\u00DD', u"&Yacute;"}, {u'\u00FD', u"&yacute;"},
    {u'\u00FF', u"&yuml;"},
};
static_assert(std::size(EntityTable) == 46);

// The reference for a markup character, or nullptr for any other character.
const char16_t *markupEntity(QChar c)
{
    switch (c.unicode()) {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    default:
        return nullptr;
    }
}

} // namespace

void Init_Html(Commun &commun)
{
    commun.Car_Html.clear();
    commun.Ent_Html.clear();
    for (const EntityPair &pair : EntityTable) {
        commun.Car_Html.append(QString(QChar(pair.character)));
        commun.Ent_Html.append(QString::fromUtf16(pair.entity));
    }
}

QString Code_Html(const Commun &commun, const QString &text)
{
    // Every character is replaced independently, so one pass from the start gives the same
    // text as replacing each position in turn from the end.
    const qsizetype tableSize = std::min(commun.Car_Html.size(), commun.Ent_Html.size());
    QString result;
    result.reserve(text.size() + text.size() / 4);
    for (const QChar c : text) {
        if (const char16_t *markup = markupEntity(c)) {
            result += QString::fromUtf16(markup);
            continue;
        }
        // Only the blank and letters from U+00C0 up stand in the table.
        const bool candidate = c == QLatin1Char(' ') || c.unicode() >= 0xC0;
        qsizetype found = -1;
        for (qsizetype i = 0; candidate && i < tableSize; ++i) {
            const QString &entry = commun.Car_Html[i];
            if (entry.size() == 1 && entry[0] == c) {
                found = i;
                break;
            }
        }
        if (found >= 0)
            result += commun.Ent_Html[found];
        else
            result += c;
    }
    return result;
}
