/*
 * Tests loadSettings and saveSettings against a Sorbane.ini in a temporary folder. They cover
 * defaults for a missing or binary file, how Cadrage and Langue values are read, round trips,
 * in-place rewriting that keeps other lines and the file's own name case, and failures reported
 * through the returned Outcome. Each case makes a fresh TempFolder, writes the file's bytes
 * directly, loads through loaded, then saves and compares the raw bytes read back.
 */
#include "settings/settingsfile.h"

#include "document/commun.h"
#include "filesizelimit.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

// Starts from a default-constructed Commun, so every field that the file leaves unset keeps its
// default.
Commun loaded(const TempFolder &folder)
{
    Commun commun;
    loadSettings(commun, folder.folder());
    return commun;
}

TEST(SettingsFile, NoFileGivesFrenchWithoutReflowAndSavesThreeLines)
{
    TempFolder folder;
    Commun commun = loaded(folder);
    EXPECT_EQ(commun.CodeLangue, QStringLiteral("FR"));
    EXPECT_FALSE(commun.Cadrage_Auto);
    // With no file, the save writes the section and both keys as CRLF lines, Langue before
    // Cadrage.
    ASSERT_TRUE(saveSettings(commun, folder.folder()));
    EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("Sorbane.ini"))),
              "[CHOIX]\r\nLangue=FR\r\nCadrage=Non\r\n");
}

TEST(SettingsFile, CadrageIsSetByAnInitialOAndWrittenBackAsOuiOrNon)
{
    const struct
    {
        QByteArray value;
        bool set;
    } cases[] = {
        {"Oui", true}, {"O", true},    {"oui", true}, {"  ouais", true}, {"Non", false},
        {"", false},   {"Yes", false}, {"1", false},  {"\xd3ui", false},
    };
    // Only a leading O or o counts, after any leading spaces (as "  ouais" shows); "\xd3ui" shows
    // that a non-ASCII first byte does not. The save rewrites the existing Cadrage line and
    // appends the missing Langue key after it.
    for (const auto &c : cases) {
        TempFolder folder;
        folder.write(QStringLiteral("Sorbane.ini"), "[CHOIX]\r\nCadrage=" + c.value + "\r\n");
        const Commun commun = loaded(folder);
        EXPECT_EQ(commun.Cadrage_Auto, c.set) << c.value.toStdString();
        ASSERT_TRUE(saveSettings(commun, folder.folder()));
        EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("Sorbane.ini"))),
                  QByteArray("[CHOIX]\r\nCadrage=") + (c.set ? "Oui" : "Non") +
                      "\r\nLangue=FR\r\n");
    }
}

TEST(SettingsFile, LangueIsTakenAsItStandsOrUnquotedUnlessBlank)
{
    const struct
    {
        QByteArray line;
        QString code;
    } cases[] = {
        {"Langue=", QStringLiteral("FR")},
        {"Langue=    ", QStringLiteral("FR")},
        {"Langue=en", QStringLiteral("en")},
        {"Langue= De ", QStringLiteral("De")},
        {"Langue=\"EN\"", QStringLiteral("EN")},
        {"Langue= 'de' ", QStringLiteral("de")},
        {"Langue=\"\"", QStringLiteral("FR")},
        {"Langue=\" \"", QStringLiteral("FR")},
        {"Langue=" + QByteArray(300, 'L'), QString(254, QLatin1Char('L'))},
        {"Other=EN", QStringLiteral("FR")},
    };
    // Surrounding spaces and one pair of quotes are stripped, and a value blank after that falls
    // back to FR. A 300-byte value is cut to 254 characters, and a key other than Langue is
    // ignored.
    for (const auto &c : cases) {
        TempFolder folder;
        folder.write(QStringLiteral("Sorbane.ini"), "[CHOIX]\r\n" + c.line + "\r\n");
        EXPECT_EQ(loaded(folder).CodeLangue, c.code) << c.line.left(20).toStdString();
    }
}

TEST(SettingsFile, RoundTripKeepsCodeUnchangedAndEmptyCodeReadsBackAsFrench)
{
    TempFolder folder;
    Commun commun;
    commun.CodeLangue = QStringLiteral("xY");
    commun.Cadrage_Auto = true;
    ASSERT_TRUE(saveSettings(commun, folder.folder()));
    Commun back = loaded(folder);
    EXPECT_EQ(back.CodeLangue, QStringLiteral("xY"));
    EXPECT_TRUE(back.Cadrage_Auto);

    // An empty code is saved as a bare "Langue=", which reads back as FR, so this round trip does
    // not give back what was saved.
    commun.CodeLangue.clear();
    ASSERT_TRUE(saveSettings(commun, folder.folder()));
    EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("Sorbane.ini"))),
              "[CHOIX]\r\nLangue=\r\nCadrage=Oui\r\n");
    EXPECT_EQ(loaded(folder).CodeLangue, QStringLiteral("FR"));
}

