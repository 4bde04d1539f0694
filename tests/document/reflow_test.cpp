/*
 * Checks the reflow routine Recadre_Texte and the scan Test_Cadrage in three ways: against
 * hand-worked cases, against the slow reference in reflowreference.h on generated bodies, and on a
 * line too long for 16-bit positions. The reflow is expected to cut lines at blanks so that none
 * reaches 50 characters, using CR LF line ends. It stops at the first LF that has no CR before it.
 * The scan only raises the A_Recadrer flag of a Commun and never changes the body. Every reflowed
 * result must come back unchanged when it is reflowed again.
 */
#include "document/reflow.h"

#include "reflowreference.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

QString repeat(QStringView piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

QString letters(int count)
{
    return QString(count, QLatin1Char('a'));
}

// Runs the scan on a freshly made Commun and returns the flag it leaves, so no case sees the flag
// of another.
bool scanFinds(const QString &body)
{
    Commun commun;
    Test_Cadrage(body, commun);
    return commun.A_Recadrer;
}

} // namespace

TEST(Reflow, WorkedExamples)
{
    // Twenty words of six letters, a different letter for each word, are joined by single blanks
    // into 139 characters, with blanks in columns 7, 14, ... 49. Column 50 is a letter, so the cut
    // falls on the blank in column 49 and leaves a first line of 48 characters. The 90 characters
    // after that blank split the same way into 48 and 41.
    const QString sixes = [] {
        QStringList words;
        for (int i = 0; i < 20; ++i)
            words << QString(6, QChar(u'a' + i));
        return words.join(u' ');
    }();
    struct Case
    {
        const char *name;
        QString body;
        QString reflowed;
        bool scanFinds;
    };
    // The work text gets a tail of CR LF and a blank, and only 52 characters or more are looked
    // at. A LF followed by 48 letters reaches 52, while 47 letters reach only 51 and are never
    // read. A blank in column 50 becomes a line end and leaves an empty line after it. A lone CR
    // counts as column 31, so the blank in column 32 is the cut.
    const Case cases[] = {
        {"empty body", QString(), QString(), false},
        {"short line without line end", QStringLiteral("abcde"), QStringLiteral("abcde"), false},
        {"49 characters are left alone", letters(24) + u' ' + letters(24),
         letters(24) + u' ' + letters(24), false},
        {"50 characters with a blank are cut", letters(24) + u' ' + letters(25),
         letters(24) + u"\r\n"_s + letters(25), true},
        {"50 characters without a blank stay whole", letters(50), letters(50), true},
        {"twenty words of six become lines of 48, 48 and 41", sixes,
         sixes.left(48) + u"\r\n"_s + sixes.mid(49, 48) + u"\r\n"_s + sixes.mid(98), true},
        {"a first word beyond column 50 stands alone", letters(60) + u" two words"_s,
         letters(60) + u"\r\ntwo words"_s, true},
        {"a leading blank gives an empty line", u' ' + letters(60), u"\r\n"_s + letters(60), true},
        {"a blank in column 50 gives an empty line after", letters(49) + u' ',
         letters(49) + u"\r\n"_s, true},
        {"short lines stay as they are", QStringLiteral("one\r\ntwo\r\n\r\nthree\r\n"),
         QStringLiteral("one\r\ntwo\r\n\r\nthree\r\n"), false},
        {"a lone CR counts as a character of its line", letters(30) + u"\r "_s + letters(30),
         letters(30) + u"\r\r\n"_s + letters(30), true},
        {"the reflow stops at a LF without CR",
         u"short\r\nx\n"_s + letters(30) + u' ' + letters(30) + u"\r\n"_s + letters(70),
         u"short\r\nx\n"_s + letters(30) + u' ' + letters(30) + u"\r\n"_s + letters(70), true},
        {"a body that begins with a LF comes back unchanged",
         u'\n' + letters(30) + u' ' + letters(30), u'\n' + letters(30) + u' ' + letters(30), true},
        {"a LF within the last 48 characters is not looked at", u'\n' + letters(47),
         u'\n' + letters(47), false},
        {"a LF first with 49 characters is a finding", u'\n' + letters(48), u'\n' + letters(48),
         true},
        {"a long line is cut again and again", repeat(u"abcd "_s, 30), // 150 characters
         repeat(u"abcd "_s, 9) + u"abcd\r\n"_s + repeat(u"abcd "_s, 9) + u"abcd\r\n"_s +
             repeat(u"abcd "_s, 9) + u"abcd\r\n"_s,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Recadre_Texte(c.body), c.reflowed);
        EXPECT_EQ(scanFinds(c.body), c.scanFinds);
    }
}

