/*
 * Tests GetPrivateProfileString and WritePrivateProfileString on INI files. A read matches section
 * and key names without regard to case, trims blanks, takes the first match, drops one matching
 * pair of quotes and cuts the value to 254 characters. It falls back to the default when the file,
 * section or key is missing. A write rewrites or adds one line and keeps every other byte, quoting
 * values whose blanks or quotes a read would strip. It returns an Outcome that tests false and
 * carries a reason on failure. Both match the file name without regard to case, and on a pipe,
 * folder, unreadable or huge file neither blocks nor changes it.
 */
#include "settings/profilefile.h"

#include "filestate.h"
#include "normaluser.h"
#include "oddfiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// One read: the file's bytes, the section and key asked for, and the value expected when "dflt" is
// the default.
struct ReadCase
{
    const char *name;
    QByteArray file;
    const char *section;
    const char *key;
    QString expected;
};

TEST(ProfileFile, ReadsValuesAsTheCallersRelyOn)
{
    // "[S" with no closing bracket still opens section S, a line without "=" holds no key, and a
    // ";" line is a comment. When a name appears twice the first one wins, sections included
    // ("[S]" before "[s]").
    const ReadCase cases[] = {
        {"plain", "[CHOIX]\r\nLangue=EN\r\n", "CHOIX", "Langue", QStringLiteral("EN")},
        {"names in any case", "[choix]\r\nLANGUE=EN\r\n", "CHOIX", "Langue", QStringLiteral("EN")},
        {"blanks around names and value", "  [ CHOIX ]\r\n  Langue \t=  en us \t\r\n", "CHOIX",
         "Langue", QStringLiteral("en us")},
        {"value holding =", "[S]\r\nk=a=b\r\n", "S", "k", QStringLiteral("a=b")},
        {"value cut at NUL", QByteArray("[S]\r\nk=ab\0cd\r\n", 13), "S", "k", QStringLiteral("ab")},
        {"Windows-1252 bytes", "[S]\r\nk=\xe9\x80\r\n", "S", "k", QStringLiteral("é€")},
        {"lone LF ends lines", "[S]\nk=1\nj=2\n", "S", "j", QStringLiteral("2")},
        {"lone CR ends lines", "[S]\rk=1\rj=2", "S", "j", QStringLiteral("2")},
        {"key of another section", "[A]\r\nk=1\r\n[S]\r\nj=2\r\n", "S", "k",
         QStringLiteral("dflt")},
        {"key before any section", "k=1\r\n[S]\r\n", "S", "k", QStringLiteral("dflt")},
        {"comment line", "[S]\r\n;k=1\r\n", "S", "k", QStringLiteral("dflt")},
        {"first of two sections", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "S", "k", QStringLiteral("1")},
        {"first of two keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", QStringLiteral("1")},
        {"missing section", "[A]\r\nk=1\r\n", "S", "k", QStringLiteral("dflt")},
        {"empty value is not missing", "[S]\r\nk=\r\n", "S", "k", QString()},
        {"section line without bracket", "[S\r\nk=1\r\n", "S", "k", QStringLiteral("1")},
        {"line without =", "[S]\r\nk\r\n", "S", "k", QStringLiteral("dflt")},
    };
    TempFolder folder;
    for (const ReadCase &c : cases) {
        // The same file name is rewritten for each case, so no earlier case's bytes remain.
        const QString path = folder.write(QStringLiteral("case.ini"), c.file);
        // "dflt" tells a missing key apart from an empty value.
        EXPECT_EQ(GetPrivateProfileString(QLatin1String(c.section), QLatin1String(c.key),
                                          QStringLiteral("dflt"), path),
                  c.expected)
            << c.name;
    }
}

