#include "tempfolder.h"
#include "virtualdisplay.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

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

// The output of an X11 utility run on display, or nothing when it fails or does not end
// within its bound.
std::optional<QString> x11Output(const QString &display, const QString &program,
                                 const QStringList &arguments)
{
    ChildProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The X11 name properties of the tool's viewable top-level window, as xprop prints them
// ("_NET_WM_NAME(UTF8_STRING) = ..." and "WM_NAME(STRING) = ..."); empty while the tool
// shows no window.
QString namesOfShownWindow(const QString &display, qint64 pid)
{
    const auto tree = x11Output(display, u"xwininfo"_s, {u"-root"_s, u"-children"_s});
    if (!tree)
        return QString();
    for (const QString &line : tree->split(u'\n')) {
        const QString id = line.trimmed().section(u' ', 0, 0);
        if (!id.startsWith(u"0x"_s))
            continue;
        const auto info = x11Output(display, u"xwininfo"_s, {u"-id"_s, id});
        const auto names = x11Output(
            display, u"xprop"_s, {u"-id"_s, id, u"_NET_WM_PID"_s, u"_NET_WM_NAME"_s, u"WM_NAME"_s});
        if (info && names && info->contains(u"IsViewable"_s) &&
            names->contains(u"_NET_WM_PID(CARDINAL) = %1\n"_s.arg(pid)))
            return names->section(u'\n', 1);
    }
    return QString();
}

} // namespace

// With a phrase file whose caption phrase is empty, the tool's main window has an empty
// caption, and the window system is given that empty title, not the program's name that
// Qt's X11 window puts in its place. Runs the tool on a real X server (Xvfb).
TEST(HlpGen, EmptyCaptionIsEmptyOnAnX11Display)
{
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty())
        GTEST_SKIP() << "no X server to start: Xvfb is not installed";
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xprop"_s).isEmpty()) << "x11-utils missing";
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty()) << "x11-utils missing";

    VirtualDisplay server;
    if (!server.running())
        GTEST_SKIP() << "no X server could be started";
    const QString display = server.name();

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
        names = namesOfShownWindow(display, tool.processId());
    }
    EXPECT_EQ(names.toStdString(), emptyNames.toStdString())
        << "tool: " << tool.readAllStandardError().data();
}
