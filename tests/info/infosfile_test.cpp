/*
 * Checks the .infos side files: infosPath maps a target file to its .infos path, readOrCreateInfos
 * reads the five [Documentation] fields or writes a six-line default file, and saveInfos writes
 * the fields back. Each case works in a TempFolder and checks the bytes left on disk as well as
 * the fields, since reading an existing file must leave it as it was. An Outcome gives success as
 * a bool and, on failure, a reason text.
 */
#include "info/infosfile.h"

#include "filestate.h"
#include "normaluser.h"
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The exact bytes of a newly created file: a section line and five keys with CRLF ends, PC100
// written as Non for false.
const QByteArray NewFile = "[Documentation]\r\nProgrammeur=Vemtra Emulator\r\nDate=2021\r\n"
                           "Module=ML01\r\nPartition=989.999\r\nPC100=Non\r\n";

// The fields that the .infos file of target gives, where whether a new file could be
// written does not matter to the case.
InfosFields fieldsOf(const QString &target)
{
    InfosFields fields;
    static_cast<void>(readOrCreateInfos(infosPath(target), fields));
    return fields;
}

TEST(InfosFile, NameRuleReplacesOnlyTheFileNamesLastExtension)
{
    // Only the last path component's extension is replaced: a dot in a folder name is left alone,
    // a name without extension comes back as it is, and a trailing dot gets infos appended.
    const struct
    {
        const char *target;
        const char *infos;
    } cases[] = {
        {"/w/prog.hlp", "/w/prog.infos"},
        {"/w/prog.BMP", "/w/prog.infos"},
        {"/w/calc.old.hlp", "/w/calc.old.infos"},
        {"/w/old.files/prog", "/w/old.files/prog"},
        {"/w/old.files/prog.kvp", "/w/old.files/prog.infos"},
        {"/w/prog.infos", "/w/prog.infos"},
        {"/w/prog.", "/w/prog.infos"},
        {"prog", "prog"},
        {"prog.rpn", "prog.infos"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(infosPath(QLatin1String(c.target)), QLatin1String(c.infos)) << c.target;
}

TEST(InfosFile, MissingFileIsCreatedWithExactlySixLines)
{
    TempFolder folder;
    const QString infos = infosPath(folder.path(QStringLiteral("prime.HLP")));
    InfosFields fields;
    EXPECT_TRUE(readOrCreateInfos(infos, fields));
    EXPECT_EQ(fields, defaultInfos());
    EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("prime.infos"))), NewFile);
    // Pins defaultInfos to these five values with PC100 false, matching the NewFile bytes above.
    EXPECT_EQ(defaultInfos(),
              (InfosFields{QStringLiteral("Vemtra Emulator"), QStringLiteral("2021"),
                           QStringLiteral("ML01"), QStringLiteral("989.999"), false}));
}

TEST(InfosFile, PrinterIsCheckedByAnInitialOOrY)
{
    const struct
    {
        QByteArray value;
        bool checked;
    } cases[] = {
        {"Oui", true},  {"oui", true}, {"  Yes", true}, {"y", true}, {"O", true},
        {"Non", false}, {"No", false}, {"1", false},    {"", false}, {"   ", false},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QString path =
            folder.write(QStringLiteral("p.infos"), "[Documentation]\r\nPC100=" + c.value + "\r\n");
        EXPECT_EQ(fieldsOf(folder.path(QStringLiteral("p.hlp"))).pc100, c.checked)
            << c.value.toStdString();
        // Reading leaves the file byte for byte as it was.
        EXPECT_EQ(TempFolder::read(path), "[Documentation]\r\nPC100=" + c.value + "\r\n");
    }
}

TEST(InfosFile, ExistingFileGivesItsTrimmedValuesAndEmptyForMissingKeys)
{
    TempFolder folder;
    // Only the [Documentation] section counts and its name is matched in any case, so Module in
    // [Other] is not read; an empty value reads as empty, blanks around the key and value are
    // trimmed, and the Partition bytes are taken one byte per character.
    const QByteArray bytes = "[Other]\r\nModule=no\r\n[documentation]\r\n"
                             "PROGRAMMEUR=\r\n  Date =  12/03/1984  \r\nPartition=\xe9t\xe9\r\n";
    const QString path = folder.write(QStringLiteral("CALC.INFOS"), bytes);
    const InfosFields fields = fieldsOf(folder.path(QStringLiteral("calc.kvp")));
    EXPECT_EQ(fields, (InfosFields{QString(), QStringLiteral("12/03/1984"), QString(),
                                   QStringLiteral("été"), false}));
    EXPECT_EQ(TempFolder::read(path), bytes);
    // The upper-case CALC.INFOS is found for calc.kvp, and no lower-case calc.infos is created
    // beside it.
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files),
              QStringList{QStringLiteral("CALC.INFOS")});
}

