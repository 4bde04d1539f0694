/*
 * Tests how the main window starts. commandLinePath, commandLineArgument and unusableCommandLine
 * turn the command line into one path. startUp then reads that file into the Commun state and the
 * document, and the caption, position, previews and reflow button follow from what was read. Most
 * tests use WindowTest: its fresh program folder holds a phrase file, so a caption shows the index
 * of its phrase. They rebuild commun before each case so no state carries over. The last tests
 * check that bad settings and phrase files do not stop the start, and that closing writes the
 * settings file.
 */
#include "editor/commandline.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "editor/previews.h"
#include "nativetitles.h"
#include "settings/settingsfile.h"
#include "windowfixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

TEST(CommandLine, PathIsTheTrimmedArgumentWithoutItsQuotes)
{
    // Each pair is a raw argument and the path expected from it. None of these paths exists, so
    // only the trimming and quote rules apply. Text after a closing quote is dropped, an opening
    // quote without its closing one still gives the rest, and a pair of quotes alone gives an
    // empty path.
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"   ", ""},
        {"  /p/prime.kvp  ", "/p/prime.kvp"},
        {"\"/p/my prog.kvp\"", "/p/my prog.kvp"},
        {"  \"/p/my prog.kvp\" more", "/p/my prog.kvp"},
        {"\"/p/my prog.kvp", "/p/my prog.kvp"},
        {"/p/a\"b.kvp", "p/a"}, // no such file: a quote anywhere drops the first character
        {"\"\"", ""},
    };
    for (const auto &[argument, path] : cases)
        EXPECT_EQ(commandLinePath(QString::fromUtf8(argument)), QString::fromUtf8(path))
            << argument;
}

// A file name may hold a double quote: an argument naming an existing file is that file.
TEST(CommandLine, ArgumentNamingAnExistingFileIsTakenAsItStands)
{
    TempFolder folder;
    const QString quoted = folder.write(QStringLiteral("quo\"te.hlp"), "Title\r\n");
    const QString plain = folder.write(QStringLiteral("my prog.kvp"), "LBL A\r\n");
    QDir().mkpath(folder.path(QStringLiteral("dir\"x")));
    // An existing file comes back whole, with the blanks around it trimmed. Wrapped in quotes, the
    // quoted name no longer names a file, so it ends at its inner quote. A missing name holding a
    // quote, and the folder dir"x, both lose their first character like any argument that names no
    // file.
    const std::pair<QString, QString> cases[] = {
        {quoted, quoted},
        {QStringLiteral("  %1  ").arg(quoted), quoted},
        {QLatin1Char('"') + quoted + QLatin1Char('"'), quoted.left(quoted.indexOf(u'"'))},
        {QLatin1Char('"') + plain + QLatin1Char('"'), plain},
        {plain, plain},
        {folder.path(QStringLiteral("quo\"te.kvp")), folder.path(QStringLiteral("quo")).mid(1)},
        {folder.path(QStringLiteral("dir\"x")), folder.path(QStringLiteral("dir")).mid(1)},
    };
    for (const auto &[argument, path] : cases)
        EXPECT_EQ(commandLinePath(argument), path) << argument.toStdString();
}

// The words after the program's name, as the system hands them over, before Qt sees them.
TEST(CommandLine, ArgumentIsTheWordsAfterTheProgramsNameJoinedByBlanks)
{
    const char *const none[] = {"hlpgen", nullptr};
    const char *const options[] = {"hlpgen", "-stylesheet=sty.hlp", nullptr};
    const char *const words[] = {"hlpgen", "-platform", "my", "caf\xc3\xa9.kvp", nullptr};
    // argc counts the program's name. The words from argv[1] on are joined by single blanks, and
    // option-like words such as -platform stay in. An argc of 0 with a null argv, or an argc of 1,
    // gives an empty string.
    EXPECT_EQ(commandLineArgument(0, nullptr), QString());
    EXPECT_EQ(commandLineArgument(1, none), QString());
    EXPECT_EQ(commandLineArgument(2, options), QStringLiteral("-stylesheet=sty.hlp"));
    EXPECT_EQ(commandLineArgument(4, words), QString::fromUtf8("-platform my caf\xc3\xa9.kvp"));
}

