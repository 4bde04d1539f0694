#include "tempfolder.h"
#include "virtualdisplay.h"

#ifdef HLP_HAVE_XCB
#include "xwindows.h"
#endif

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

#ifdef HLP_HAVE_XCB
namespace {

// A child program that is always ended when it goes: asked to end, so that an X server
// removes its lock and socket, and killed when it has not ended within a bound.
struct ChildProcess : QProcess
{
    ~ChildProcess() override
    {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(5000)) {
            kill();
            waitForFinished(5000);
        }
    }
};

// The X11 name properties of the tool's shown top-level window, as xprop prints them
// ("_NET_WM_NAME(UTF8_STRING) = ..." and "WM_NAME(STRING) = ..."); empty while the tool
// shows no window.
QString namesOfShownWindow(const VirtualDisplay &display, XWindows &windows, qint64 pid)
{
    const std::vector<xcb_window_t> shown = windows.windowsOf(pid);
    if (shown.empty())
        return QString();
    return display.utilityOutput(
        u"xprop"_s, {u"-id"_s, QString::number(shown.front()), u"_NET_WM_NAME"_s, u"WM_NAME"_s});
}

} // namespace
#endif

// With a phrase file whose caption phrase is empty, the tool's main window has an empty
// caption, and the window system is given that empty title, not the program's name that
// Qt's X11 window puts in its place. Runs the tool on a real X server (Xvfb).
TEST(HlpGen, EmptyCaptionIsEmptyOnAnX11Display)
{
#ifndef HLP_HAVE_XCB
    GTEST_SKIP() << "finding the tool's window needs xcb";
#else
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty())
        GTEST_SKIP() << "no X server to start: Xvfb is not installed";
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xprop"_s).isEmpty()) << "x11-utils missing";

    VirtualDisplay server;
    if (!server.running())
        GTEST_SKIP() << "no X server could be started";
    XWindows windows(server.name());
    ASSERT_TRUE(windows.available());

    // The tool, alone in a program folder whose French phrase file has an empty phrase 1.
    TempFolder program;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/hlpgen"), program.path(u"hlpgen"_s)));
    QFile(program.path(u"hlpgen"_s)).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    program.write(u"vemlxFR.lan"_s, "Language\r\n\r\nTitle :\r\n");
    ChildProcess tool;
    tool.setProcessEnvironment(server.environment());
    tool.setWorkingDirectory(program.folder());
    tool.start(program.path(u"hlpgen"_s), {});
    ASSERT_TRUE(tool.waitForStarted(10000));

    // Read until the window shows with the empty title, within a bound.
    const QString emptyNames = u"_NET_WM_NAME(UTF8_STRING) = \nWM_NAME(STRING) = \n"_s;
    QString names;
    const QDeadlineTimer windowBound(15000);
    while (names != emptyNames && tool.state() == QProcess::Running && !windowBound.hasExpired()) {
        QThread::msleep(100);
        names = namesOfShownWindow(server, windows, tool.processId());
    }
    EXPECT_EQ(names.toStdString(), emptyNames.toStdString())
        << "tool: " << tool.readAllStandardError().data();
#endif
}