TEST(ProfileFile, ReadDropsTheQuotesOfAMatchingPairOnly)
{
    // After blanks are trimmed, a value that opens and closes with the same quote mark loses just
    // those two marks. Mismatched marks, a lone mark, and marks not at the very start are all
    // kept.
    const struct
    {
        QByteArray value;
        QString read;
    } cases[] = {
        {"\"EN\"", QStringLiteral("EN")},
        {"'EN'", QStringLiteral("EN")},
        {"  \t\"EN\" \t", QStringLiteral("EN")},
        {"\" E N \"", QStringLiteral(" E N ")},
        {"\"\"", QString()},
        {"''", QString()},
        {"\"", QStringLiteral("\"")},
        {"'", QStringLiteral("'")},
        {"\"EN", QStringLiteral("\"EN")},
        {"EN'", QStringLiteral("EN'")},
        {"\"EN'", QStringLiteral("\"EN'")},
        {"'EN\"", QStringLiteral("'EN\"")},
        {"\"a\"b\"", QStringLiteral("a\"b")},
        {"x\"EN\"", QStringLiteral("x\"EN\"")},
        {"\"" + QByteArray(300, 'q') + "\"", QString(254, QLatin1Char('q'))},
    };
    TempFolder folder;
    // Quotes go before the cut: the 302 characters lose their quotes to become 300, then are cut
    // to 254; cutting first would leave the opening quote in place.
    for (const auto &c : cases) {
        const QString path = folder.write(QStringLiteral("q.ini"), "[S]\r\nk=" + c.value + "\r\n");
        EXPECT_EQ(
            GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QString(), path),
            c.read)
            << c.value.toStdString();
    }
}

TEST(ProfileFile, ReadCutsLongValuesTo254Characters)
{
    TempFolder folder;
    const QString path =
        folder.write(QStringLiteral("a.ini"), "[S]\r\nk=" + QByteArray(300, 'x') + "\r\n");
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QString(), path),
              QString(254, QLatin1Char('x')));
}

TEST(ProfileFile, ReadOfMissingFileOrFolderGivesDefault)
{
    TempFolder folder;
    // A folder named like the file and an empty path both read as missing.
    QDir().mkdir(folder.path(QStringLiteral("dir.ini")));
    for (const QString &path : {folder.path(QStringLiteral("none.ini")),
                                folder.path(QStringLiteral("dir.ini")), QString()})
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                          QStringLiteral("d"), path),
                  QStringLiteral("d"));
}

TEST(ProfileFile, ReadMatchesFileNameWithoutRegardToCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("Sorbane.ini"), "[S]\r\nk=1\r\n");
    // The file exists as Sorbane.ini and is asked for as SORBANE.INI.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QString(),
                                      folder.path(QStringLiteral("SORBANE.INI"))),
              QStringLiteral("1"));
}

// One write: the file before, the section, key and value written, and the exact bytes expected
// after.
struct WriteCase
{
    const char *name;
    QByteArray before; // "-" for no file
    const char *section;
    const char *key;
    QString value;
    QByteArray after;
};