TEST(InfosFile, BinaryFileOrFileWithoutSectionGivesEmptyFieldsAndStaysUnchanged)
{
    QByteArray binary;
    // 5000 bytes that cycle through every byte value, since 37 is odd; the second input holds keys
    // but no section line.
    for (int i = 0; i < 5000; ++i)
        binary.append(char((i * 37) & 0xff));
    for (const QByteArray &bytes : {binary, QByteArray("Programmeur=me\r\nDate=1\r\n")}) {
        TempFolder folder;
        const QString path = folder.write(QStringLiteral("x.infos"), bytes);
        EXPECT_EQ(fieldsOf(folder.path(QStringLiteral("x.hlp"))), InfosFields());
        EXPECT_EQ(TempFolder::read(path), bytes);
        // The next save writes all five keys and keeps the rest.
        ASSERT_TRUE(saveInfos(path, defaultInfos()));
        EXPECT_EQ(fieldsOf(path), defaultInfos());
        // startsWith shows that the new section is added after the old bytes, not over them.
        EXPECT_TRUE(TempFolder::read(path).startsWith(bytes));
    }
}

// Another program saving the file while the panel opens: the five values all come from one
// version of the file, since it is read once.
TEST(InfosFile, FileReplacedWhileReadGivesTheValuesOfOneVersion)
{
    TempFolder folder;
    const InfosFields versions[] = {
        {QStringLiteral("Ada"), QStringLiteral("1984"), QStringLiteral("ML01"),
         QStringLiteral("1.2"), true},
        {QStringLiteral("Bob"), QStringLiteral("2021"), QStringLiteral("ML02"),
         QStringLiteral("3.4"), false},
    };
    const QByteArray bytes[] = {
        "[Documentation]\r\nProgrammeur=Ada\r\nDate=1984\r\nModule=ML01\r\n"
        "Partition=1.2\r\nPC100=Oui\r\n",
        "[Documentation]\r\nProgrammeur=Bob\r\nDate=2021\r\nModule=ML02\r\n"
        "Partition=3.4\r\nPC100=Non\r\n",
    };
    const QString path = folder.write(QStringLiteral("prog.infos"), bytes[0]);
    const QByteArray sources[] = {QFile::encodeName(folder.write(QStringLiteral("a"), bytes[0])),
                                  QFile::encodeName(folder.write(QStringLiteral("b"), bytes[1]))};
    const QByteArray staged = QFile::encodeName(folder.path(QStringLiteral("staged")));
    const QByteArray target = QFile::encodeName(path);

    std::atomic<bool> done = false;
    // The saver swaps two whole files under the target by hard link and rename, so the path always
    // names one complete version; the unlink clears the staging name left by the previous turn.
    std::thread saver([&] {
        // Each version put in place whole, as a save routine replaces a file.
        for (int turn = 0; !done; turn ^= 1) {
            ::unlink(staged.constData());
            // link fails while staged still exists, and that turn then skips the rename.
            if (::link(sources[turn].constData(), staged.constData()) == 0)
                ::rename(staged.constData(), target.constData());
        }
    });
    int mixed = 0;
    for (int read = 0; read < 2000; ++read) {
        const InfosFields fields = fieldsOf(folder.path(QStringLiteral("prog.hlp")));
        // A read counts as mixed when its fields match neither version, as when some keys came
        // from one file and some from the other.
        if (fields != versions[0] && fields != versions[1])
            ++mixed;
    }
    // The saver stops only after all 2000 reads, so each of them ran while files were being
    // swapped.
    done = true;
    saver.join();
    EXPECT_EQ(mixed, 0);
}

TEST(InfosFile, PipeFolderUnreadableOrHugeFileGivesTheDefaultsAtOnceAndStaysAsItWas)
{
    NormalUser::alsoRunInChild();
    TempFolder folder;
    // Each OddFile is a path named prime.infos that is not an ordinary readable file, with its
    // kind and the folder it sits in.
    for (const OddFile &file : oddFiles(folder, QStringLiteral("prime.infos"))) {
        const FileState before(file.path);
        const QString target = file.folder + QStringLiteral("prime.hlp");
        InfosFields fields;
        // returnsAtOnce fails the case if the read blocks, as opening a pipe for reading can.
        EXPECT_TRUE(returnsAtOnce(file.path, [&] { fields = fieldsOf(target); })) << file.kind;
        EXPECT_EQ(fields, defaultInfos()) << file.kind;
        // FileState compares the path before and after, so nothing is created or changed there.
        EXPECT_EQ(FileState(file.path), before) << file.kind;
    }
}

