/*
 * Checks the entity table that Init_Html fills into a Commun, and Code_Html, which converts text
 * with it. withTable builds a fresh Commun for each test, because Code_Html reads Car_Html and
 * Ent_Html and these are empty until Init_Html has run. The two lists are parallel: the character
 * at an index is replaced by the entity at the same index. Characters that are not in the table
 * are copied.
 */
#include "html/entitytable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Commun withTable()
{
    Commun commun;
    Init_Html(commun);
    return commun;
}

} // namespace

TEST(EntityTable, HoldsTheFortySixPairsInTheirOrder)
{
    const Commun commun = withTable();
    ASSERT_EQ(commun.Car_Html.size(), 46);
    ASSERT_EQ(commun.Ent_Html.size(), 46);
    // Index 0 pairs a blank with &nbsp;. The capital and small forms of a letter sit side by side,
    // as 15 and 16 do for Ç and ç, and 23 and 24 for Ð and ð.
    const QList<std::tuple<int, QString, QString>> samples = {
        {0, u" "_s, u"&nbsp;"_s},         {1, u"\u00C1"_s, u"&Aacute;"_s},
        {5, u"\u00C6"_s, u"&AElig;"_s},   {15, u"\u00C7"_s, u"&Ccedil;"_s},
        {16, u"\u00E7"_s, u"&ccedil;"_s}, {23, u"\u00D0"_s, u"&ETH;"_s},
        {24, u"\u00F0"_s, u"&eth;"_s},    {44, u"\u00FD"_s, u"&yacute;"_s},
        {45, u"\u00FF"_s, u"&yuml;"_s},
    };
    for (const auto &[index, character, entity] : samples) {
        EXPECT_EQ(commun.Car_Html[index], character) << index;
        EXPECT_EQ(commun.Ent_Html[index], entity) << index;
    }
    // Each table character is a single UTF-16 unit, and each entity is a complete reference from
    // '&' to ';'.
    for (qsizetype i = 0; i < 46; ++i) {
        EXPECT_EQ(commun.Car_Html[i].size(), 1) << i;
        EXPECT_TRUE(commun.Ent_Html[i].startsWith(u'&') && commun.Ent_Html[i].endsWith(u';')) << i;
    }
}

TEST(CodeHtml, ReplacesTableCharactersAndMarkupAndKeepsTheRest)
{
    const Commun commun = withTable();
    // Every blank becomes &nbsp;, and <, > and & are escaped. An entity already present in the
    // text gets its '&' escaped, so "&eacute;" shows as text. Letters missing from the table and
    // characters beyond Windows-1252 are copied unchanged.
    const QList<std::pair<QString, QString>> cases = {
        {u""_s, u""_s},
        {u"  "_s, u"&nbsp;&nbsp;"_s},
        {u" a "_s, u"&nbsp;a&nbsp;"_s},
        {u"avec image int\u00E9gr\u00E9e dans le HTML"_s,
         u"avec&nbsp;image&nbsp;int&eacute;gr&eacute;e&nbsp;dans&nbsp;le&nbsp;HTML"_s},
        {u"\u00C7\u00E7"_s, u"&Ccedil;&ccedil;"_s},
        // Letters outside the table: o diaeresis, capital N tilde, capital Y diaeresis.
        {u"\u00F6\u00D1\u0178"_s, u"\u00F6\u00D1\u0178"_s},
        // Markup and references reach the page as text.
        {u"x<t"_s, u"x&lt;t"_s},
        {u"<script>alert(1)</script>"_s, u"&lt;script&gt;alert(1)&lt;/script&gt;"_s},
        {u"&eacute;"_s, u"&amp;eacute;"_s},
        {u"a&b"_s, u"a&amp;b"_s},
        // Quotes, tab, CR and LF are copied.
        {u"\"'\t\r\n"_s, u"\"'\t\r\n"_s},
        // Outside Windows-1252 and outside the basic plane.
        {u"\u65E5\u672C\U0001F600"_s, u"\u65E5\u672C\U0001F600"_s},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(Code_Html(commun, text), expected) << text.toStdString();
}

TEST(CodeHtml, ConvertsEveryCharacterOfTheTable)
{
    const Commun commun = withTable();
    // Joining the 46 characters in order and converting them must give the 46 entities in the same
    // order, so each character maps to the entity at its own index.
    EXPECT_EQ(Code_Html(commun, commun.Car_Html.join(QString())), commun.Ent_Html.join(QString()));
}

TEST(CodeHtml, ConvertsTextsLongerThanSixteenBitPositions)
{
    const Commun commun = withTable();
    // 40000 characters pass the 32767 limit of a signed 16-bit position. The output of 40000
    // eight-character "&eacute;" runs to 320000 characters, well past 65535.
    const QString text = QString(40000, u'\u00E9') + u" end"_s;
    const QString converted = Code_Html(commun, text);
    EXPECT_EQ(converted.count(u"&eacute;"_s), 40000);
    EXPECT_TRUE(converted.endsWith(u"&nbsp;end"_s));
}