TEST(ProfileFile, WritesKeepEveryOtherByte)
{
    // A rewritten line takes the caller's key spelling, so "  K = old " becomes "k=new". A new key
    // goes after the section's last non-empty line, a missing final line end is supplied as CR LF,
    // and a new section is added at the end of the file.
    const WriteCase cases[] = {
        {"no file", "-", "S", "k", QStringLiteral("v"), "[S]\r\nk=v\r\n"},
        {"empty file", "", "S", "k", QStringLiteral("v"), "[S]\r\nk=v\r\n"},
        {"key rewritten in place", "; top\r\n[S]\r\na=1\r\n  K = old \r\nb=2\r\n[T]\r\nk=3\r\n",
         "s", "k", QStringLiteral("new"), "; top\r\n[S]\r\na=1\r\nk=new\r\nb=2\r\n[T]\r\nk=3\r\n"},
        {"key added after the section's last line", "[S]\r\na=1\r\n\r\n[T]\r\nk=3\r\n", "S", "k",
         QStringLiteral("v"), "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\nk=3\r\n"},
        {"key added to a section without lines", "[S]\r\n[T]\r\n", "S", "k", QStringLiteral("v"),
         "[S]\r\nk=v\r\n[T]\r\n"},
        {"key added to the last section without line end", "[S]\r\na=1", "S", "k",
         QStringLiteral("v"), "[S]\r\na=1\r\nk=v\r\n"},
        {"section added", "[T]\r\nk=3\r\n", "S", "k", QStringLiteral("v"),
         "[T]\r\nk=3\r\n[S]\r\nk=v\r\n"},
        {"section added after a last line without line end", "x=1", "S", "k", QStringLiteral("v"),
         "x=1\r\n[S]\r\nk=v\r\n"},
        {"line end of rewritten line kept", "[S]\nk=1\nj=2\n", "S", "k", QStringLiteral("v"),
         "[S]\nk=v\nj=2\n"},
        {"rewritten last line without line end", "[S]\r\nk=1", "S", "k", QStringLiteral("v"),
         "[S]\r\nk=v\r\n"},
        {"empty value", "[S]\r\nk=1\r\n", "S", "k", QString(), "[S]\r\nk=\r\n"},
        {"line ends in value become blanks", "-", "S", "k", QStringLiteral("a\r\n[X]\nb"),
         "[S]\r\nk=a  [X] b\r\n"},
        {"Windows-1252 and unmappable", "-", "S", "k", QStringLiteral("é€\u4e00"),
         "[S]\r\nk=\xe9\x80?\r\n"},
    };
    TempFolder folder;
    for (const WriteCase &c : cases) {
        const QString path = folder.path(QStringLiteral("case.ini"));
        // The file is removed first so that the "-" cases start with no file.
        QFile::remove(path);
        if (c.before != "-")
            folder.write(QStringLiteral("case.ini"), c.before);
        const Outcome written = WritePrivateProfileString(QLatin1String(c.section),
                                                          QLatin1String(c.key), c.value, path);
        EXPECT_TRUE(written) << c.name << ": " << written.reason().toStdString();
        EXPECT_EQ(TempFolder::read(path), c.after) << c.name;
    }
}

TEST(ProfileFile, EveryValueWrittenReadsBackAsItWas)
{
    // Values a read would change, by stripping outer blanks or a matching quote pair, are written
    // inside added double quotes; all others are written raw.
    const struct
    {
        QString value;
        QByteArray line; // as written
    } cases[] = {
        {QStringLiteral("\"Bob\""), "k=\"\"Bob\"\""},
        {QStringLiteral("'Bob'"), "k=\"'Bob'\""},
        {QStringLiteral("\"\""), "k=\"\"\"\""},
        {QStringLiteral("\"\"Bob\"\""), "k=\"\"\"Bob\"\"\""},
        {QStringLiteral(" Ann"), "k=\" Ann\""},
        {QStringLiteral("Ann\t"), "k=\"Ann\t\""},
        {QStringLiteral(" "), "k=\" \""},
        {QStringLiteral("a\n"), "k=\"a \""}, // the line end becomes a blank at the end
        {QStringLiteral("\"Bob'"), "k=\"Bob'"},
        {QStringLiteral("\""), "k=\""},
        {QStringLiteral("a \"b\" c"), "k=a \"b\" c"},
        {QStringLiteral("EN"), "k=EN"},
        {QString(), "k="},
    };
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("q.ini"));
    for (const auto &c : cases) {
        QFile::remove(path);
        ASSERT_TRUE(
            WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), c.value, path));
        EXPECT_EQ(TempFolder::read(path), "[S]\r\n" + c.line + "\r\n") << c.line.toStdString();
        // A line end in the value is written as a blank, so the read gives back the value with
        // each LF turned into a blank.
        const QString expected = QString(c.value).replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_EQ(
            GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QString(), path),
            expected)
            << c.line.toStdString();
    }
}

TEST(ProfileFile, WriteReplacesFileNamedInOtherCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("Sorbane.ini"), "[S]\r\nk=1\r\n");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                          QStringLiteral("2"),
                                          folder.path(QStringLiteral("sorbane.INI"))));
    // Only the existing Sorbane.ini remains: the write did not create sorbane.INI beside it.
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files),
              QStringList{QStringLiteral("Sorbane.ini")});
    EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("Sorbane.ini"))), "[S]\r\nk=2\r\n");
}

