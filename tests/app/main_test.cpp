#include "filesizelimit.h"
#include "tempfolder.h"
#ifdef HLP_HAVE_XCB
#include "xdisplay.h"
#endif

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// Words that Qt takes for its own options name the user's file all the same: the tool starts
// on it, and Qt neither complains about the option's value nor gives up. Qt's complaints
// name that value; the tool itself prints nothing about the file.
TEST(HlpGen, StartsOnAFileNamedLikeAnOptionOfQt)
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
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const Case &c : cases) {
        folder.write(c.fileName, "Title\r\n#\r\n#\r\nbody {\r\n");
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(folder.folder());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s); // still heeded
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(HLP_PROGRAM_FOLDER "/hlpgen"), c.words);
        ASSERT_TRUE(process->waitForStarted(10000));
        runs.push_back(std::move(process));
    }
    // The tool runs until its window is closed; it is given a moment to go wrong.
    const QDeadlineTimer moment(1500);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QProcess &process = *runs[i];
        const bool ended =
            process.waitForFinished(int(std::max<qint64>(moment.remainingTime(), 1)));
        if (!ended) {
            process.kill();
            process.waitForFinished(10000);
        }
        const QByteArray errors = process.readAllStandardError();
        EXPECT_FALSE(ended) << cases[i].fileName.toStdString() << ": " << errors.data();
        EXPECT_FALSE(errors.contains(cases[i].nameInAComplaint.toUtf8()))
            << cases[i].fileName.toStdString() << ": " << errors.data();
    }
}

// Under a file-size limit (a shell's `ulimit -f`), with the signal of a write past it at its
// default handling, the settings file rewritten at closing passes the limit: the tool is
// not killed, it tells the failure and ends normally, and the settings file stays.
TEST(HlpGen, WritePastTheFileSizeLimitIsToldAndTheToolEndsNormally)
{
#ifndef HLP_HAVE_XCB
    GTEST_SKIP() << "closing the window needs xcb";
#else
    XDisplay display;
    if (!display.available())
        GTEST_SKIP() << "closing the window needs an X server (Xvfb)";
    // The tool runs from a program folder of its own, whose settings file it rewrites.
    TempFolder program;
    for (const QString &name : {u"hlpgen"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s})
        ASSERT_TRUE(QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/") + name, program.path(name)));
    const QByteArray previous = "; kept by hand\r\n[CHOIX]\r\nLangue=FR\r\nCadrage=Oui\r\n";
    const QString settings = program.write(u"Sorbane.ini"_s, previous);

    QProcess tool;
    tool.setWorkingDirectory(program.folder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DISPLAY"_s, display.name());
    tool.setProcessEnvironment(environment);
    limitFileSizeOfChild(tool, 16); // below the settings file
    tool.start(program.path(u"hlpgen"_s), {});
    ASSERT_TRUE(tool.waitForStarted(10000));
    const qint64 pid = tool.processId();

    const std::vector<xcb_window_t> started = display.waitForWindows(pid, 1, 30000);
    ASSERT_EQ(started.size(), 1u) << tool.readAllStandardError().data();
    display.close(started[0]);
    // The failure's message shows while the window closes, or the tool is gone.
    std::vector<xcb_window_t> shown;
    const QDeadlineTimer bound(20000);
    while (!bound.hasExpired() && !tool.waitForFinished(50)) {
        shown = display.windowsOf(pid);
        if (shown.size() >= 2)
            break;
    }
    EXPECT_EQ(tool.state(), QProcess::Running)
        << (tool.exitStatus() == QProcess::CrashExit ? "killed by a signal" : "ended");
    EXPECT_GE(shown.size(), 2u);
    for (const xcb_window_t window : shown) {
        if (window != started[0])
            display.close(window); // the message's OK
    }
    const bool ended = tool.state() == QProcess::NotRunning || tool.waitForFinished(20000);
    if (!ended) {
        tool.kill();
        tool.waitForFinished(10000);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(TempFolder::read(settings), previous);
#endif
}
