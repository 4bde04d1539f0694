// What the user does in the real tool while its Alt+H waits for a slow converter happens
// once Alt+H has ended, in the order given: a second command writes after the first, from
// the document as it then stands, and a close waits for the first command's message.
#include "filestate.h"
#include "realtool.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// When the content of the file at path was last written, to the nanosecond.
std::pair<qint64, long> modifiedAt(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

// A program folder of the test's own whose bmp2png adds a line to "started" when it starts,
// takes three seconds (the tool waits five), runs the real converter and adds a line to
// "finished".
class SlowConverter
{
public:
    SlowConverter()
    {
        ok = copyProgramFiles(program,
                              {u"hlpgen"_s, u"base64"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s});
        const QByteArray script = "#!/bin/sh\necho >> '" + QFile::encodeName(started) +
                                  "'\nsleep 3\n'" HLP_PROGRAM_FOLDER "/bmp2png' \"$@\"\n"
                                  "status=$?\necho >> '" +
                                  QFile::encodeName(finished) + "'\nexit $status\n";
        program.writeExecutable(u"bmp2png"_s, script);
    }

    // How many runs have started, or finished.
    int startedRuns() const { return TempFolder::read(started).count('\n'); }
    int finishedRuns() const { return TempFolder::read(finished).count('\n'); }

    TempFolder program;
    const QString started = program.path(u"bmp2png started"_s);
    const QString finished = program.path(u"bmp2png finished"_s);
    const QString tool = program.path(u"hlpgen"_s);
    bool ok = false;
};

// The title field's middle, in pixels from the main window's top-left corner: the editing
// frame's place plus the field's, half its size on.
constexpr int TitleX = (40 + 2000 + 5000 / 2) / 15;
constexpr int TitleY = (60 + 340 + 285 / 2) / 15;

} // namespace

class ActionsMeanwhile : public RealTool
{
protected:
    // Starts the tool on the help file name that holds text, gives Alt+H and Enter in its
    // image mode dialog, and waits until the converter runs.
    void startAltH(const QString &name, const QByteArray &text)
    {
        ASSERT_TRUE(converter.ok);
        help = docs.write(name, text);
        tool.emplace(*display, docs.folder(), converter.tool, QStringList{help});
        ASSERT_TRUE(tool->started());
        pid = tool->pid();
        const std::vector<xcb_window_t> shown = windows->waitForWindows(pid, 1, 30000);
        ASSERT_EQ(shown.size(), 1u) << tool->process.readAllStandardError().data();
        main = shown[0];
        ASSERT_TRUE(pressAltHAndConfirmImageMode(*windows, pid, main));
        ASSERT_TRUE(waitUntil(20000, [&] { return converter.startedRuns() == 1; }));
    }

    SlowConverter converter;
    TempFolder docs;
    QString help;
    std::optional<ToolRun> tool;
    qint64 pid = 0;
    xcb_window_t main = 0;
};

