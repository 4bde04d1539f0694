#include "filestate.h"
#include "oddfiles.h"
#include "realtool.h"
#include "tempfolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The first window the tool shows: its read failure message, or its main window.
const QStringList FirstWindows = {u"HlpGen"_s, u"Vemtra HLP Generator"_s};

// The names of the shown top-level windows of the process pid.
QStringList windowNames(XWindows &windows, qint64 pid)
{
    QStringList names;
    for (const xcb_window_t window : windows.windowsOf(pid))
        names << windows.nameOf(window);
    return names;
}

// Waits at most ten seconds for the process pid to show a window whose name starts with
// one of FirstWindows; returns its name, or an empty text when none showed.
QString waitForFirstWindow(XWindows &windows, qint64 pid)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        for (const QString &name : windowNames(windows, pid)) {
            for (const QString &prefix : FirstWindows) {
                if (name.startsWith(prefix))
                    return name;
            }
        }
        QThread::msleep(100);
    }
    return QString();
}

} // namespace

// Words that Qt takes for its own options name the user's file all the same: the tool starts
// on it, and Qt neither complains about the option's value nor gives up. Qt's complaints
// name that value; the tool itself prints nothing about the file. That the words become the
// document is checked in-process (StartUpTakesTheDocumentFromTheWordsOfTheCommandLine).
TEST_F(RealTool, StartsOnAFileNamedLikeAnOptionOfQt)
{
    struct Case
    {
        QStringList words; // as the shell hands them over
        QString fileName;  // the file they name
        QString nameInAComplaint;
    };
    const Case cases[] = {
        {{u"-stylesheet=sty.hlp"_s}, u"-stylesheet=sty.hlp"_s, u"sty.hlp"_s},
        {{u"-style=x.hlp"_s}, u"-style=x.hlp"_s, u"x.hlp"_s},
        {{u"-platform"_s, u"y.hlp"_s}, u"-platform y.hlp"_s, u"y.hlp"_s},
    };
    TempFolder folder;
    std::vector<std::unique_ptr<ToolRun>> runs;
    QStringList captions; // the main window's, on the file
    for (const Case &c : cases) {
        folder.write(c.fileName, "Title\r\n#\r\n#\r\nbody {\r\n");
        captions << u"Vemtra HLP Generator - "_s + QString(c.fileName).chopped(4);
        runs.push_back(std::make_unique<ToolRun>(*display, folder.folder(), ToolProgram, c.words));
        ASSERT_TRUE(runs.back()->started());
    }
    // Each run ends in its main window on the file, or in its end when Qt gives up: waited
    // for, whatever the machine's load, within a bound that only a fault reaches.
    std::vector<bool> shown(runs.size(), false);
    QStringList names; // of every run's shown windows
    const QDeadlineTimer bound(30000);
    for (bool waiting = true; waiting && !bound.hasExpired();) {
        names.clear();
        waiting = false;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const QStringList own = windowNames(*windows, runs[i]->pid());
            names += own;
            shown[i] = own.contains(captions[i]);
            if (!shown[i] && runs[i]->process.state() == QProcess::Running)
                waiting = true;
        }
        if (waiting)
            QThread::msleep(100);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QProcess &process = runs[i]->process;
        const bool ended = process.state() == QProcess::NotRunning;
        runs[i]->end();
        const QByteArray errors = process.readAllStandardError();
        EXPECT_TRUE(shown[i]) << cases[i].fileName.toStdString() << (ended ? ": ended" : "")
                              << "; shown: " << names.join(u", "_s).toStdString() << "; "
                              << errors.data();
        EXPECT_FALSE(errors.contains(cases[i].nameInAComplaint.toUtf8()))
            << cases[i].fileName.toStdString() << ": " << errors.data();
    }
}

namespace {

// Another program that waits to write into the named pipe at path: blocked in its open
// until a reader opens the pipe, and let go at the end of the scope.
class WaitingWriter
{
public:
    explicit WaitingWriter(const QByteArray &pipe)
        : m_pipe(pipe), m_thread([this] {
              const int fd = ::open(m_pipe.constData(), O_WRONLY);
              m_letGo = true;
              if (fd >= 0)
                  ::close(fd);
          })
    {}
    ~WaitingWriter()
    {
        while (!m_letGo) {
            const int fd = ::open(m_pipe.constData(), O_RDONLY | O_NONBLOCK);
            QThread::msleep(20);
            if (fd >= 0)
                ::close(fd);
        }
        m_thread.join();
    }
    WaitingWriter(const WaitingWriter &) = delete;
    WaitingWriter &operator=(const WaitingWriter &) = delete;