TEST(ProfileFile, WriteFailsWhereNoFileCanBeWritten)
{
    TempFolder folder;
    QDir().mkdir(folder.path(QStringLiteral("dir.ini")));
    // A missing folder, a folder in the file's place, and an empty path each fail with a reason.
    for (const QString &path : {folder.path(QStringLiteral("missing/a.ini")),
                                folder.path(QStringLiteral("dir.ini")), QString()}) {
        const Outcome written = WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                                          QStringLiteral("v"), path);
        EXPECT_FALSE(written) << path.toStdString();
        EXPECT_FALSE(written.reason().isEmpty());
    }
    // The failed write leaves the folder in place.
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("dir.ini"))).isDir());
}

TEST(ProfileFile, PipeFolderUnreadableOrHugeFileGivesTheDefaultAndIsNotWritten)
{
    NormalUser::alsoRunInChild();
    TempFolder folder;
    for (const OddFile &file : oddFiles(folder, QStringLiteral("Sorbane.ini"))) {
        // The state is taken before both calls and compared after them, so the write must leave
        // the odd file untouched.
        const FileState before(file.path);
        QString value;
        // The Outcome starts as done, so the check below proves that the write set a failure.
        Outcome written = Outcome::done();
        EXPECT_TRUE(returnsAtOnce(file.path, [&] {
            value = GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                            QStringLiteral("d"), file.path);
            written = WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                                QStringLiteral("v"), file.path);
        })) << file.kind;
        EXPECT_EQ(value, QStringLiteral("d")) << file.kind;
        EXPECT_FALSE(written) << file.kind;
        EXPECT_FALSE(written.reason().isEmpty()) << file.kind;
        EXPECT_EQ(FileState(file.path), before) << file.kind;
    }
}

TEST(ProfileFile, BinaryFileKeepsItsBytesAndTakesTheKey)
{
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char((i * 7919 + i / 256) & 0xff));
    TempFolder folder;
    const QString path = folder.write(QStringLiteral("bin.ini"), binary);
    // No CHOIX key is found in the binary bytes, so the default comes back.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("CHOIX"), QStringLiteral("Langue"),
                                      QStringLiteral("d"), path),
              QStringLiteral("d"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("CHOIX"), QStringLiteral("Langue"),
                                          QStringLiteral("EN"), path));
    const QByteArray after = TempFolder::read(path);
    // The write only appends: every original byte stays in place at the start of the file.
    EXPECT_TRUE(after.startsWith(binary));
    EXPECT_EQ(
        GetPrivateProfileString(QStringLiteral("CHOIX"), QStringLiteral("Langue"), QString(), path),
        QStringLiteral("EN"));
}

// Files shaped so that a scan that looks past the end of each line would take hours.
TEST(ProfileFile, LargeFilesOfManyOrNoLinesAreReadAndWritten)
{
    struct Shape
    {
        QByteArray bytes;
        qsizetype added; // bytes that the write adds
    };
    // Added bytes: CR LF, "[S]" CR LF and "z=v" CR LF make 12 after a line with no end. "z=v" CR
    // LF makes 5 when section S already exists. "[S]" CR LF "z=v" CR LF makes 10 after the "["
    // lines, which open no section S.
    const Shape shapes[] = {
        {QByteArray(8 << 20, 'x'), 12},                       // one line, no line end
        {"[S]\r\n" + QByteArray(4 << 20, '\r'), 5},           // millions of empty lines
        {QByteArray("[\n").repeated(2 << 20), 10},            // millions of section lines
        {"[S]\r\n" + QByteArray("k\r").repeated(2 << 20), 5}, // millions of lines without "="
    };
    TempFolder folder;
    for (const auto &[shape, added] : shapes) {
        const QString path = folder.write(QStringLiteral("big.ini"), shape);
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("z"),
                                          QStringLiteral("d"), path),
                  QStringLiteral("d"));
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("z"),
                                              QStringLiteral("v"), path));
        EXPECT_EQ(
            GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("z"), QString(), path),
            QStringLiteral("v"));
        // The size check shows that nothing but the added line or section was written.
        EXPECT_EQ(TempFolder::read(path).size(), shape.size() + added);
    }
}

} // namespace
