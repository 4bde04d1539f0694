#pragma once

// The real tool (or another program) started as a user starts it, on an X server of the
// test's own. A test of the fixture RealTool is skipped, saying why, when Xvfb is not
// installed or does not start; otherwise it has the display and the windows on it
// (xwindows.h). A ToolRun starts the program there and ends it at the end of its scope.

#include "filesizelimit.h"
#include "tempfolder.h"
#include "virtualdisplay.h"
#include "xwindows.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

// The tool as the build makes it, beside its converters and phrase files.
inline const QString ToolProgram = QStringLiteral(HLP_PROGRAM_FOLDER "/hlpgen");

// Copies the files named from the build's program folder into folder, which becomes a program
// folder of the test's own. Returns false when one could not be copied.
[[nodiscard]] inline bool copyProgramFiles(const TempFolder &folder, const QStringList &names)
{
    for (const QString &name : names) {
        if (!QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/") + name, folder.path(name)))
            return false;
    }
    return true;
}

// Waits at most ms for done() to hold, as the tool's outcome is waited for; returns whether
// it did.
template <typename Done>
bool waitUntil(int ms, Done done)
{
    const QDeadlineTimer bound(ms);
    while (!done()) {
        if (bound.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Waits at most 20 s for a window of the process pid over its main window main (a dialog or
// a message) and gives it the keyboard; returns it, or 0 when none showed.
inline xcb_window_t focusWindowOverMain(XWindows &windows, qint64 pid, xcb_window_t main)
{
    const std::vector<xcb_window_t> shown = windows.waitForWindows(pid, 2, 20000);
    if (shown.size() != 2)
        return 0;
    const xcb_window_t over = shown[0] == main ? shown[1] : shown[0];
    windows.focus(over);
    return over;
}

// Asks the tool whose main window is main for its HTML page as a user does: Alt+H, then Enter
// in the image mode dialog (its default button). Returns whether the dialog showed and both
// keys went in.
inline bool pressAltHAndConfirmImageMode(XWindows &windows, qint64 pid, xcb_window_t main)
{
    windows.focus(main);
    return windows.pressKey('h', {XWindows::AltKey}) &&
           focusWindowOverMain(windows, pid, main) != 0 && windows.pressKey(XWindows::ReturnKey);
}

// What a start adds to what a user's shell gives the program.
struct StartAdditions
{
    QStringList pathFirst;               // folders searched for programs ahead of PATH
    std::optional<rlim_t> fileSizeLimit; // a shell's `ulimit -f`, in bytes (filesizelimit.h)
    QStringList variables = {};          // "NAME=value": set in its environment
};

// program started with arguments in folder, showing its windows on display; killed at the
// end of the scope.
class ToolRun
{
public:
    ToolRun(const VirtualDisplay &display, const QString &folder, const QString &program,
            const QStringList &arguments, const StartAdditions &additions = {})
    {
        QProcessEnvironment environment = display.environment();
        if (!additions.pathFirst.isEmpty()) {
            const QString path = environment.value(QStringLiteral("PATH"));
            environment.insert(QStringLiteral("PATH"),
                               (additions.pathFirst + QStringList{path}).join(QLatin1Char(':')));
        }
        for (const QString &variable : additions.variables) {
            const qsizetype equals = variable.indexOf(QLatin1Char('='));
            environment.insert(variable.left(equals), variable.mid(equals + 1));
        }
        if (additions.fileSizeLimit)
            limitFileSizeOfChild(process, *additions.fileSizeLimit);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
        m_started = process.waitForStarted(10000);
        m_pid = process.processId();
    }
    ~ToolRun() { end(); }
    ToolRun(const ToolRun &) = delete;
    ToolRun &operator=(const ToolRun &) = delete;

    // Whether the program started and was running within ten seconds.
    bool started() const { return m_started; }
    // Its process id, which its windows carry, also once it has ended.
    qint64 pid() const { return m_pid; }
    // Kills the program, when it still runs, and waits for its end.
    void end()
    {
        process.kill();
        process.waitForFinished(10000);
    }

    QProcess process;

private:
    bool m_started = false;
    qint64 m_pid = 0;
};

// A test that starts the real tool on an X server of its own.
class RealTool : public testing::Test
{
protected:
    void SetUp() override
    {
        // The one check that the X server is there: without it these tests cannot run.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (package xvfb): no X server to start the "
                            "tool on";
        display.emplace();
        if (!display->running())
            GTEST_SKIP() << "Xvfb is installed but started no X server";
        windows.emplace(display->name());
        ASSERT_TRUE(windows->available()) << "no connection to " << display->name().toStdString();
    }

    std::optional<VirtualDisplay> display;
    std::optional<XWindows> windows;
};
