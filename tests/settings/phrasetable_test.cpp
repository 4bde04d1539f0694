/*
 * Tests loading a phrase file into Commun, and the helpers around it. loadPhrases reads the file
 * named from CodeLangue in the given folder into Phrases, one entry per line. It then fills the
 * header cells Entete1 to Entete4 from phrases 9 to 12: the first is left-aligned in 6 characters
 * and the others are centred in 22, 11 and 10. A failed load empties Phrases but keeps the cells.
 * windowCaption builds a caption from phrase 1 and NomBase, and availableLanguageCodes lists the
 * codes found in a folder.
 */
#include "settings/phrasetable.h"

#include "document/commun.h"
#include "files/textcodec.h"
#include "settings/phraseindex.h"

#include "normaluser.h"
#include "oddfiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// A phrase file of count lines "P0", "P1"... with the header phrases given.
QByteArray phraseFile(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray line = "P" + QByteArray::number(i);
        if (i == 9)
            line = "  Step  ";
        else if (i == 10)
            line = " Procedure ";
        else if (i == 11)
            line = "Keys";
        else if (i == 12)
            line = "Display";
        bytes += line + "\r\n";
    }
    return bytes;
}

Commun withCode(const QString &code)
{
    Commun commun;
    commun.CodeLangue = code;
    return commun;
}

// Blank cells of each width: 6 + 22 + 11 + 10 = 49 characters in all.
const QString Blank6(6, QLatin1Char(' '));
const QString Blank22(22, QLatin1Char(' '));
const QString Blank11(11, QLatin1Char(' '));
const QString Blank10(10, QLatin1Char(' '));

TEST(PhraseTable, FullFileFillsTableAndHeaderCells)
{
    TempFolder folder;
    folder.write(QStringLiteral("vemlxFR.lan"), phraseFile(22));
    Commun commun = withCode(QStringLiteral("FR"));
    ASSERT_TRUE(loadPhrases(commun, folder.folder()));
    ASSERT_EQ(commun.Phrases.size(), 22);
    EXPECT_EQ(commun.phrase(21), QStringLiteral("P21"));
    EXPECT_EQ(commun.phrase(9), QStringLiteral("  Step  ")); // the table keeps blanks
    // "  Step  " is trimmed and padded on the right to 6 characters: "Step" and two blanks.
    EXPECT_EQ(commun.Entete1, QStringLiteral("Step  "));
    // "Procedure" is 9 long, and 22 - 9 = 13 leaves 6.5 blanks before it; this rounds to the even
    // 6, with 7 after.
    EXPECT_EQ(commun.Entete2, QStringLiteral("      Procedure       "));
    // For "Keys", 11 - 4 = 7 gives 3.5 blanks before, rounded to 4, and 3 after. For "Display", 10
    // - 7 = 3 gives 1.5 before, rounded to 2, and 1 after.
    EXPECT_EQ(commun.Entete3, QStringLiteral("    Keys   "));
    EXPECT_EQ(commun.Entete4, QStringLiteral("  Display "));
}

TEST(PhraseTable, ShortAndEmptyFilesGiveEmptyPhrasesAndBlankCells)
{
    for (int count : {3, 0}) {
        TempFolder folder;
        folder.write(QStringLiteral("vemlxFR.lan"), phraseFile(count));
        Commun commun = withCode(QStringLiteral("FR"));
        // The old value is overwritten: a file too short to hold the header lines still resets
        // every cell to blanks.
        commun.Entete1 = QStringLiteral("old   ");
        ASSERT_TRUE(loadPhrases(commun, folder.folder())) << count;
        EXPECT_EQ(commun.Phrases.size(), count);
        EXPECT_EQ(windowCaption(commun), count ? QStringLiteral("P1") : QString());
        EXPECT_EQ(commun.phrase(2), count ? QStringLiteral("P2") : QString());
        EXPECT_EQ(commun.phrase(3), QString());
        EXPECT_EQ(commun.Entete1, Blank6);
        EXPECT_EQ(commun.Entete2, Blank22);
        EXPECT_EQ(commun.Entete3, Blank11);
        EXPECT_EQ(commun.Entete4, Blank10);
    }
}

TEST(PhraseTable, MissingFileEmptiesTableAndKeepsCells)
{
    TempFolder folder;
    folder.write(QStringLiteral("vemlxFR.lan"), phraseFile(22));
    // A folder carrying a phrase file's name must not load as a file.
    QDir().mkdir(folder.path(QStringLiteral("vemlxDIR.lan")));
    Commun commun = withCode(QStringLiteral("FR"));
    ASSERT_TRUE(loadPhrases(commun, folder.folder()));
    const QString cells = commun.Entete1 + commun.Entete2 + commun.Entete3 + commun.Entete4;
    // Codes holding path characters, or naming no file, fail without reaching vemlxFR.lan, and the
    // cells from the earlier load stay.
    for (const QString &code : {QStringLiteral("XX"), QString(), QStringLiteral("DIR"),
                                QStringLiteral("/../vemlxFR"), QStringLiteral("F\\R")}) {
        commun.CodeLangue = code;
        EXPECT_FALSE(loadPhrases(commun, folder.folder())) << code.toStdString();
        EXPECT_TRUE(commun.Phrases.isEmpty());
        EXPECT_EQ(commun.phrase(1), QString());
        EXPECT_EQ(commun.Entete1 + commun.Entete2 + commun.Entete3 + commun.Entete4, cells);
    }
}

