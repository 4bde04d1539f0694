/*
 * Checks the path helpers: splitting a path into folder and name, filling a Commun with path,
 * folder, extension and base name, building output paths, deriving a title from a base name and
 * testing whether a file exists. Existence is tried against real files, folders and a named pipe
 * in a temporary folder, and a pipe with no writer must not make the check wait.
 */
#include "document/filenames.h"

#include "oddfiles.h"
#include "swappedpipe.h"

#include <gtest/gtest.h>
#include <QDir>

#include <sys/stat.h>

TEST(FileNames, FolderAndNameParts)
{
    struct Case
    {
        QString path, folder, name;
    };
    // The folder part runs up to and including the last slash. Blanks are never trimmed, so a name
    // of three blanks is still a name.
    const Case cases[] = {
        {QString(), QString(), QString()},
        {QStringLiteral("   "), QString(), QStringLiteral("   ")},
        {QStringLiteral("prime.hlp"), QString(), QStringLiteral("prime.hlp")},
        {QStringLiteral("/progs/"), QStringLiteral("/progs/"), QString()},
        {QStringLiteral("/my.dir/prime.hlp"), QStringLiteral("/my.dir/"),
         QStringLiteral("prime.hlp")},
        {QStringLiteral("  a/b c"), QStringLiteral("  a/"), QStringLiteral("b c")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        EXPECT_EQ(Rep_Fic(c.path), c.folder);
        EXPECT_EQ(Nom_Fic(c.path), c.name);
    }
}

TEST(FileNames, FileContextTakesTheLastCharactersWithoutLookingForADot)
{
    struct Case
    {
        QString path, folder, ext, base;
    };
    // The extension is the name's last three characters in upper case, and the base name is what
    // comes before the last four. So readme gives DME and re, and page.html gives TML and page.
    const Case cases[] = {
        {QStringLiteral("/progs/primeFR.kvp"), QStringLiteral("/progs/"), QStringLiteral("KVP"),
         QStringLiteral("primeFR")},
        {QStringLiteral("/my.dir/prime.hlp"), QStringLiteral("/my.dir/"), QStringLiteral("HLP"),
         QStringLiteral("prime")},
        {QStringLiteral("/my/prime.hlp"), QStringLiteral("/my/"), QStringLiteral("HLP"),
         QStringLiteral("prime")},
        {QStringLiteral("prime.lst"), QString(), QStringLiteral("LST"), QStringLiteral("prime")},
        {QStringLiteral("/progs/readme"), QStringLiteral("/progs/"), QStringLiteral("DME"),
         QStringLiteral("re")},
        {QStringLiteral("/progs/page.html"), QStringLiteral("/progs/"), QStringLiteral("TML"),
         QStringLiteral("page.")},
        {QStringLiteral("/progs/.rpn"), QStringLiteral("/progs/"), QStringLiteral("RPN"),
         QString()},
        // A name of fewer than four characters has no extension: it is all base name.
        {QStringLiteral("/progs/hlp"), QStringLiteral("/progs/"), QStringLiteral("   "),
         QStringLiteral("hlp")},
        {QStringLiteral("/progs/a"), QStringLiteral("/progs/"), QStringLiteral("   "),
         QStringLiteral("a")},
        {QStringLiteral("/progs/"), QStringLiteral("/progs/"), QStringLiteral("   "), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        Commun commun;
        setFileContext(commun, c.path);
        EXPECT_EQ(commun.Fichier, c.path);
        EXPECT_EQ(commun.Repertoire, c.folder);
        EXPECT_EQ(commun.Ext, c.ext);
        EXPECT_EQ(commun.NomBase, c.base);
    }
}

TEST(FileNames, OutputPathReplacesTheLastFourCharacters)
{
    // A name with no extension, such as ab, is kept whole, and a longer extension such as .INFOS
    // is replaced whole.
    const QString prime = QStringLiteral("/progs/prime.kvp");
    EXPECT_EQ(outputPath(prime, QStringLiteral(".BMP")), QStringLiteral("/progs/prime.BMP"));
    EXPECT_EQ(outputPath(prime, QStringLiteral("_HTM.png")),
              QStringLiteral("/progs/prime_HTM.png"));
    EXPECT_EQ(outputPath(QStringLiteral("/progs/ab"), QStringLiteral(".hlp")),
              QStringLiteral("/progs/ab.hlp"));
    EXPECT_EQ(outputPath(QStringLiteral("/progs/prime.INFOS"), QStringLiteral(".bmp")),
              QStringLiteral("/progs/prime.bmp"));
}

TEST(FileNames, TitleFromBaseName)
{
    // A trailing FR or EN in upper case is dropped, then the first letter goes to capitals and the
    // rest to lower case. A lower-case fr or an underscore ending stays in the title, and a base
    // name made only of the suffix gives an empty title.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("primeFR"), QStringLiteral("Prime")},
        {QStringLiteral("PRIMEEN"), QStringLiteral("Prime")},
        {QStringLiteral("prime_fr"), QStringLiteral("Prime_fr")},
        {QStringLiteral("primefr"), QStringLiteral("Primefr")},
        {QStringLiteral("x"), QStringLiteral("X")},
        {QStringLiteral("AFR"), QStringLiteral("A")},
        {QStringLiteral("FR"), QString()},
        {QStringLiteral("EN"), QString()},
        {QString(), QString()},
        {QStringLiteral("éTÉ"), QStringLiteral("Été")},
        {QStringLiteral("straße"), QStringLiteral("Straße")},
        // A first letter whose capital the tool's files cannot hold stays as it is.
        {QStringLiteral("µtest"), QStringLiteral("µtest")},
        {QStringLiteral("µTESTEN"), QStringLiteral("µtest")},
        {QStringLiteral("ƒx"), QStringLiteral("ƒx")},
        {QStringLiteral("ÿx"), QStringLiteral("Ÿx")}, // its capital is byte 0x9F
        {QStringLiteral("ßx"), QStringLiteral("ßx")}, // no capital of one character
        {QString::fromUtf8("\U0001F600smileFR"), QString::fromUtf8("\U0001F600smile")},
    };
    for (const auto &[base, title] : cases)
        EXPECT_EQ(titleFromBaseName(base), title) << qPrintable(base);
}

TEST(FileNames, FileExistsOnlyForAReadableFileMatchedWithoutCase)
{
    TempFolder folder;
    // The file is written as prime.BMP and must be found under any mix of case. A folder, an empty
    // path or a path through a missing folder is not a file.
    const QString written = folder.write(QStringLiteral("prime.BMP"), "BM");
    EXPECT_TRUE(Fic_Existe(written));
    EXPECT_TRUE(Fic_Existe(folder.path(QStringLiteral("prime.bmp"))));
    EXPECT_TRUE(Fic_Existe(folder.path(QStringLiteral("PRIME.Bmp"))));
    EXPECT_FALSE(Fic_Existe(folder.path(QStringLiteral("prime.crd"))));
    EXPECT_FALSE(Fic_Existe(QString()));
    EXPECT_FALSE(Fic_Existe(folder.folder()));
    EXPECT_FALSE(Fic_Existe(folder.path(QStringLiteral("missing/prime.bmp"))));

    QDir(folder.folder()).mkdir(QStringLiteral("sub.hlp"));
    EXPECT_FALSE(Fic_Existe(folder.path(QStringLiteral("SUB.HLP"))));

    // A named pipe with no writer is not counted as a file, and returnsAtOnce checks that looking
    // at it does not block the test.
    const QString pipe = folder.path(QStringLiteral("pipe.hlp"));
    ASSERT_TRUE(makeNamedPipe(pipe));
    bool exists = true;
    EXPECT_TRUE(returnsAtOnce(pipe, [&] { exists = Fic_Existe(pipe); })); // no writer waited for
    EXPECT_FALSE(exists);
}

TEST(FileNames, AFileSwappedForAPipeExistsOrNotButIsNeverWaitedOn)
{
    TempFolder folder;
    // While the file and a pipe take turns under one name, some checks must find the file, some
    // must refuse it, and none may wait.
    const SwapOutcome outcome =
        readWhileSwappedWithAPipe(folder, QStringLiteral("prime.BMP"), "BM",
                                  [](const QString &path) { return Fic_Existe(path); });
    EXPECT_TRUE(outcome.atOnce);
    EXPECT_GT(outcome.readsOfFile, 0);
    EXPECT_GT(outcome.readsRefused, 0);
}