// Words whose bytes do not come back from the conversion to a file name and back name no
// file the tool could write beside; they are shown with each such byte as \xHH.
TEST(CommandLine, WordsThatAreNoUtf8AreShownByteForByte)
{
    // Each case pairs argv words with the expected text. The text is empty when every word
    // survives the round trip. Otherwise it holds all words after the program's name joined by
    // blanks, with valid multi-byte sequences kept and each byte that fails the round trip written
    // as \xHH in capitals. The vectors carry no null terminator, so argc is words.size().
    const std::pair<std::vector<const char *>, const char *> cases[] = {
        {{"hlpgen"}, ""},
        {{"hlpgen", "caf\xc3\xa9.hlp", "-platform"}, ""},
        {{"hlpgen", "\xef\xbf\xbd.hlp"}, ""}, // the replacement character itself
        {{"hlpgen", "caf\xe9.hlp"}, "caf\\xE9.hlp"},
        {{"hlpgen", "-platform", "\xc3\xa9t\xe9"}, "-platform \xc3\xa9t\\xE9"},
        {{"hlpgen", "\xc0\xaf.kvp"}, "\\xC0\\xAF.kvp"},          // an overlong "/"
        {{"hlpgen", "\xed\xa0\x80.kvp"}, "\\xED\\xA0\\x80.kvp"}, // a surrogate
        {{"hlpgen", "a\xe2\x82"}, "a\\xE2\\x82"},                // cut short
    };
    for (const auto &[words, shown] : cases) {
        EXPECT_EQ(unusableCommandLine(int(words.size()), words.data()), QString::fromUtf8(shown))
            << shown;
    }
}

