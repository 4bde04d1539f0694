#include "realtool.h"
#include "tempfolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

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

// With a phrase file whose caption phrase is empty, the tool's main window has an empty
// caption, and the window system is given that empty title, not the program's name that
// Qt's X11 window puts in its place. Runs the tool on a real X server (Xvfb).
TEST_F(RealTool, EmptyCaptionIsEmptyOnAnX11Display)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xprop"_s).isEmpty()) << "x11-utils missing";

    // The tool, alone in a program folder whose French phrase file has an empty phrase 1.
    TempFolder program;
    ASSERT_TRUE(copyProgramFiles(program, {u"hlpgen"_s}));
    QFile(program.path(u"hlpgen"_s)).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    program.write(u"vemlxFR.lan"_s, "Language\r\n\r\nTitle :\r\n");
    ToolRun tool(*display, program.folder(), program.path(u"hlpgen"_s), {});
    ASSERT_TRUE(tool.started());

    // Read until the window shows with the empty title, within a bound.
    const QString emptyNames = u"_NET_WM_NAME(UTF8_STRING) = \nWM_NAME(STRING) = \n"_s;
    QString names;
    const QDeadlineTimer windowBound(15000);
    while (names != emptyNames && tool.process.state() == QProcess::Running &&
           !windowBound.hasExpired()) {
        QThread::msleep(100);
        names = namesOfShownWindow(*display, *windows, tool.pid());
    }
    EXPECT_EQ(names.toStdString(), emptyNames.toStdString())
        << "tool: " << tool.process.readAllStandardError().data();
}
