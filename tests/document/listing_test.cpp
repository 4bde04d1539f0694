/*
 * Checks the two listing readers, Cherche_Com1 for mnemonic listings and Cherche_Com2 for numbered
 * ones, which turn comments at labels of named keys into captions, plus the comment cleaner
 * Nettoie_Com. runCases gives each case a fresh document whose ten captions all read old. It
 * writes the listing to prog.txt, runs the reader and checks each slot against the case's map; a
 * slot absent from the map must still read old.
 */
#include "document/listing.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Reader = Outcome (*)(DocumentAide &, const Commun &);

struct Case
{
    const char *name;
    QByteArray listing;
    std::map<int, QString> captions; // the others keep "old"
};

void runCases(Reader reader, std::initializer_list<Case> cases)
{
    TempFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DocumentAide doc;
        for (int slot = 0; slot < Touche::SlotCount; ++slot)
            doc.setCaption(slot, QStringLiteral("old"));
        Commun commun;
        commun.Fichier = folder.write(QStringLiteral("prog.txt"), c.listing);
        EXPECT_TRUE(reader(doc, commun));
        for (int slot = 0; slot < Touche::SlotCount; ++slot) {
            const auto found = c.captions.find(slot);
            EXPECT_EQ(doc.caption(slot),
                      found == c.captions.end() ? QStringLiteral("old") : found->second)
                << "slot " << slot;
        }
    }
}

QString s(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

// A line holding // while no comment is pending is itself taken as a comment, even a label line.
// So LBL A // one gives L A // one as the caption for the label on the next line.
TEST(MnemonicListing, CommentsAtLabelsBecomeCaptions)
{
    // A comment counts only when the very next line is LBL, one blank, then a key name that ends
    // the line or is followed by a blank. The name is put in upper case and mapped as slotOf does.
    // The caption is the comment line from its third character on, then cleaned.
    runCases(
        Cherche_Com1,
        {
            {"comment and label", "// Start\r\nLBL A\r\n", {{5, s("Start")}}},
            {"lines are trimmed and the key put in upper case",
             "   // Init  \r\n  LBL a' \r\nLBL b\r\n",
             {{0, s("Init")}}},
            {"the key ends at the first blank", "// x\r\nLBL E rest\r\n", {{9, s("x")}}},
            {"the character after // is kept", "//Go\r\nLBL B\r\n", {{6, s("Go")}}},
            {"a blank line takes the comment's turn", "// x\r\n\r\nLBL A\r\n", {}},
            {"two comment lines in a row", "// x\r\n// y\r\nLBL A\r\n", {}},
            {"LBL in lower case is no label", "// x\r\nlbl A\r\n", {}},
            {"two blanks before the key name", "// x\r\nLBL  A\r\n", {}},
            {"a key name run on into other text", "// x\r\nLBL AB\r\n", {}},
            {"a numbered label has no slot", "// x\r\nLBL 12\r\n", {}},
            {"LBL alone", "// x\r\nLBL\r\n", {}},
            {"a label line with // is a comment line when none is pending",
             "LBL A // one\r\nLBL B\r\n",
             {{6, s("L A // one")}}},
            {"a comment of stars, equals and currency signs is empty",
             "// *= \xA4 **\r\nLBL C\r\n",
             {{7, QString()}}},
            {"frames go, inner blanks stay",
             "// === Start = go ===\r\nLBL D'\r\n",
             {{3, s("Start   go")}}},
            {"the later comment wins", "// one\r\nLBL A\r\n// two\r\nLBL A\r\n", {{5, s("two")}}},
            {"a last line without line end", "// end\r\nLBL E'", {{4, s("end")}}},
            {"empty listing", "", {}},
        });
}

TEST(NumberedListing, CommentsOnLabelLinesBecomeCaptions)
{
    // Here the label line holds LBL in columns 8 to 10 followed by //, and the comment starts one
    // character after the //. The next line, whatever it holds, is its key line, whose name from
    // column 8 must be in upper case and end the line.
    runCases(
        Cherche_Com2,
        {
            {"label line and key line", "000 76 LBL // Start\r\n001 11 A\r\n", {{5, s("Start")}}},
            {"lines are trimmed",
             "  000 76 LBL // Prime  \r\n  001 16 A'  \r\n",
             {{0, s("Prime")}}},
            {"the character after // is skipped",
             "000 76 LBL //Start\r\n001 12 B\r\n",
             {{6, s("tart")}}},
            {"a key name in lower case", "000 76 LBL // x\r\n001 11 a\r\n", {}},
            {"a key name followed by more text", "000 76 LBL // x\r\n001 11 A x\r\n", {}},
            {"the line after a label line is its key line whatever it holds",
             "000 76 LBL // one\r\n001 76 LBL // two\r\n002 12 B\r\n",
             {}},
            {"a label line without // gives nothing", "000 76 LBL\r\n001 11 A\r\n", {}},
            {"LBL elsewhere than columns 8 to 10", "00 76 LBL // x\r\n001 11 A\r\n", {}},
            {"lbl in lower case", "000 76 lbl // x\r\n001 11 A\r\n", {}},
            {"cleaning", "000 76 LBL // **= a  b =**\r\n001 15 E\r\n", {{9, s("a  b")}}},
            {"a comment just after //", "000 76 LBL //\r\n001 15 E\r\n", {{9, QString()}}},
            {"the later comment wins",
             "000 76 LBL // one\r\n001 13 C\r\n010 76 LBL // two\r\n011 13 C\r\n",
             {{7, s("two")}}},
            {"a key line too short to hold a name", "000 76 LBL // x\r\n001\r\n", {}},
        });
}

TEST(Listing, CleaningAComment)
{
    // Stars, equals signs and currency signs turn into blanks, and only blanks are trimmed from
    // the ends. Tabs and inner blanks stay.
    EXPECT_EQ(Nettoie_Com(u"  ** Start **  "), QStringLiteral("Start"));
    EXPECT_EQ(Nettoie_Com(u"a=b\u00A4c*d"), QStringLiteral("a b c d"));
    EXPECT_EQ(Nettoie_Com(u"\ttab\t"), QStringLiteral("\ttab\t"));
    EXPECT_EQ(Nettoie_Com(u"*=\u00A4 "), QString());
}

TEST(Listing, UnreadableListingReportsFailureAndKeepsCaptions)
{
    TempFolder folder;
    for (Reader reader : {Cherche_Com1, Cherche_Com2}) {
        DocumentAide doc;
        doc.setCaption(5, QStringLiteral("kept"));
        Commun commun;
        // A missing file, a folder and an empty path each fail with a reason for the caller and
        // leave the captions alone.
        for (const QString &path :
             {folder.path(QStringLiteral("missing.kvp")), folder.folder(), QString()}) {
            commun.Fichier = path;
            const Outcome read = reader(doc, commun);
            EXPECT_FALSE(read);
            EXPECT_FALSE(read.reason().isEmpty())
                << path.toStdString(); // the reason goes to the caller
            EXPECT_EQ(doc.caption(5), QStringLiteral("kept"));
        }
    }
}

TEST(Listing, FoundWithoutRegardToCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("PRIME.KVP"), "// Go\r\nLBL A\r\n");
    DocumentAide doc;
    Commun commun;
    // The listing is written as PRIME.KVP and asked for as prime.kvp.
    commun.Fichier = folder.path(QStringLiteral("prime.kvp"));
    EXPECT_TRUE(Cherche_Com1(doc, commun));
    EXPECT_EQ(doc.caption(5), QStringLiteral("Go"));
}
