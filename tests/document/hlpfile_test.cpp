/*
 * Checks Genere_Hlp writing and Cherche_Com3 reading the help file. The file holds a title line, a
 * caption line for the upper row (slots 0 to 4), one for the lower row (slots 5 to 9), then body
 * lines, each ending in CR LF. The HelpFile fixture gives each test one document, one Commun and
 * one temporary folder. write always targets prime.hlp and returns its bytes, while read stores
 * the given bytes in read.hlp and parses them into that same document. Cases run in a loop share
 * the document, so a case sees what the previous one left unless it sets it again.
 */
#include "document/hlpfile.h"

#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QDir>

#include <array>

using Touche::Row;

namespace {

using Captions = std::array<QString, Touche::SlotCount>;

// The single byte 0xA4, which the format uses as its third caption separator.
const QByteArray Currency("\xA4");

class HelpFile : public ::testing::Test
{
protected:
    TempFolder folder;
    Commun commun;
    DocumentAide doc;

    void setCaptions(const Captions &captions)
    {
        for (int slot = 0; slot < Touche::SlotCount; ++slot)
            doc.setCaption(slot, captions[slot]);
    }

    Captions captions() const
    {
        Captions result;
        for (int slot = 0; slot < Touche::SlotCount; ++slot)
            result[slot] = doc.caption(slot);
        return result;
    }

    QByteArray write()
    {
        const QString helpFile = folder.path(QStringLiteral("prime.hlp"));
        // Writes with the fixture's Cadrage_Auto, so a test that turns it on sees the body
        // reflowed on write.
        const Outcome written = Genere_Hlp(doc, helpFile, commun.Cadrage_Auto);
        EXPECT_TRUE(written) << qPrintable(written.reason());
        return TempFolder::read(helpFile);
    }

    Outcome read(const QByteArray &bytes)
    {
        // Reading uses its own read.hlp, kept apart from the prime.hlp that write produces, so a
        // read sees only the bytes passed to it.
        commun.Fichier = folder.write(QStringLiteral("read.hlp"), bytes);
        return Cherche_Com3(doc, commun);
    }