TEST(InfosFile, QuotedValuesAreReadWithoutTheirQuotes)
{
    TempFolder folder;
    // Matching quotes of either kind are stripped and the inside trimmed; mismatched quotes stay,
    // and the Partition key left out reads as empty.
    folder.write(QStringLiteral("q.infos"),
                 "[Documentation]\r\nProgrammeur=\" Ann \"\r\nDate='1984'\r\n"
                 "Module=\"ML01'\r\nPC100=\"Oui\"\r\n");
    EXPECT_EQ(fieldsOf(folder.path(QStringLiteral("q.hlp"))),
              (InfosFields{QStringLiteral("Ann"), QStringLiteral("1984"), QStringLiteral("\"ML01'"),
                           QString(), true}));
}

TEST(InfosFile, LongValuesAreReadAs254Characters)
{
    TempFolder folder;
    const QByteArray value(300, 'v');
    folder.write(QStringLiteral("l.infos"),
                 "[Documentation]\r\nProgrammeur=" + value + "\r\nModule=" + value + "\r\n");
    // The .infos path itself is given as target, which infosPath returns unchanged.
    const InfosFields fields = fieldsOf(folder.path(QStringLiteral("l.infos")));
    // A 300-character value is cut to its first 254.
    EXPECT_EQ(fields.programmeur, QString(254, QLatin1Char('v')));
    EXPECT_EQ(fields.module, QString(254, QLatin1Char('v')));
}

TEST(InfosFile, SaveRewritesTheSixLinesInPlace)
{
    TempFolder folder;
    const QString infos = folder.path(QStringLiteral("prog.infos"));
    InfosFields created;
    ASSERT_TRUE(readOrCreateInfos(infos, created));
    // Programmeur has blanks at both ends, so the save quotes it; reading back strips the quotes
    // and trims, so the blanks are lost on the round trip.
    const InfosFields fields{QStringLiteral(" Ann "), QStringLiteral("1984"), QString(),
                             QStringLiteral("479.59"), true};
    const Outcome saved = saveInfos(infos, fields);
    ASSERT_TRUE(saved) << saved.reason().toStdString();
    // An empty Module is written with nothing after the sign and true as Oui; the six lines
    // replace the created defaults.
    EXPECT_EQ(TempFolder::read(infos), "[Documentation]\r\nProgrammeur=\" Ann \"\r\nDate=1984\r\n"
                                       "Module=\r\nPartition=479.59\r\nPC100=Oui\r\n");
    const InfosFields back = fieldsOf(infos);
    EXPECT_EQ(back, (InfosFields{QStringLiteral("Ann"), QStringLiteral("1984"), QString(),
                                 QStringLiteral("479.59"), true}));
}

TEST(InfosFile, BlankTargetWritesNothing)
{
    const QString blank = QStringLiteral("   ");
    InfosFields fields;
    // A target of only blanks gives the defaults, and both calls succeed without a file to write.
    EXPECT_TRUE(readOrCreateInfos(blank, fields));
    EXPECT_EQ(fields, defaultInfos());
    EXPECT_TRUE(saveInfos(blank, defaultInfos()));
}

TEST(InfosFile, WriteFailuresAreReturnedWithTheirReason)
{
    TempFolder folder;
    // A folder named taken.infos makes writing fail on a taken name; gone/ is a folder that does
    // not exist.
    QDir().mkdir(folder.path(QStringLiteral("taken.infos")));
    for (const QString &target :
         {folder.path(QStringLiteral("gone/prog.hlp")), folder.path(QStringLiteral("taken.hlp"))}) {
        const QString infos = infosPath(target);
        InfosFields fields;
        const Outcome created = readOrCreateInfos(infos, fields);
        EXPECT_EQ(fields, defaultInfos());
        EXPECT_FALSE(created) << target.toStdString();
        EXPECT_FALSE(created.reason().isEmpty()) << target.toStdString();
        const Outcome saved = saveInfos(infos, defaultInfos());
        EXPECT_FALSE(saved);
        EXPECT_FALSE(saved.reason().isEmpty());
    }
    // The failed calls leave the folder at taken.infos in place.
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("taken.infos"))).isDir());
}

} // namespace