TEST_F(ActionsMeanwhile, AltSTypedWhileTheHtmlPageWaitsForItsConverterWritesTheHelpFileAfterIt)
{
    // The title's trailing blanks are not read, so the help file written differs from this.
    ASSERT_NO_FATAL_FAILURE(startAltH(u"loan.hlp"_s,
                                      "Loan   \r\nRate#Term#Pay#Sum#Go#\r\nClear#\r\n"
                                      "Monthly payment.\r\n"));
    const FileState helpBefore(help);
    windows->focus(main);
    ASSERT_TRUE(windows->pressKey('s', {XWindows::AltKey}));
    // The keys have reached the X server, and so the tool's queue, while Alt+H waits for the
    // converter.
    ASSERT_EQ(converter.finishedRuns(), 0) << "the converter had finished before Alt+S was "
                                              "typed: nothing was given meanwhile";

    // The outcome: the page and (unless the picture is inside it) the picture beside it,
    // then the help file.
    const QString page = docs.path(u"loan.HTM"_s);
    const auto pageWritten = [&] {
        const QByteArray text = TempFolder::read(page);
        return text.endsWith("</HTML>\r\n") &&
               (text.contains("base64,") || QFile::exists(docs.path(u"loan_HTM.png"_s)));
    };
    EXPECT_TRUE(waitUntil(20000, [&] { return !(FileState(help) == helpBefore) && pageWritten(); }))
        << "no page, or the help file was not written; the help file holds:\n"
        << TempFolder::read(help).left(200).constData();
    EXPECT_LE(modifiedAt(page), modifiedAt(help))
        << "the help file was written before the page, inside Alt+H";
    EXPECT_EQ(TempFolder::read(help),
              "Loan\r\nRate#Term#Pay#Sum#Go#\r\nClear#\r\nMonthly payment.\r\n");
    const QByteArray written = TempFolder::read(page);
    EXPECT_TRUE(written.startsWith("<!DOCTYPE HTML")) << written.left(200).constData();
    EXPECT_TRUE(written.contains("<H1>Loan</H1>"));
    QStringList expected{u"loan.HTM"_s, u"loan.hlp"_s};
    if (!written.contains("base64,"))
        expected.append(u"loan_HTM.png"_s);
    expected.sort();
    EXPECT_EQ(QDir(docs.folder()).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_EQ(windows->windowsOf(pid).size(), 1u) << "a message was shown";
}

TEST_F(ActionsMeanwhile, AltHGivenAgainAfterAnEditWhileTheFirstWaitsLeavesThePageOfTheEdit)
{
    ASSERT_NO_FATAL_FAILURE(startAltH(u"race.hlp"_s, "Race\r\nA#B#C#D#E#\r\nF#\r\nThe body.\r\n"));

    // While the converter runs: a click in the title, End, "zz", Alt+H.
    windows->click(main, TitleX, TitleY);
    for (const uint32_t key : {XWindows::EndKey, uint32_t('z'), uint32_t('z')})
        ASSERT_TRUE(windows->pressKey(key));
    ASSERT_TRUE(windows->pressKey('h', {XWindows::AltKey}));
    ASSERT_EQ(converter.finishedRuns(), 0) << "the converter had finished before the keys were "
                                              "typed: nothing was given meanwhile";

    // The second image mode dialog, once the first Alt+H has ended.
    ASSERT_NE(focusWindowOverMain(*windows, pid, main), 0u);
    EXPECT_EQ(converter.finishedRuns(), 1) << "the second Alt+H began inside the first";
    ASSERT_TRUE(windows->pressKey(XWindows::ReturnKey));
    ASSERT_TRUE(waitUntil(20000, [&] { return converter.finishedRuns() == 2; }));

    // The page on disk is the one of the command given last.
    const QString page = docs.path(u"race.HTM"_s);
    EXPECT_TRUE(waitUntil(10000, [&] {
        return TempFolder::read(page).contains("<H1>Racezz</H1>") &&
               windows->windowsOf(pid).size() == 1;
    })) << TempFolder::read(page).left(700).constData();
}

TEST_F(ActionsMeanwhile, WindowClosedWhileACommandWaitsClosesAfterItsMessageIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(startAltH(u"race.hlp"_s, "Race\r\nA#B#C#D#E#\r\nF#\r\nThe body.\r\n"));

    // While the converter runs, a folder takes the page's name and the window is asked to
    // close.
    ASSERT_TRUE(QDir(docs.folder()).mkdir(u"race.HTM"_s));
    windows->close(main);
    ASSERT_EQ(converter.finishedRuns(), 0) << "the converter had finished before the close";

    // The command's message shows, and the tool waits for it to be answered.
    ASSERT_NE(focusWindowOverMain(*windows, pid, main), 0u) << "no message: the close swallowed it";
    EXPECT_EQ(tool->process.state(), QProcess::Running);
    ASSERT_TRUE(windows->pressKey(XWindows::ReturnKey));

    // Then the window closes as usual: the settings are written and the tool ends.
    ASSERT_TRUE(tool->process.waitForFinished(20000)) << "the tool did not end after the message";
    EXPECT_EQ(tool->process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool->process.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(converter.program.path(u"Sorbane.ini"_s)));
}
