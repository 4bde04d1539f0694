// The real tool ended by a signal (kill, a logout's hangup, Ctrl+C) while a converter runs:
// nothing of the converter keeps running, and its work folder is not left behind.
#include "leftovers.h"
#include "realtool.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Sets the action of a signal for the scope, and then back as it was. The tool is started
// with the ending signals at their defaults, as from a terminal, also where the test runs with
// one ignored (a shell ignores Ctrl+C in a job it starts in the background); and with one
// ignored as nohup starts it.
class SignalAction
{
public:
    SignalAction(int signal, sighandler_t handler) : m_signal(signal)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &m_previous);
    }
    ~SignalAction() { sigaction(m_signal, &m_previous, nullptr); }
    SignalAction(const SignalAction &) = delete;
    SignalAction &operator=(const SignalAction &) = delete;

private:
    int m_signal;
    struct sigaction m_previous = {};
};

} // namespace

TEST_F(RealTool, SignalThatEndsTheToolWhileAConverterRunsEndsTheConverterAndRemovesItsWorkFolder)
{
    // A program folder of the tool's own whose bmp2png starts a process in the background,
    // writes its id and its own, and then sleeps (until the tool's bound for a converter).
    TempFolder program;
    ASSERT_TRUE(
        copyProgramFiles(program, {u"hlpgen"_s, u"base64"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s}));
    const QString childFile = program.path(u"child.pid"_s);
    const QString ownFile = program.path(u"own.pid"_s);
    program.writeExecutable(u"bmp2png"_s, "#!/bin/sh\nsleep 60 &\necho $! > '" +
                                              QFile::encodeName(childFile) + "'\necho $$ > '" +
                                              QFile::encodeName(ownFile) + "'\nexec sleep 20\n");
    TempFolder docs;
    const QString help =
        docs.write(u"loan.hlp"_s, "Loan\r\nRate#Term#Pay#Sum#Go#\r\nClear#\r\nMonthly.\r\n");

    const struct
    {
        int signal;
        int ignoredAtStart; // when not 0: a signal the tool starts with ignored, sent first
    } cases[] = {
        {SIGTERM, 0},
        {SIGHUP, 0},
        {SIGINT, 0},
        {SIGTERM, SIGHUP}, // started under nohup: a hangup leaves it running
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + ", ignored at start: " +
                     (c.ignoredAtStart ? strsignal(c.ignoredAtStart) : "none"));
        QFile::remove(childFile);
        QFile::remove(ownFile);
        TempFolder temporaries; // the tool's TMPDIR, where its work folder is made

        std::optional<ToolRun> tool;
        {
            const SignalAction atDefault(c.signal, SIG_DFL);
            std::optional<SignalAction> ignored;
            if (c.ignoredAtStart)
                ignored.emplace(c.ignoredAtStart, SIG_IGN);
            tool.emplace(*display, docs.folder(), program.path(u"hlpgen"_s), QStringList{help},
                         StartAdditions{.pathFirst = {},
                                        .fileSizeLimit = {},
                                        .variables = {u"TMPDIR="_s + temporaries.folder()}});
        }
        const Leftovers leftovers({childFile, ownFile});
        ASSERT_TRUE(tool->started());
        const qint64 pid = tool->pid();

        const std::vector<xcb_window_t> main = windows->waitForWindows(pid, 1, 30000);
        ASSERT_EQ(main.size(), 1u) << tool->process.readAllStandardError().data();
        ASSERT_TRUE(pressAltHAndConfirmImageMode(*windows, pid, main[0]));

        // The converter runs, with its work folder (holding the card picture it converts).
        ASSERT_TRUE(waitUntil(20000, [&] { return pidIn(ownFile) > 0 && pidIn(childFile) > 0; }));
        const qint64 converter = pidIn(ownFile);
        const qint64 background = pidIn(childFile);
        const QStringList workFolders =
            QDir(temporaries.folder()).entryList({u"hlpgen-*"_s}, QDir::Dirs);
        ASSERT_EQ(workFolders.size(), 1);
        ASSERT_TRUE(QFile::exists(temporaries.path(workFolders[0] + u"/card_HTM.BMP"_s)));
        ASSERT_TRUE(isRunning(converter));

        if (c.ignoredAtStart)
            ::kill(pid_t(pid), c.ignoredAtStart);
        ::kill(pid_t(pid), c.signal);
        ASSERT_TRUE(tool->process.waitForFinished(20000));
        EXPECT_EQ(tool->process.exitStatus(), QProcess::CrashExit);
        // After a crash QProcess gives the number of the signal that ended the program.
        EXPECT_EQ(tool->process.exitCode(), c.signal) << "the signal that ended the tool";
        EXPECT_TRUE(endsWithin(converter, 5000)) << "the converter still runs";
        EXPECT_TRUE(endsWithin(background, 5000)) << "what the converter started still runs";
        const QStringList left = QDir(temporaries.folder()).entryList({u"hlpgen-*"_s}, QDir::Dirs);
        EXPECT_TRUE(left.isEmpty()) << "work folder left: " << left.join(u' ').toStdString();
    }
}
