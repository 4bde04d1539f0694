/*
 * Tests the builders behind the HTML page. bodyPageLines turns body text into page lines, and
 * pageText assembles the whole page from a title, a body and the picture's lines. Both take a
 * Commun whose entity table Init_Html has filled, which withTable provides for each test.
 */
#include "html/entitytable.h"
#include "html/htmlpage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Commun withTable()
{
    Commun commun;
    Init_Html(commun);
    return commun;
}

// A line of exactly 49 '=' becomes the thick rule, and a line of exactly 49 '-' becomes the thin
// one.
const QString Equals49 = QString(49, u'=');
const QString Dashes49 = QString(49, u'-');
const QString Thick = u"<HR SIZE=4 WIDTH=100%>"_s;
const QString Thin = u"<HR SIZE=1 WIDTH=100%>"_s;

} // namespace

TEST(HtmlBody, GivesOnePageLinePerBodyLineByTheRule)
{
    const Commun commun = withTable();
    struct Case
    {
        const char *name;
        QString body;
        QStringList lines;
    };
    // Each body line is converted with the entity table and gets <BR>. Lines of 48 or 50 rule
    // characters, mixed ones, and rules with a blank before or after stay text. A last line end
    // adds no line. A last line of blanks only is dropped, but a blanks-only line inside the body
    // is kept as &nbsp;.
    const QList<Case> cases = {
        {"empty body", u""_s, {}},
        {"one line without line end", u"abc"_s, {u"abc<BR>"_s}},
        {"line end after the last line", u"abc\r\n"_s, {u"abc<BR>"_s}},
        {"empty line between two", u"a\r\n\r\nb"_s, {u"a<BR>"_s, u"<BR>"_s, u"b<BR>"_s}},
        {"lone line end", u"\r\n"_s, {u"<BR>"_s}},
        {"thick rule", Equals49 + u"\r\nx"_s, {Thick, u"x<BR>"_s}},
        {"thin rule", Dashes49 + u"\r\n"_s, {Thin}},
        {"rules as last line without line end", u"x\r\n"_s + Equals49, {u"x<BR>"_s, Thick}},
        {"thin rule last", Dashes49, {Thin}},
        {"48 equals", QString(48, u'='), {QString(48, u'=') + u"<BR>"_s}},
        {"50 dashes", QString(50, u'-'), {QString(50, u'-') + u"<BR>"_s}},
        {"rule with a trailing blank", Equals49 + u" "_s, {Equals49 + u"&nbsp;<BR>"_s}},
        {"rule with a leading blank", u" "_s + Dashes49, {u"&nbsp;"_s + Dashes49 + u"<BR>"_s}},
        {"49 mixed", QString(48, u'=') + u"-"_s, {QString(48, u'=') + u"-<BR>"_s}},
        {"blanks-only last line", u"a\r\n   "_s, {u"a<BR>"_s}},
        {"blanks-only line inside",
         u"a\r\n  \r\nb"_s,
         {u"a<BR>"_s, u"&nbsp;&nbsp;<BR>"_s, u"b<BR>"_s}},
        {"blanks around the last line", u" a "_s, {u"&nbsp;a&nbsp;<BR>"_s}},
        {"entities and markup",
         u"\u00C9t\u00E9 <b> & \"q\""_s,
         {u"&Eacute;t&eacute;&nbsp;&lt;b&gt;&nbsp;&amp;&nbsp;\"q\"<BR>"_s}},
        // A lone CR ends its line; the character after it is kept.
        {"lone CR", u"ab\rcd"_s, {u"ab<BR>"_s, u"cd<BR>"_s}},
        {"lone LF stays in its line", u"ab\ncd"_s, {u"ab\ncd<BR>"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bodyPageLines(commun, c.body), c.lines) << c.name;
}

TEST(HtmlPage, EmptyTitleLeavesTitleAndHeadingEmpty)
{
    const Commun commun = withTable();
    const QStringList lines = pageText(commun, QString(), QString(), {}).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[4], u"<TITLE> help</TITLE>"_s);
    EXPECT_EQ(lines[9], u"<H1></H1>"_s);
}

TEST(HtmlPage, EmptyBodyGivesNoLineInsideTheFont)
{
    const Commun commun = withTable();
    const QString text = pageText(commun, u"T"_s, QString(), {u"<IMG>"_s});
    // With an empty body, the closing FONT follows the opening one directly. The image lines sit
    // alone in a centred cell.
    EXPECT_TRUE(text.endsWith(u"<FONT FACE='Courier' SIZE=2>\r\n</FONT>\r\n"
                              "</TD></TR></TABLE>\r\n</BODY>\r\n</HTML>\r\n"_s));
    EXPECT_TRUE(text.contains(u"ALIGN=CENTER>\r\n<IMG>\r\n</TD></TR></TABLE>\r\n"_s));
}