TEST(PhraseTable, PipeFolderUnreadableOrHugeFileIsAFailedLoadAtOnce)
{
    NormalUser::alsoRunInChild();
    TempFolder folder;
    for (const OddFile &file : oddFiles(folder, QStringLiteral("vemlxFR.lan"))) {
        Commun commun = withCode(QStringLiteral("FR"));
        bool loaded = true;
        // Each odd kind the test's name lists must give a failed load without blocking.
        EXPECT_TRUE(returnsAtOnce(file.path, [&] { loaded = loadPhrases(commun, file.folder); }))
            << file.kind;
        EXPECT_FALSE(loaded) << file.kind;
        EXPECT_TRUE(commun.Phrases.isEmpty()) << file.kind;
    }
}

TEST(PhraseTable, EachLoadReplacesTheTable)
{
    TempFolder folder;
    folder.write(QStringLiteral("vemlxFR.lan"), "Langue\r\nFrancais\r\n");
    folder.write(QStringLiteral("vemlxEN.lan"), "Language\r\nEnglish\r\nThird\r\n");
    Commun commun = withCode(QStringLiteral("FR"));
    ASSERT_TRUE(loadPhrases(commun, folder.folder()));
    commun.CodeLangue = QStringLiteral("EN");
    ASSERT_TRUE(loadPhrases(commun, folder.folder()));
    EXPECT_EQ(commun.Phrases, (QStringList{QStringLiteral("Language"), QStringLiteral("English"),
                                           QStringLiteral("Third")}));
    commun.CodeLangue = QStringLiteral("FR");
    ASSERT_TRUE(loadPhrases(commun, folder.folder()));
    EXPECT_EQ(commun.Phrases, (QStringList{QStringLiteral("Langue"), QStringLiteral("Francais")}));
}

TEST(PhraseTable, FileNameMatchesWithoutRegardToCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("VEMLXen.LAN"), "Language\r\nEnglish\r\n");
    Commun commun = withCode(QStringLiteral("EN"));
    ASSERT_TRUE(loadPhrases(commun, folder.folder()));
    EXPECT_EQ(commun.phrase(1), QStringLiteral("English"));
    EXPECT_EQ(commun.CodeLangue, QStringLiteral("EN"));
}

TEST(PhraseTable, LinesAreDecodedWholeAndEndAtCrLfOrCr)
{
    TempFolder folder;
    // CR LF and a lone CR end lines, but a lone LF stays inside its line, so b, LF, c is one
    // phrase. The byte 0xE9 decodes through the code page, the blank line gives an empty phrase,
    // and the blanks around "a" are kept.
    folder.write(QStringLiteral("vemlxFR.lan"), " a \r\n\xe9t\xe9\rb\nc\r\n\r\nlast");
    Commun commun = withCode(QStringLiteral("FR"));
    ASSERT_TRUE(loadPhrases(commun, folder.folder()));
    EXPECT_EQ(commun.Phrases,
              (QStringList{QStringLiteral(" a "), QStringLiteral("été"), QStringLiteral("b\nc"),
                           QString(), QStringLiteral("last")}));
}

TEST(PhraseTable, HugeOrBinaryFilesLoadWithoutKeepingUnusedLines)
{
    // The shapes are 30 MiB of CR only, 8 MiB with no line end, and a 30-line file; each must load
    // while keeping at most PhraseIndex::Count phrases.
    const QByteArray shapes[] = {QByteArray(30 << 20, '\r'), QByteArray(8 << 20, 'z'),
                                 phraseFile(30)};
    for (const QByteArray &shape : shapes) {
        TempFolder folder;
        folder.write(QStringLiteral("vemlxFR.lan"), shape);
        Commun commun = withCode(QStringLiteral("FR"));
        ASSERT_TRUE(loadPhrases(commun, folder.folder()));
        EXPECT_LE(commun.Phrases.size(), PhraseIndex::Count);
        // The cells stay at 49 characters for every shape.
        EXPECT_EQ(commun.Entete1.size() + commun.Entete2.size() + commun.Entete3.size() +
                      commun.Entete4.size(),
                  49);
    }
}

TEST(PhraseTable, CentringFollowsRoundHalfToEven)
{
    const struct
    {
        int width;
        std::vector<int> leading; // for L = 0, 1, 2...
    } cells[] = {
        {22, {11, 10, 10, 10, 9, 8, 8, 8, 7, 6, 6, 6, 5, 4, 4, 4, 3, 2, 2, 2, 1, 0}},
        {11, {6, 5, 4, 4, 4, 3, 2, 2, 2, 1, 0}},
        {10, {5, 4, 4, 4, 3, 2, 2, 2, 1, 0}},
    };
    for (const auto &cell : cells) {
        for (int length = 0; length < cell.width; ++length) {
            const QString text(length, QLatin1Char('x'));
            // At width 22, length 1 leaves 21, whose half 10.5 rounds to the even 10. Length 3
            // leaves 19, so 9.5 rounds to 10, and length 5 leaves 17, so 8.5 rounds to 8.
            const int lead = cell.leading[length];
            EXPECT_EQ(centreInCell(text, cell.width),
                      QString(lead, QLatin1Char(' ')) + text +
                          QString(cell.width - lead - length, QLatin1Char(' ')))
                << cell.width << " " << length;
        }
    }
}