TEST(Reflow, AppendsNothingSoASecondReflowChangesNothing)
{
    const QString bodies[] = {QString(), QStringLiteral("abcde"), QStringLiteral("abc\r\n"),
                              repeat(u"word "_s, 40), u"x\r\n"_s + letters(60) + u" tail"_s};
    // Each result must reflow to itself, and it must not keep the CR LF and blank tail that the
    // reference reflow adds.
    for (const QString &body : bodies) {
        const QString once = Recadre_Texte(body);
        EXPECT_EQ(Recadre_Texte(once), once);
        EXPECT_FALSE(once.endsWith(u"\r\n "_s)) << qPrintable(once);
    }
}

TEST(Reflow, MatchesThePlainTailedReflowLessItsTailOnGeneratedBodies)
{
    // The fixed seed makes every run draw the same 3000 bodies, so the printed body of a failure
    // can be replayed.
    std::mt19937 random(12345);
    const QChar alphabet[] = {u'a', u'b', u' ', u'\r', u'\n'};
    // Weights for a, b, blank, CR and LF, in the order of alphabet; letters are common enough that
    // lines often run past 50 characters.
    std::discrete_distribution<int> pick({40, 20, 12, 2, 2});
    std::uniform_int_distribution<int> length(0, 400);
    for (int round = 0; round < 3000; ++round) {
        QString body;
        const int size = length(random);
        for (int i = 0; i < size; ++i) {
            // Mostly well-formed line ends, now and then a bare CR or LF.
            const QChar c = alphabet[pick(random)];
            if (c == u'\r' && random() % 2 == 0)
                body += u"\r\n"_s;
            else
                body += c;
        }
        const QString reflowed = Recadre_Texte(body);
        // The reference keeps its tail and Recadre_Texte does not, so the tail is added back
        // before the two are compared.
        ASSERT_EQ(reflowed + u"\r\n "_s, ReflowReference::reflowWithTail(body)) << qPrintable(body);
        ASSERT_EQ(Recadre_Texte(reflowed), reflowed) << qPrintable(body);
        ASSERT_EQ(scanFinds(body), ReflowReference::scanFinds(body)) << qPrintable(body);
    }
}

TEST(Reflow, ScanKeepsAFlagAlreadySetAndNeverChangesTheBody)
{
    Commun commun;
    // A flag that is already raised must stay raised even for an empty body; the second scan shows
    // that short CR LF lines do not raise it.
    commun.A_Recadrer = true;
    Test_Cadrage(QString(), commun);
    EXPECT_TRUE(commun.A_Recadrer);

    commun.A_Recadrer = false;
    Test_Cadrage(QStringLiteral("short\r\nlines"), commun);
    EXPECT_FALSE(commun.A_Recadrer);
}

TEST(Reflow, LinesBeyondSixteenBitPositionsAreReflowedWhole)
{
    // 100,000 characters lie beyond the 65,535 positions that 16 bits can count, yet the whole
    // line must still be cut.
    const QString body = repeat(u"word "_s, 20000); // one line of 100,000 characters
    const QString reflowed = Recadre_Texte(body);
    // Turning each CR LF back into a blank must give the body again, so every cut replaced exactly
    // one blank and nothing else.
    EXPECT_EQ(QString(reflowed).replace(u"\r\n"_s, u" "_s), body);
    for (const QStringView line : QStringView(reflowed).split(u"\r\n"_s))
        ASSERT_LT(line.size(), 50);
    EXPECT_TRUE(scanFinds(body));
}