TEST(SettingsFile, SaveRewritesItsKeysInPlaceAndKeepsOtherLines)
{
    TempFolder folder;
    // The lowercase section and key names, and the spaces around '=', are still matched. The
    // Langue under [Other] is not read.
    const QByteArray before = "; user notes\r\n[Other]\r\nLangue=keep\r\n[choix]\r\n"
                              "cadrage = oui\r\nExtra=1\r\nLANGUE=EN\r\n\r\n[Last]\r\nx=\xe9\r\n";
    folder.write(QStringLiteral("SORBANE.INI"), before);
    Commun commun = loaded(folder);
    EXPECT_EQ(commun.CodeLangue, QStringLiteral("EN"));
    EXPECT_TRUE(commun.Cadrage_Auto);
    commun.CodeLangue = QStringLiteral("FR");
    ASSERT_TRUE(saveSettings(commun, folder.folder()));
    // Only the two matched lines change, into canonical spelling; the comment, the blank line,
    // other sections and the non-ASCII byte stay as they were.
    EXPECT_EQ(TempFolder::read(folder.path(QStringLiteral("SORBANE.INI"))),
              "; user notes\r\n[Other]\r\nLangue=keep\r\n[choix]\r\n"
              "Cadrage=Oui\r\nExtra=1\r\nLangue=FR\r\n\r\n[Last]\r\nx=\xe9\r\n");
    // The existing upper-case file is the one written; no second file is created beside it.
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("Sorbane.ini"))));
}

TEST(SettingsFile, BinaryFileGivesDefaultsAndKeepsItsBytes)
{
    QByteArray binary;
    // Byte values 0 to 250 repeated, with no readable section, so loading falls back to defaults.
    for (int i = 0; i < 4096; ++i)
        binary.append(char(i % 251));
    TempFolder folder;
    folder.write(QStringLiteral("Sorbane.ini"), binary);
    Commun commun = loaded(folder);
    EXPECT_EQ(commun.CodeLangue, QStringLiteral("FR"));
    EXPECT_FALSE(commun.Cadrage_Auto);
    commun.CodeLangue = QStringLiteral("EN");
    ASSERT_TRUE(saveSettings(commun, folder.folder()));
    // The save appends its lines after the unchanged binary bytes, and those appended lines then
    // read back.
    EXPECT_TRUE(TempFolder::read(folder.path(QStringLiteral("Sorbane.ini"))).startsWith(binary));
    EXPECT_EQ(loaded(folder).CodeLangue, QStringLiteral("EN"));
}

TEST(SettingsFile, FolderThatCannotBeWrittenIsReportedToTheCallerOnly)
{
    TempFolder folder;
    Commun commun;
    commun.CodeLangue = QStringLiteral("EN");
    // A folder that does not exist makes the save fail with a non-empty reason instead of creating
    // it.
    const Outcome saved = saveSettings(commun, folder.path(QStringLiteral("gone")));
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.reason().isEmpty());
    // A trailing slash does not give a doubled separator.
    EXPECT_EQ(settingsPath(QStringLiteral("/p")), QStringLiteral("/p/Sorbane.ini"));
    EXPECT_EQ(settingsPath(QStringLiteral("/p/")), QStringLiteral("/p/Sorbane.ini"));
}

TEST(SettingsFile, ReflowThatCannotBeWrittenAfterTheLanguageIsReported)
{
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("Sorbane.ini"), "[CHOIX]\r\nLangue=FR\r\n");
    Commun commun;
    commun.CodeLangue = QStringLiteral("EN");
    commun.Cadrage_Auto = true;
    // Starts as a success, so the failure check below proves that the save's result was assigned.
    Outcome saved = Outcome::done();
    {
        // The language write keeps the file at its 20 bytes; the reflow's line takes it to 33.
        FileSizeLimit limit(26);
        saved = saveSettings(commun, folder.folder());
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason().toStdString(), "File too large");
    // The language change stays on disk even though the save as a whole reports failure.
    EXPECT_EQ(TempFolder::read(file), "[CHOIX]\r\nLangue=EN\r\n");
    // No temporary or partial file is left beside the settings file.
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Sorbane.ini")});
}

} // namespace