TEST(PhraseTable, CellsTrimSpacesOnlyAndCutLongTexts)
{
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxy"); // 25
    // A text longer than the cell keeps its first 22 characters and gets no blanks.
    EXPECT_EQ(centreInCell(alphabet, 22), alphabet.left(22));
    EXPECT_EQ(centreInCell(QStringLiteral("   abcde   "), 22),
              QStringLiteral("        abcde         "));
    // Only blanks are trimmed: the tab counts as a character, so the text is 3 long and gets 4
    // blanks before it and 3 after.
    EXPECT_EQ(centreInCell(QStringLiteral("\tab"), 10), QStringLiteral("    \tab   "));
    // leftInCell trims the blanks, then pads on the right or cuts to the width.
    EXPECT_EQ(leftInCell(QStringLiteral(" abc "), 6), QStringLiteral("abc   "));
    EXPECT_EQ(leftInCell(QStringLiteral("abcdefgh"), 6), QStringLiteral("abcdef"));
}

TEST(PhraseTable, WindowCaptionAddsBaseNameWhenThereIsOne)
{
    Commun commun;
    commun.Phrases = {QStringLiteral("L"), QStringLiteral(" Gen ")};
    EXPECT_EQ(windowCaption(commun), QStringLiteral(" Gen "));
    commun.NomBase = QStringLiteral("prime");
    // Phrase 1 is kept with its blanks, followed by " - " and the base name; with no phrases only
    // " - prime" remains.
    EXPECT_EQ(windowCaption(commun), QStringLiteral(" Gen  - prime"));
    commun.Phrases.clear();
    EXPECT_EQ(windowCaption(commun), QStringLiteral(" - prime"));
}

TEST(PhraseTable, LanguageCodesListEachPhraseFileCodeOnceInNameOrder)
{
    TempFolder folder;
    // Name order here ignores case ('.', then d, E, F). The code is the two characters after the
    // five-letter prefix, so vemlx.lan gives ".l" and vemlxFRA.lan repeats FR, which is listed
    // once. Other extensions, a name with an extra letter before the prefix, and a folder are left
    // out.
    for (const char *name : {"vemlxFR.lan", "vemlxEN.lan", "VEMLXde.LAN", "vemlxFRA.lan",
                             "vemlx.lan", "vemlxIT.lan.bak", "vemlxES.txt", "xvemlxPT.lan"})
        folder.write(QLatin1String(name), "x\r\n");
    QDir().mkdir(folder.path(QStringLiteral("vemlxNL.lan")));
    EXPECT_EQ(availableLanguageCodes(folder.folder()),
              (QStringList{QStringLiteral(".l"), QStringLiteral("de"), QStringLiteral("EN"),
                           QStringLiteral("FR")}));
    // A folder that does not exist gives an empty list rather than a failure.
    EXPECT_TRUE(availableLanguageCodes(folder.path(QStringLiteral("none"))).isEmpty());
}

// The phrase files that ship beside the executable.
TEST(PhraseTable, ShippedPhraseFilesHave22LinesAndAFullHeader)
{
    for (const QString &code : {QStringLiteral("FR"), QStringLiteral("EN")}) {
        const QByteArray bytes =
            TempFolder::read(phraseFilePath(QStringLiteral(HLP_PROGRAM_FOLDER), code));
        // The file has exactly 22 CR LF pairs and no lone CR or LF, so every line ends with CR LF,
        // the last one included.
        EXPECT_EQ(bytes.count("\r\n"), 22) << code.toStdString();
        EXPECT_EQ(bytes.count('\r'), 22);
        EXPECT_EQ(bytes.count('\n'), 22);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        Commun commun = withCode(code);
        ASSERT_TRUE(loadPhrases(commun, QStringLiteral(HLP_PROGRAM_FOLDER)));
        ASSERT_EQ(commun.Phrases.size(), 22);
        for (const QString &phrase : commun.Phrases)
            EXPECT_EQ(TextCodec::decode(TextCodec::encode(phrase)), phrase);
        for (int i = PhraseIndex::HeaderCell1; i <= PhraseIndex::HeaderCell4; ++i)
            EXPECT_FALSE(commun.phrase(i).trimmed().isEmpty()) << i;
        EXPECT_EQ((commun.Entete1 + commun.Entete2 + commun.Entete3 + commun.Entete4).size(), 49);
    }
    EXPECT_EQ(availableLanguageCodes(QStringLiteral(HLP_PROGRAM_FOLDER)),
              (QStringList{QStringLiteral("EN"), QStringLiteral("FR")}));
}

} // namespace