// main hands its argv to the window: the words become the file that is read, the title and
// the caption.
TEST_F(WindowTest, StartUpTakesTheDocumentFromTheWordsOfTheCommandLine)
{
    // The argv words are built from the program folder's encoded bytes. "my prog.hlp" is split
    // over two words, so startUp must join them with a blank. A name that looks like an option is
    // still taken as a file, and the .lst name is never written, so it names a missing file.
    writeLines(QStringLiteral("my prog.hlp"),
               {QStringLiteral("Mine"), QStringLiteral("a#"), QStringLiteral("b#")});
    writeLines(QStringLiteral("-style=x.kvp"), {QStringLiteral("// Go"), QStringLiteral("LBL A")});
    const QByteArray folder = QFile::encodeName(program.folder());
    const QByteArray myProg[] = {folder + "my", "prog.hlp"};
    const QByteArray option = folder + "-style=x.kvp";
    const QByteArray missing = folder + "caf\xc3\xa9.lst";
    // fichier is the expected commun.Fichier, title the document title, caption the window title,
    // and keyA the caption of key 5. The missing file still yields a title from its name, and the
    // bare program name leaves everything empty apart from the caption P1.
    const struct
    {
        std::vector<const char *> argv;
        QString fichier, title, caption, keyA;
    } cases[] = {
        {{"hlpgen"}, QString(), QString(), QStringLiteral("P1"), QString()},
        {{"hlpgen", myProg[0].constData(), myProg[1].constData()},
         program.path(QStringLiteral("my prog.hlp")),
         QStringLiteral("Mine"),
         QStringLiteral("P1 - my prog"),
         QStringLiteral("b")},
        {{"hlpgen", option.constData()},
         program.path(QStringLiteral("-style=x.kvp")),
         QStringLiteral("-style=x"),
         QStringLiteral("P1 - -style=x"),
         QStringLiteral("Go")},
        {{"hlpgen", missing.constData()},
         program.path(QStringLiteral("caf\u00e9.lst")),
         QStringLiteral("Caf\u00e9"),
         QStringLiteral("P1 - caf\u00e9"),
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Each case gets a fresh Commun and window, but the document is shared. So the empty key
        // caption expected for the missing file, after the case that set "Go", shows that starting
        // on it clears what the case before left.
        commun = Commun();
        window = std::make_unique<HlpGen>(commun, document, platform);
        window->startUp(int(c.argv.size()), c.argv.data());
        EXPECT_EQ(commun.Fichier, c.fichier);
        EXPECT_EQ(document.title(), c.title);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(document.caption(5), c.keyA);
    }
    EXPECT_TRUE(platform.readFailures.empty());
}

// The name that is no UTF-8 is refused with a message that shows its bytes, and the tool
// starts without a file: nothing can then be written under caf\uFFFD.hlp.
TEST_F(WindowTest, StartUpOnANameThatIsNoUtf8RefusesItAndStartsWithoutAFile)
{
    const QByteArray name = QFile::encodeName(program.folder()) + "caf\xe9.hlp";
    // The POSIX open writes the name's bytes to disk as they stand. O_EXCL makes the step fail
    // instead of reusing a file already there.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const char *const argv[] = {"hlpgen", name.constData()};
    window = std::make_unique<HlpGen>(commun, document, platform);
    window->startUp(2, argv);
    ::unlink(name.constData()); // a name Qt cannot remove

    ASSERT_EQ(platform.readFailures.size(), 1u);
    // The folder is shown as text and the byte that fails the round trip as \xE9, in the same form
    // unusableCommandLine produces.
    EXPECT_EQ(platform.readFailures[0].first, program.folder() + QStringLiteral("caf\\xE9.hlp"));
    EXPECT_EQ(platform.readFailures[0].second,
              QStringLiteral("its name is not valid in the system's encoding (UTF-8)"));
    EXPECT_TRUE(commun.Fichier.isEmpty());
    EXPECT_TRUE(commun.NomBase.isEmpty());
    EXPECT_TRUE(document.title().isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("P1"));
}

TEST_F(WindowTest, StartUpWithoutAFileLeavesAnEmptyDocument)
{
    // A null argument and an argument of blanks alone both trim to no path.
    for (const QString &argument : {QString(), QStringLiteral("    ")}) {
        commun = Commun();
        HlpGen &w = start(argument);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("P1"));
        EXPECT_TRUE(commun.Fichier.isEmpty());
        EXPECT_TRUE(document.title().isEmpty());
        EXPECT_TRUE(document.body().isEmpty());
        EXPECT_FALSE(document.isMerged(Touche::Row::Upper));
        EXPECT_FALSE(document.isMerged(Touche::Row::Lower));
        // Even without a file, the start sets the language to FR, fills the entity table and sets
        // the window height in twips.
        EXPECT_EQ(commun.CodeLangue, QStringLiteral("FR"));
        EXPECT_EQ(commun.Car_Html.size(), 46); // the entity table is filled
        EXPECT_EQ(w.heightTwips(), 7980);
    }
}

TEST_F(WindowTest, WindowTopDependsOnAScreenTallerThan9000Twips)
{
    // Each pair is the screen height and the expected top of the window. The top moves to 67 only
    // above 9000: 9000 itself and 7000 both give 0. The left edge and the size stay the same.
    const std::pair<int, int> screens[] = {{9000, 0}, {9015, 67}, {12000, 67}, {7000, 0}};
    for (const auto &[screen, top] : screens) {
        platform.screenHeight = screen;
        HlpGen &w = start();
        EXPECT_EQ(w.pos(), QPoint(112, top)) << screen;
        EXPECT_EQ(w.size(), QSize(627, 504));
    }
}

