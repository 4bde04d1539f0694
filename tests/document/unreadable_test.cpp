// Every reader survives any input: what it cannot open it reports, and whatever it can
// open it reads to the end in time linear in its size.
#include "document/filenames.h"
#include "document/hlpfile.h"
#include "document/listing.h"
#include "document/reflow.h"

#include "normaluser.h"
#include "oddfiles.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// One flag per reader, set from what that reader returned for the file.
struct ReadOutcomes
{
    bool help, mnemonic, numbered;
};

// Calls the three readers in a fixed order, all into the same document and one Commun whose
// Fichier is the path. Later readers therefore see whatever earlier ones left in doc.
ReadOutcomes readWithEveryReader(const QString &path, DocumentAide &doc)
{
    Commun commun;
    commun.Fichier = path;
    ReadOutcomes outcome{};
    outcome.help = bool(Cherche_Com3(doc, commun));
    outcome.mnemonic = bool(Cherche_Com1(doc, commun));
    outcome.numbered = bool(Cherche_Com2(doc, commun));
    return outcome;
}

// Each byte is the low eight bits of one draw from a generator seeded with seed, so the same seed
// always gives the same bytes.
QByteArray randomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = static_cast<char>(random());
    return bytes;
}

} // namespace

TEST(BadInput, BinaryBytesAndNulsAreReadAsText)
{
    TempFolder folder;
    QByteArray bytes = randomBytes(1 << 20, 7);
    static const char tail[] = "\r\n\0\0// \0x\r\nLBL A\0\r\n000 76 LBL // \0\r\n001 11 B";
    // The size sizeof tail - 1 drops only the literal's closing NUL; the NULs inside the tail stay
    // in the data.
    bytes += QByteArray(tail, sizeof tail - 1);
    const QString path = folder.write(QStringLiteral("binary.hlp"), bytes);
    DocumentAide doc;
    const ReadOutcomes outcome = readWithEveryReader(path, doc);
    EXPECT_TRUE(outcome.help && outcome.mnemonic && outcome.numbered);
    EXPECT_EQ(doc.caption(6), QString::fromUtf16(u"\0", 1));
    const QString reflowed = Recadre_Texte(doc.body());
    EXPECT_EQ(Recadre_Texte(reflowed), reflowed);
}

TEST(BadInput, HugeFileAndHugeLine)
{
    TempFolder folder;
    QByteArray big;
    // The same chunk is appended until the data passes 50 MiB, and reserving that size first
    // avoids growing the buffer again and again.
    big.reserve(50 << 20);
    big += "Title\r\nA#B#C#D#E#\r\n#\r\n";
    const QByteArray words = QByteArray("word ").repeated(200) + "\r\n// c\r\nLBL A\r\n";
    while (big.size() < (50 << 20))
        big += words;
    const QString bigPath = folder.write(QStringLiteral("big.hlp"), big);
    DocumentAide doc;
    const ReadOutcomes outcome = readWithEveryReader(bigPath, doc);
    EXPECT_TRUE(outcome.help && outcome.mnemonic && outcome.numbered);
    EXPECT_EQ(doc.caption(5), QStringLiteral("c"));
    EXPECT_GT(doc.body().size(), 49 << 20);

    const QByteArray line = QByteArray("x ").repeated(1 << 19); // 1 MB, no line end
    const QString linePath = folder.write(QStringLiteral("line.kvp"), line);
    // This read goes into the same document that was filled from the big file. The title must be
    // exactly one character shorter than this line's 2^20 bytes.
    const ReadOutcomes lineOutcome = readWithEveryReader(linePath, doc);
    EXPECT_TRUE(lineOutcome.help && lineOutcome.mnemonic && lineOutcome.numbered);
    EXPECT_EQ(doc.title().size(), (1 << 20) - 1);
}

TEST(BadInput, PipeFolderUnreadableOrHugeFileIsAFailedReadAtOnce)
{
    NormalUser::alsoRunInChild();
    TempFolder folder;
    for (const OddFile &file : oddFiles(folder, QStringLiteral("prime.hlp"))) {
        DocumentAide doc;
        // Outcomes and exists both start true, so the expectations below pass only if every reader
        // and Fic_Existe really report failure for each odd file.
        ReadOutcomes outcome{true, true, true};
        bool exists = true;
        EXPECT_TRUE(returnsAtOnce(file.path, [&] {
            outcome = readWithEveryReader(file.path, doc);
            exists = Fic_Existe(file.path);
        })) << file.kind;
        EXPECT_FALSE(outcome.help || outcome.mnemonic || outcome.numbered) << file.kind;
        EXPECT_FALSE(exists) << file.kind;
        EXPECT_TRUE(doc.title().isEmpty() && doc.body().isEmpty()) << file.kind;
    }
}