    // What a fresh document reads back from the file that this one writes.
    void roundTrip()
    {
        const QByteArray bytes = write();
        // Clearing the fields and splitting the rows first means every caption, merge mode and
        // body checked afterwards comes from the file alone.
        doc.clearFields();
        doc.resetRows();
        EXPECT_TRUE(read(bytes));
    }
};

QString cap(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

TEST_F(HelpFile, SeparatorIsChosenFromAllTenCaptions)
{
    struct Case
    {
        const char *name;
        Captions captions;
        bool upperMerged;
        QByteArray lines; // caption lines 2 and 3
    };
    // All ten captions are searched, including hidden ones of a merged row. # is used unless some
    // caption holds #; then | is used unless some caption holds |; then the currency sign is used.
    // Each caption is trimmed and followed by the separator, and a merged row writes only its
    // first caption and one separator.
    const Case cases[] = {
        {"plain captions use #",
         {cap("a"), cap("b"), cap("c"), cap("d"), cap("e"), cap("f"), cap("g"), cap("h"), cap("i"),
          cap("j")},
         false,
         "a#b#c#d#e#\r\nf#g#h#i#j#\r\n"},
        {"a caption with # makes both lines use |",
         {cap(" a "), cap("x#y"), {}, {}, {}, cap("f"), {}, {}, {}, {}},
         false,
         "a|x#y||||\r\nf|||||\r\n"},
        {"a caption with | makes both lines use the currency sign",
         {cap("a#"), {}, {}, {}, {}, cap("p|q"), {}, {}, {}, {}},
         false,
         "a#" + Currency.repeated(5) + "\r\np|q" + Currency.repeated(5) + "\r\n"},
        {"a hidden caption of a merged row counts",
         {cap("all"), {}, {}, cap("#hidden"), {}, {}, {}, {}, {}, {}},
         true,
         "all|\r\n|||||\r\n"},
        {"a merged row with an empty caption is the separator alone", {}, true, "#\r\n#####\r\n"},
        {"a currency sign in a caption is not looked for",
         {cap("a\xA4"), {}, {}, {}, {}, {}, {}, {}, {}, {}},
         false,
         "a" + Currency + "#####\r\n#####\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCaptions(c.captions);
        doc.setRowMerged(Row::Upper, c.upperMerged);
        doc.setTitle(QStringLiteral("T"));
        EXPECT_EQ(write(), "T\r\n" + c.lines + "\r\n");
    }
}

TEST_F(HelpFile, WritesTitleAsItStandsAndBodyWithAFinalLineEnd)
{
    doc.setTitle(QStringLiteral("  Prime \u20AC \u4E00 "));
    doc.setCaption(5, QStringLiteral("  go  "));
    doc.setRowMerged(Row::Lower, true);
    doc.setBody(QStringLiteral("line 1  \r\n\r\nline 3"));
    // The title is written untrimmed, with the euro sign as byte 0x80 and a character the files
    // cannot hold as ?. The caption loses its blanks, and the body keeps its trailing blanks and
    // gains a final CR LF.
    EXPECT_EQ(write(), QByteArray("  Prime \x80 ? \r\n#####\r\ngo#\r\nline 1  \r\n\r\nline 3\r\n"));
}

TEST_F(HelpFile, RoundTripKeepsWhatTheFormatHolds)
{
    struct Case
    {
        const char *name;
        QString title;
        Captions captions;
        bool upperMerged, lowerMerged;
        QString body;
        // Read back:
        QString title2;
        Captions captions2;
        bool upperMerged2, lowerMerged2;
        QString body2;
    };
    // Each case gives what is written and then what a fresh document reads back. Trimmed titles
    // and captions, dropped hidden captions and the body's blank handling only show after the
    // round trip.
    const Case cases[] = {
        {"captions are trimmed and a # survives inside one",
         cap("  Prime  "),
         {cap(" a "), cap("x#y"), cap("c c"), {}, cap("e"), cap("f"), {}, {}, {}, cap("j")},
         false,
         false,
         cap("body"),
         cap("Prime"),
         {cap("a"), cap("x#y"), cap("c c"), {}, cap("e"), cap("f"), {}, {}, {}, cap("j")},
         false,
         false,
         cap("body")},
        {"hidden captions of a merged row are not written",
         cap("T"),
         {cap("one"), cap("hidden"), {}, {}, {}, {}, {}, {}, {}, cap("kept")},
         true,
         false,
         QString(),
         cap("T"),
         {cap("one"), {}, {}, {}, {}, {}, {}, {}, {}, cap("kept")},
         true,
         false,
         QString()},
        {"merged rows with empty captions stay merged",
         cap("T"),
         {},
         true,
         true,
         QString(),
         cap("T"),
         {},
         true,
         true,
         QString()},
        {"leading blank lines are dropped and later lines lose their trailing blanks",
         cap("T"),
         {},
         false,
         false,
         cap("\r\n   \r\n  first  \r\nsecond   \r\n\r\n  third  \r\n"),
         cap("T"),
         {},
         false,
         false,
         cap("  first  \r\nsecond\r\n\r\n  third\r\n")},
        {"a body of blank lines reads back as its last line",
         cap("T"),
         {},
         false,
         false,
         cap("\r\n  \r\n   "),
         cap("T"),
         {},
         false,
         false,
         cap("   ")},
        {"a currency sign in a caption splits the line when read",
         cap("T"),
         {cap("a\xA4"
              "b"),
          cap("c"),
          cap("d"),
          cap("e"),
          cap("f"),
          {},
          {},
          {},
          {},
          {}},
         false,
         false,
         QString(),
         cap("T"),
         {cap("a"), {}, {}, {}, {}, {}, {}, {}, {}, {}},
         true,
         false,
         QString()},
    };
    // In the body, blank lines before the first text are dropped and every later line loses its
    // trailing blanks, while the first kept line keeps its own. A body of only blank lines reads
    // back as its last line.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc.setTitle(c.title);
        setCaptions(c.captions);
        doc.setRowMerged(Row::Upper, c.upperMerged);
        doc.setRowMerged(Row::Lower, c.lowerMerged);
        doc.setBody(c.body);
        // The currency sign inside a caption is not looked for on write, so the line a, currency
        // sign, b#c#d#e#f# is read with that sign as separator. One separator makes a merged row
        // with caption a.
        roundTrip();
        EXPECT_EQ(doc.title(), c.title2);
        EXPECT_EQ(captions(), c.captions2);
        EXPECT_EQ(doc.isMerged(Row::Upper), c.upperMerged2);
        EXPECT_EQ(doc.isMerged(Row::Lower), c.lowerMerged2);
        EXPECT_EQ(doc.body(), c.body2);
    }
}

TEST_F(HelpFile, CaptionLinesAsRead)
{
    struct Case
    {
        const char *name;
        QByteArray upperLine;
        bool merged;
        std::array<const char *, 5> captions; // "old" where the slot keeps its caption
    };
    // A line holding the currency sign uses it as separator. Otherwise | is taken when it occurs
    // once or five times, and # when it occurs two, three, six or seven times. Exactly one
    // separator merges the row; otherwise each text before a separator fills the next slot, up to
    // five. Text after the last separator is dropped, and unreached slots keep their captions.
    const Case cases[] = {
        {"an empty line is a five row and sets nothing",
         "",
         false,
         {"old", "old", "old", "old", "old"}},
        {"two separators fill two slots", "a#b#rest", false, {"a", "b", "old", "old", "old"}},
        {"four separators fill four slots", "a#b#c#d#", false, {"a", "b", "c", "d", "old"}},
        {"more than five separators fill five slots",
         "1#2#3#4#5#6#7#",
         false,
         {"1", "2", "3", "4", "5"}},
        {"captions are not trimmed when read",
         " a #b# c ##",
         false,
         {" a ", "b", " c ", "", "old"}},
        {"one separator is a merged row",
         "  all keys #after",
         true,
         {"  all keys ", "old", "old", "old", "old"}},
        {"one | is the separator", "x#y|z", true, {"x#y", "old", "old", "old", "old"}},
        {"five | are the separator", "a#|b||||", false, {"a#", "b", "", "", ""}},
        {"three | and one # use #", "a|b|c|#", true, {"a|b|c|", "old", "old", "old", "old"}},
        {"six | use #", "a|b|c|d|e|f|#g#", false, {"a|b|c|d|e|f|", "g", "old", "old", "old"}},
        {"seven | use #", "1|2|3|4|5|6|7|#", true, {"1|2|3|4|5|6|7|", "old", "old", "old", "old"}},
        {"one | with a currency sign uses the currency sign",
         "x|y\xA4"
         "z",
         true,
         {"x|y", "old", "old", "old", "old"}},
        {"two | and no # use # and make a five row",
         "a|b|c",
         false,
         {"old", "old", "old", "old", "old"}},
        {"a currency sign wins over |",
         "a|b\xA4"
         "c|d|e|f|g\xA4",
         false,
         {"a|b", "c|d|e|f|g", "old", "old", "old"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc.resetRows();
        for (int slot = 0; slot < Touche::SlotCount; ++slot)
            doc.setCaption(slot, QStringLiteral("old"));
        // Only the upper row's line varies. The lower row's line is empty, which reads as a five
        // row that sets nothing.
        ASSERT_TRUE(read("T\r\n" + c.upperLine + "\r\n\r\n"));
        EXPECT_EQ(doc.isMerged(Row::Upper), c.merged);
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(doc.caption(slot), QString::fromLatin1(c.captions[slot])) << slot;
        for (int slot = 5; slot < 10; ++slot)
            EXPECT_EQ(doc.caption(slot), QStringLiteral("old")) << "the other row is not touched";
    }
}

TEST_F(HelpFile, ShortAndOddFiles)
{
    doc.setRowMerged(Row::Lower, true);
    doc.setCaption(0, QStringLiteral("kept"));
    doc.setBody(QStringLiteral("old body"));

    // A file of one line sets the trimmed title and empties the body, but leaves captions and
    // merge modes as they were.
    ASSERT_TRUE(read("  only a title  "));
    EXPECT_EQ(doc.title(), QStringLiteral("only a title"));
    EXPECT_EQ(doc.caption(0), QStringLiteral("kept"));
    EXPECT_TRUE(doc.isMerged(Row::Lower));
    EXPECT_TRUE(doc.body().isEmpty());

    doc.setBody(QStringLiteral("old body"));
    // An empty file keeps even the old title, yet still empties the body.
    ASSERT_TRUE(read(QByteArray()));
    EXPECT_EQ(doc.title(), QStringLiteral("only a title"));
    EXPECT_TRUE(doc.body().isEmpty());

    // A lone LF ends no line, so the whole file becomes the title. Only blanks are trimmed from
    // it, not the line feeds.
    ASSERT_TRUE(read(" title\nA#B#\nbody\n"));
    EXPECT_EQ(doc.title(), QStringLiteral("title\nA#B#\nbody\n"));
    EXPECT_EQ(doc.caption(0), QStringLiteral("kept"));

    // A lone CR does end a line, and the body lines it separates are joined again with CR LF.
    ASSERT_TRUE(read("t\rA#\rB#\rlone CR ends\rlines"));
    EXPECT_EQ(doc.caption(0), QStringLiteral("A"));
    EXPECT_EQ(doc.body(), QStringLiteral("lone CR ends\r\nlines"));
}

TEST_F(HelpFile, ReflowFlagAfterReading)
{
    const QByteArray head = "T\r\n#####\r\n#####\r\n";
    const QByteArray fifty(50, 'x');
    struct Case
    {
        const char *name;
        QByteArray body;
        bool automatic;
        bool show;
        QString bodyRead;
    };
    // A_Recadrer comes back set only when Cadrage_Auto is off and the body has a line of 50
    // characters or a bare LF. Trailing blanks count toward the 50 even though the stored body
    // drops them. The body's final line end is not kept.
    const Case cases[] = {
        {"short lines", "a\r\nb\r\n", false, false, QStringLiteral("a\r\nb")},
        {"a line of 50", "a\r\n" + fifty + "\r\n", false, true, QString()},
        {"48 characters and two blanks, stored without them",
         "a\r\n" + QByteArray(48, 'x') + "  \r\n", false, true,
         QStringLiteral("a\r\n") + QString(48, u'x')},
        {"automatic reflow never shows the button", "a\r\n" + fifty + "\r\n", true, false,
         QString()},
        {"a LF without CR found by the body check", "a\nb\r\n" + QByteArray(48, 'y'), false, true,
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        commun.Cadrage_Auto = c.automatic;
        commun.A_Recadrer = true; // cleared by every read
        const Outcome result = read(head + c.body);
        EXPECT_TRUE(result);
        EXPECT_EQ(commun.A_Recadrer, c.show);
        if (!c.bodyRead.isNull()) {
            EXPECT_EQ(doc.body(), c.bodyRead);
        }
    }
}

TEST_F(HelpFile, AutomaticReflowReflowsTheBodyOnceAndAddsNoLine)
{
    commun.Cadrage_Auto = true;
    doc.setTitle(QStringLiteral("T"));
    // Twelve four-letter words and eleven blanks make 59 characters. The reflow breaks after the
    // tenth word, giving a 49-character first line followed by word word.
    const QString longLine = QStringLiteral("word ").repeated(12).trimmed(); // 59 characters
    doc.setBody(longLine);
    const QByteArray first = write();
    const QString reflowed =
        QStringLiteral("word ").repeated(9) + QStringLiteral("word\r\nword word");
    EXPECT_EQ(doc.body(), reflowed);
    EXPECT_EQ(first, "T\r\n#####\r\n#####\r\n" + reflowed.toLatin1() + "\r\n");
    // A second write gives the same bytes and body, so an already reflowed body is left alone and
    // no extra line end is added.
    EXPECT_EQ(write(), first);
    EXPECT_EQ(doc.body(), reflowed);
}

TEST_F(HelpFile, FailedWriteReportsWhyAndChangesNothing)
{
    commun.Cadrage_Auto = true;
    const QString longLine = QStringLiteral("word ").repeated(12);
    doc.setBody(longLine);
    // The write fails for want of a folder and gives a reason. The long body stays unreflowed even
    // though Cadrage_Auto is on.
    const Outcome noFolder =
        Genere_Hlp(doc, folder.path(QStringLiteral("missing/prime.hlp")), commun.Cadrage_Auto);
    EXPECT_FALSE(noFolder);
    EXPECT_FALSE(noFolder.reason().isEmpty());
    EXPECT_EQ(doc.body(), longLine);

    // Names match without regard to case, so a folder named PRIME.HLP stands where prime.hlp would
    // go and the write must fail.
    QDir(folder.folder()).mkdir(QStringLiteral("PRIME.HLP"));
    const Outcome folderThere =
        Genere_Hlp(doc, folder.path(QStringLiteral("prime.hlp")), commun.Cadrage_Auto);
    EXPECT_FALSE(folderThere);
    EXPECT_FALSE(folderThere.reason().isEmpty());
}

TEST_F(HelpFile, NamesMatchWithoutRegardToCase)
{
    const QString existing = folder.write(QStringLiteral("Prime.HLP"), "old\r\n");
    doc.setTitle(QStringLiteral("new"));
    // Writing to prime.hlp replaces the content of the existing Prime.HLP instead of making a
    // second file.
    write(); // to prime.hlp
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files),
              QStringList{QStringLiteral("Prime.HLP")});
    EXPECT_TRUE(TempFolder::read(existing).startsWith("new\r\n"));

    doc.clearFields();
    commun.Fichier = folder.path(QStringLiteral("PRIME.hlp"));
    EXPECT_TRUE(Cherche_Com3(doc, commun));
    EXPECT_EQ(doc.title(), QStringLiteral("new"));
}

TEST_F(HelpFile, FileThatCannotBeReadLeavesTheDocumentWithAnEmptyBody)
{
    doc.setTitle(QStringLiteral("title"));
    doc.setCaption(3, QStringLiteral("cap"));
    // A missing file, a folder and an empty path each make the read fail, clear A_Recadrer and
    // empty the body, while the title and captions stay.
    for (const QString &path :
         {folder.path(QStringLiteral("missing.hlp")), folder.folder(), QString()}) {
        doc.setBody(QStringLiteral("body"));
        commun.A_Recadrer = true;
        commun.Fichier = path;
        const Outcome result = Cherche_Com3(doc, commun);
        EXPECT_FALSE(result);
        EXPECT_FALSE(commun.A_Recadrer);
        EXPECT_TRUE(doc.body().isEmpty());
        EXPECT_EQ(doc.title(), QStringLiteral("title"));
        EXPECT_EQ(doc.caption(3), QStringLiteral("cap"));
    }
}

TEST(CompteCar, CountsEveryOccurrenceOverlapsIncluded)
{
    // Occurrences are counted at every position, so aa is found three times in aaaa. Matching
    // keeps case, and an empty pattern counts nothing.
    EXPECT_EQ(Compte_Car(u"a#b##", u"#"), 3);
    EXPECT_EQ(Compte_Car(u"aaaa", u"aa"), 3);
    EXPECT_EQ(Compte_Car(u"aAa", u"A"), 1);
    EXPECT_EQ(Compte_Car(u"", u"#"), 0);
    EXPECT_EQ(Compte_Car(u"abc", u""), 0);
}