    // Whether a reader has opened the pipe since.
    bool letGo() const { return m_letGo; }

private:
    const QByteArray m_pipe;
    std::atomic<bool> m_letGo = false;
    std::thread m_thread;
};

} // namespace

// A document that is there but cannot be read, here a named pipe, is told in a message ahead
// of the main window. The tool neither waits on the pipe nor opens it (which would let go a
// program waiting to write into it), nor puts a file in its place.
TEST_F(RealTool, StartedOnANamedPipeTellsItWithoutOpeningIt)
{
    TempFolder folder;
    ASSERT_TRUE(makeNamedPipe(folder.path(u"x.hlp"_s)));
    const QByteArray pipe = QFile::encodeName(folder.path(u"x.hlp"_s));

    const WaitingWriter waiting(pipe);
    int writer = -1;
    int openError = 0;
    QString firstWindow;
    {
        ToolRun run(*display, folder.folder(), ToolProgram, {QFile::decodeName(pipe)});
        ASSERT_TRUE(run.started());
        firstWindow = waitForFirstWindow(*windows, run.pid());
        EXPECT_FALSE(waiting.letGo());
        // Opening the writing end without waiting fails while no reader has the pipe open
        // (and, were the tool waiting in its open, would let it go on).
        writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        openError = errno;
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_EQ(firstWindow.toStdString(), "HlpGen");
    EXPECT_EQ(writer, -1);
    EXPECT_EQ(openError, ENXIO);
    struct stat status;
    ASSERT_EQ(::lstat(pipe.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// caf\xE9.hlp is no UTF-8 name: read, it would be taken for caf\uFFFD.hlp, and the outputs
// would go to a second file of that name. The name is refused with a message ahead of the
// main window, and no file is made.
TEST_F(RealTool, RefusesAFileNameThatIsNotValidUtf8)
{
    TempFolder folder;
    const QByteArray file = QFile::encodeName(folder.folder()) + "caf\xe9.hlp";
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "Cafe\r\n#\r\n#\r\n", 12), 12);
    ::close(fd);

    QString firstWindow;
    {
        // QProcess hands over its arguments as UTF-8: the shell makes the word's bytes.
        // The shell's exec keeps its process id, which the tool's windows carry.
        ToolRun run(*display, folder.folder(), u"/bin/sh"_s,
                    {u"-c"_s, u"exec \"$0\" \"$(printf 'caf\\351.hlp')\""_s, ToolProgram});
        ASSERT_TRUE(run.started());
        firstWindow = waitForFirstWindow(*windows, run.pid());
    }
    EXPECT_EQ(firstWindow.toStdString(), "HlpGen");
    // The names as the system has them: Qt would pass over one that is no UTF-8.
    std::vector<QByteArray> names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder.folder()).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    EXPECT_EQ(names, std::vector<QByteArray>{"caf\xe9.hlp"});
    char kept[64] = {};
    const int in = ::open(file.constData(), O_RDONLY);
    EXPECT_EQ(in >= 0 ? ::read(in, kept, sizeof kept) : -1, 12);
    EXPECT_EQ(QByteArray(kept), QByteArray("Cafe\r\n#\r\n#\r\n"));
    if (in >= 0)
        ::close(in);
    ::unlink(file.constData()); // a name Qt cannot remove
}

// Under a file-size limit (a shell's `ulimit -f`), with the signal of a write past it at its
// default handling, the settings file rewritten at closing passes the limit: the tool is
// not killed, it tells the failure and ends normally, and the settings file stays.
TEST_F(RealTool, WritePastTheFileSizeLimitIsToldAndTheToolEndsNormally)
{
    // The tool runs from a program folder of its own, whose settings file it rewrites.
    TempFolder program;
    ASSERT_TRUE(copyProgramFiles(program, {u"hlpgen"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s}));
    const QByteArray previous = "; kept by hand\r\n[CHOIX]\r\nLangue=FR\r\nCadrage=Oui\r\n";
    const QString settings = program.write(u"Sorbane.ini"_s, previous);

    ToolRun run(*display, program.folder(), program.path(u"hlpgen"_s), {},
                {.pathFirst = {}, .fileSizeLimit = 16}); // below the settings file
    ASSERT_TRUE(run.started());
    QProcess &tool = run.process;
    const qint64 pid = run.pid();

    const std::vector<xcb_window_t> started = windows->waitForWindows(pid, 1, 30000);
    ASSERT_EQ(started.size(), 1u) << tool.readAllStandardError().data();
    windows->close(started[0]);
    // The failure's message shows while the window closes, or the tool is gone.
    std::vector<xcb_window_t> shown;
    const QDeadlineTimer bound(20000);
    while (!bound.hasExpired() && !tool.waitForFinished(50)) {
        shown = windows->windowsOf(pid);
        if (shown.size() >= 2)
            break;
    }
    EXPECT_EQ(tool.state(), QProcess::Running)
        << (tool.exitStatus() == QProcess::CrashExit ? "killed by a signal" : "ended");
    EXPECT_GE(shown.size(), 2u);
    for (const xcb_window_t window : shown) {
        if (window != started[0])
            windows->close(window); // the message's OK
    }
    const bool ended = tool.state() == QProcess::NotRunning || tool.waitForFinished(20000);
    if (!ended)
        run.end();
    EXPECT_TRUE(ended);
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(TempFolder::read(settings), previous);
}

// Without a window manager nothing gives the main window the keyboard back when a dialog or
// a message closes: the tool does. Alt+B, the card style dialog confirmed with Enter (and,
// where the strip cannot be written, the message that says so confirmed with Enter too), then
// Alt+S at once writes the help file.
TEST_F(RealTool, AltShortcutsActRightAfterADialogClosesWithoutAWindowManager)
{
    const struct
    {
        const char *closed;
        bool stripIsAFolder; // a folder named as the strip: its write fails with a message
    } cases[] = {
        {"the card style dialog", false},
        {"the card style dialog, then the message that the strip was not written", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.closed);
        TempFolder folder;
        const QString help = folder.write(u"loan.hlp"_s, "Loan\r\n#\r\n#\r\nbody {\r\n");
        const QString strip = folder.path(u"loan.BMP"_s);
        if (c.stripIsAFolder) {
            ASSERT_TRUE(QDir().mkdir(strip));
        }
        const FileState before(help);
        const auto written = [&help, &before] {
            return QFileInfo::exists(help) && FileState(help) != before;
        };

        ToolRun run(*display, folder.folder(), ToolProgram, {help});
        ASSERT_TRUE(run.started());
        const qint64 pid = run.pid();
        const std::vector<xcb_window_t> main = windows->waitForWindows(pid, 1, 30000);
        ASSERT_EQ(main.size(), 1u);
        windows->focus(main[0]); // the user picks the window
        // A dialog or message takes the keyboard a moment after it shows: an Enter typed
        // before would go to the main window. A user's eyes wait for it; so does the test.
        const auto dialogHasTheKeyboard = [&] {
            const xcb_window_t focused = windows->focused();
            const std::vector<xcb_window_t> shown = windows->windowsOf(pid);
            return focused != main[0] &&
                   std::find(shown.begin(), shown.end(), focused) != shown.end();
        };

        ASSERT_TRUE(windows->pressKey('b', {XWindows::AltKey}));
        ASSERT_EQ(windows->waitForWindows(pid, 2, 20000).size(), 2u) << "no card style dialog";
        waitUntil(5000, dialogHasTheKeyboard);
        ASSERT_TRUE(windows->pressKey(XWindows::ReturnKey));
        if (c.stripIsAFolder) {
            ASSERT_TRUE(
                waitUntil(20000, [&] { return windowNames(*windows, pid).contains(u"HlpGen"_s); }))
                << "no message; shown: " << windowNames(*windows, pid).join(u", "_s).toStdString();
            waitUntil(5000, dialogHasTheKeyboard);
            ASSERT_TRUE(windows->pressKey(XWindows::ReturnKey));
        }
        // The dialog (and the message) close, and the strip is written (or stays a folder).
        ASSERT_TRUE(waitUntil(20000,
                              [&] {
                                  return windows->windowsOf(pid).size() == 1 &&
                                         (c.stripIsAFolder || QFileInfo(strip).isFile());
                              }))
            << "shown: " << windowNames(*windows, pid).join(u", "_s).toStdString();
        EXPECT_EQ(QFileInfo(strip).isDir(), c.stripIsAFolder);
        ASSERT_FALSE(written());
        // Keys typed before the tool has asked for the keyboard back would go nowhere: a
        // user's are not that fast. Without the tool asking, this waits in vain.
        waitUntil(5000, [&] { return windows->focused() == main[0]; });

        ASSERT_TRUE(windows->pressKey('s', {XWindows::AltKey}));
        EXPECT_TRUE(waitUntil(10000, written));
    }
}