TEST_F(WindowTest, ListingIsReadForItsKeyCaptionsAndTitledFromItsName)
{
    // Each listing comment goes to the key of the LBL line after it: the comment before LBL A to
    // key 5, and the one before LBL b' to key 1. The title drops the name's FR suffix and raises
    // its first letter, while the caption keeps the whole base name.
    const QString listing = writeLines(QStringLiteral("primeFR.kvp"),
                                       {QStringLiteral("// Start"), QStringLiteral("LBL A"),
                                        QStringLiteral("// Next prime"), QStringLiteral("LBL b'")});
    HlpGen &w = start(listing);
    EXPECT_EQ(commun.Fichier, listing);
    EXPECT_EQ(commun.Ext, QStringLiteral("KVP"));
    EXPECT_EQ(document.title(), QStringLiteral("Prime"));
    EXPECT_EQ(document.caption(5), QStringLiteral("Start"));
    EXPECT_EQ(document.caption(1), QStringLiteral("Next prime"));
    EXPECT_EQ(w.captionField(5)->text(), QStringLiteral("Start"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - primeFR"));
}

TEST_F(WindowTest, QuotedArgumentKeepsTheBlanksOfItsPath)
{
    // In a .lst listing each line carries a step number, and the text after // on the LBL line
    // becomes key 5's caption.
    const QString listing =
        writeLines(QStringLiteral("my prog.lst"),
                   {QStringLiteral("001    LBL // Go on"), QStringLiteral("002    A")});
    // A fully quoted path with blanks around it, and a path with only its opening quote, both give
    // back the listing whole, blanks included.
    for (const QString &argument :
         {QStringLiteral("  \"%1\"  ").arg(listing), QStringLiteral("\"%1").arg(listing)}) {
        commun = Commun();
        document.clearFields();
        start(argument);
        EXPECT_EQ(commun.Fichier, listing);
        EXPECT_EQ(document.title(), QStringLiteral("My prog"));
        EXPECT_EQ(document.caption(5), QStringLiteral("Go on"));
    }
}

TEST_F(WindowTest, FileWhoseNameHoldsAQuoteIsReadUnderItsOwnName)
{
    // In a help file the first line is the title, the next two lines hold the upper and lower row
    // captions split by #, and the rest is the body.
    const QString help = writeLines(QStringLiteral("quo\"te.hlp"),
                                    {QStringLiteral("Quoted"), QStringLiteral("up#"),
                                     QStringLiteral("a#"), QStringLiteral("Body line")});
    HlpGen &w = start(help);
    EXPECT_EQ(commun.Fichier, help);
    EXPECT_EQ(commun.NomBase, QStringLiteral("quo\"te"));
    EXPECT_EQ(document.title(), QStringLiteral("Quoted"));
    EXPECT_EQ(document.body(), QStringLiteral("Body line"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - quo\"te"));
}

// Every kind of file gives way to a help file of the same name beside it, listings and
// others alike.
TEST_F(WindowTest, HelpFileOfTheSameNameIsReadInPlaceOfTheGivenFile)
{
    // On disk the help file is PRIME.HLP, yet Fichier is expected as prime.hlp. The help file is
    // found whatever its letter case, and Fichier takes the given file's base name rather than the
    // name on disk. The title loses its surrounding blanks, and a single caption on the upper row
    // merges it, hiding field 1.
    writeLines(QStringLiteral("PRIME.HLP"),
               {QStringLiteral("  Primes  "), QStringLiteral("up#"), QStringLiteral("a#b#c#d#e#"),
                QStringLiteral("Body line")});
    const QString given[] = {
        writeLines(QStringLiteral("prime.kvp"),
                   {QStringLiteral("// From listing"), QStringLiteral("LBL A")}),
        writeLines(QStringLiteral("prime.rpn"),
                   {QStringLiteral("// From listing"), QStringLiteral("LBL A")}),
        writeLines(QStringLiteral("prime.lst"),
                   {QStringLiteral("001    LBL // From listing"), QStringLiteral("002    A")}),
        program.write(QStringLiteral("prime.dsx"), "LBL A\r\n"),
    };
    for (const QString &file : given) {
        SCOPED_TRACE(file.toStdString());
        commun = Commun();
        // The document is shared across cases, so its rows are reset before each case checks the
        // merge again.
        document.resetRows();
        HlpGen &w = start(file);
        EXPECT_EQ(commun.Fichier, program.path(QStringLiteral("prime.hlp")));
        EXPECT_EQ(commun.Ext, QStringLiteral("HLP"));
        EXPECT_EQ(commun.NomBase, QStringLiteral("prime"));
        EXPECT_EQ(document.title(), QStringLiteral("Primes"));
        EXPECT_TRUE(document.isMerged(Touche::Row::Upper));
        EXPECT_EQ(document.caption(0), QStringLiteral("up"));
        EXPECT_EQ(document.caption(5), QStringLiteral("a"));
        EXPECT_EQ(document.body(), QStringLiteral("Body line"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("P1 - prime"));
        EXPECT_TRUE(w.captionField(1)->isHidden());
    }
}

TEST_F(WindowTest, FileOfNoReadableKindGivesOnlyTheTitleFromItsName)
{
    // Each of these is left unread: a listing in a missing folder, an instructions file, a folder
    // named like a help file, and a name without an extension. Fichier stays as given and only the
    // title is set. PRIMEEN.kvp gives "Prime", dropping the EN suffix and the capitals, while the
    // caption keeps PRIMEEN.
    const QString missing = program.path(QStringLiteral("sub/PRIMEEN.kvp"));
    const QString instructions = program.write(QStringLiteral("mod.dsx"), "LBL A\r\n");
    const QString folder = program.path(QStringLiteral("dir.hlp"));
    QDir().mkpath(folder);
    const QString shortName = program.write(QStringLiteral("ab"), "x");
    const std::tuple<QString, const char *, const char *> cases[] = {
        {missing, "Prime", "P1 - PRIMEEN"},
        {instructions, "Mod", "P1 - mod"},
        {folder, "Dir", "P1 - dir"},
        {shortName, "Ab", "P1 - ab"},
    };
    for (const auto &[path, title, caption] : cases) {
        commun = Commun();
        HlpGen &w = start(path);
        EXPECT_EQ(commun.Fichier, path);
        EXPECT_EQ(document.title(), QString::fromUtf8(title)) << path.toStdString();
        EXPECT_TRUE(document.body().isEmpty());
        EXPECT_TRUE(document.caption(5).isEmpty());
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(caption));
    }
}

// Qt would take "[*]" in a window title for the window-modified mark and drop it.
TEST_F(WindowTest, CaptionShowsPhraseAndBaseNameExactlyAsTheyStand)
{
    // Phrase 1 of the FR file is "Gen [*]", so the caption is phrase 1, " - " and the base name.
    // The window handle's title shows what reaches the window system. After New the caption is
    // phrase 1 alone. A cancelled Open (a nullopt answer) then takes the base name from the title
    // field.
    writePhrases(QStringLiteral("FR"), {QStringLiteral("P0"), QStringLiteral("Gen [*]")});
    const QString listing = program.write(QStringLiteral("pr[*]og.kvp"), "LBL A\r\n");
    HlpGen &w = start(listing);
    w.show();
    EXPECT_EQ(w.caption(), QStringLiteral("Gen [*] - pr[*]og"));
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(w.windowHandle()->title(), QStringLiteral("Gen [*] - pr[*]og"));

    QTest::mouseClick(w.newButton(), Qt::LeftButton);
    EXPECT_EQ(w.windowHandle()->title(), QStringLiteral("Gen [*]"));
    w.titleField()->setText(QStringLiteral("[*][*]"));
    platform.fileDialogAnswers.push_back(std::nullopt);
    QTest::mouseClick(w.openButton(), Qt::LeftButton);
    EXPECT_EQ(w.windowHandle()->title(), QStringLiteral("Gen [*] - [*][*]"));
    EXPECT_EQ(w.caption(), QStringLiteral("Gen [*] - [*][*]"));
}

// X11 shows the program's name for an empty title: the window system gets the empty caption
// through the window's own handle.
TEST_F(WindowTest, EmptyPhraseFileLeavesTheCaptionEmptyOnScreen)
{
    NativeTitles titles;
    writePhrases(QStringLiteral("FR"), {});
    HlpGen &w = start();
    w.show();
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(w.caption(), QString());
    EXPECT_EQ(w.windowHandle()->title(), QString());
    EXPECT_EQ(titles.last(w.windowHandle()), QString());

    // New sets phrase 1 alone: empty again after a caption with a base name.
    w.titleField()->setText(QStringLiteral("prog"));
    platform.fileDialogAnswers.push_back(std::nullopt);
    QTest::mouseClick(w.openButton(), Qt::LeftButton);
    EXPECT_EQ(titles.last(w.windowHandle()), QStringLiteral(" - prog"));
    QTest::mouseClick(w.newButton(), Qt::LeftButton);
    EXPECT_EQ(w.windowHandle()->title(), QString());
    EXPECT_EQ(titles.last(w.windowHandle()), QString());
}

// A line of 50 characters or more in the file shows the reflow button, also one that is
// shorter once its trailing blanks are dropped from the body, where the body's own check
// does not see it.
TEST_F(WindowTest, LongBodyLineOfTheHelpFileShowsTheReflowButton)
{
    // In the second case the last line is 48 x and two blanks, 50 characters in the file. In the
    // third it is 49, so the button stays hidden. The count is taken on the line as it stands in
    // the file, before its trailing blanks are dropped from the body.
    const struct
    {
        const char *name;
        QStringList body;
        bool shown;
    } cases[] = {
        {"a line of 60", {QString(60, u'x')}, true},
        {"a later line of 48 and two blanks",
         {QStringLiteral("a"), QString(48, u'x') + QStringLiteral("  ")},
         true},
        {"a later line of 48 and one blank",
         {QStringLiteral("a"), QString(48, u'x') + QStringLiteral(" ")},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString help =
            writeLines(QStringLiteral("long.hlp"),
                       QStringList{QStringLiteral("Long"), QString(), QString()} + c.body);
        HlpGen &w = start(help);
        EXPECT_EQ(commun.A_Recadrer, c.shown);
        EXPECT_EQ(w.recadreButton()->isHidden(), !c.shown);
    }
}

TEST_F(WindowTest, StartUpWithAFileShowsNeitherPreviewsNorThePageButton)
{
    const QString help = writeLines(QStringLiteral("prime.hlp"), {QStringLiteral("Prime")});
    // The strip, card and page beside the help file all exist, yet a start with a file shows none
    // of their previews and keeps the height of 7980.
    writeBitmap(QStringLiteral("prime.BMP"), {408, 90});
    writeBitmap(QStringLiteral("prime.CRD"), {320, 65});
    program.write(QStringLiteral("prime.HTM"), "<html></html>");
    HlpGen &w = start(help);
    EXPECT_TRUE(w.bande()->isHidden());
    EXPECT_TRUE(w.oncalc()->isHidden());
    EXPECT_TRUE(w.picHtml()->isHidden());
    EXPECT_EQ(w.heightTwips(), 7980);
}

TEST_F(WindowTest, BadSettingsAndPhraseFilesDoNotStopTheStart)
{
    // The settings file is 70,000 bytes of arbitrary binary. The phrase file is 3,000,000 bytes
    // with no line end, so it is read as one phrase.
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary += static_cast<char>(i * 7);
    program.write(QStringLiteral("Sorbane.ini"), binary);
    program.write(QStringLiteral("vemlxFR.lan"), QByteArray(3'000'000, 'x')); // no line end
    HlpGen &w = start();
    EXPECT_EQ(w.windowTitle(), QString()); // one phrase: phrase 1 is empty
    EXPECT_EQ(commun.Phrases.size(), 1);
}

TEST_F(WindowTest, ClosingTheWindowSavesTheSettings)
{
    HlpGen &w = start();
    // The count is taken before closing, so an unchanged count shows that closing runs no event
    // loop. The settings then come out as the CHOIX section with Langue and Cadrage and CR LF line
    // ends.
    const int eventsRun = platform.processEventsCalls;
    EXPECT_TRUE(w.close());
    EXPECT_EQ(platform.processEventsCalls, eventsRun); // nothing else runs
    EXPECT_EQ(TempFolder::read(settingsPath(program.folder())),
              QByteArray("[CHOIX]\r\nLangue=FR\r\nCadrage=Non\r\n"));

    start();
    // The language code is written exactly as it stands in commun, small letters included.
    commun.CodeLangue = QStringLiteral("en");
    window->close();
    EXPECT_EQ(TempFolder::read(settingsPath(program.folder())),
              QByteArray("[CHOIX]\r\nLangue=en\r\nCadrage=Non\r\n"));
}
