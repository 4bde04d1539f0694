#include "platform/programrunner.h"

#include "files/filesizesignal.h"
#include "ignoredsignals.h"
#include "leftovers.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProgramRunner, SuccessIsANormalExitWithCodeZeroAndEveryFailureIsTold)
{
    TempFolder temp;
    const QString script = temp.writeExecutable(u"exits.sh"_s, "#!/bin/sh\nexit \"$1\"\n");
    const QString killed = temp.writeExecutable(u"killed.sh"_s, "#!/bin/sh\nkill -9 $$\n");
    const QString notExecutable = temp.write(u"plain.sh"_s, "#!/bin/sh\nexit 0\n");

    const Outcome ran = runProgramAndWait(script, {u"0"_s}, 5000);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ran.reason().isEmpty());

    const struct
    {
        QString program;
        QStringList arguments;
        QString failure; // its start
    } cases[] = {
        {script, {u"3"_s}, RunReason::exitCode(3)},
        {killed, {}, RunReason::endedAbnormally(QString())},
        {temp.path(u"missing"_s), {}, RunReason::notStarted(QString())},
        {notExecutable, {}, RunReason::notStarted(QString())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        const Outcome failed = runProgramAndWait(c.program, c.arguments, 5000);
        EXPECT_FALSE(failed);
        EXPECT_TRUE(failed.reason().startsWith(c.failure)) << failed.reason().toStdString();
    }
    EXPECT_FALSE(runProgramAndWait(script, {u"3"_s}, 5000));
}

TEST(ProgramRunner, ProgramPastItsBoundIsEndedWithEveryProcessItStarted)
{
    TempFolder temp;
    // Starts a child that outlives it, then sleeps itself.
    const QString script = temp.writeExecutable(u"hangs.sh"_s, "#!/bin/sh\n"
                                                               "sleep 60 &\n"
                                                               "echo $! > \"$1\"\n"
                                                               "echo $$ > \"$2\"\n"
                                                               "exec sleep 60\n");
    const QString childFile = temp.path(u"child.pid"_s);
    const QString ownFile = temp.path(u"own.pid"_s);
    const Leftovers leftovers({childFile, ownFile});

    QElapsedTimer timer;
    timer.start();
    const Outcome ran = runProgramAndWait(script, {childFile, ownFile}, 3000);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ran.reason(), RunReason::notFinished(3000));
    EXPECT_LT(timer.elapsed(), 10000);

    const qint64 child = pidIn(childFile);
    const qint64 own = pidIn(ownFile);
    ASSERT_GT(child, 0);
    ASSERT_GT(own, 0);
    EXPECT_TRUE(endsWithin(own, 2000));
    EXPECT_TRUE(endsWithin(child, 2000));
}

// A converter that leaves a process running in the background, and then exits 0, fails or
// is killed: when the run returns, that process is ended too.
TEST(ProgramRunner, ProcessLeftInTheBackgroundEndsWithTheProgram)
{
    TempFolder temp;
    const QString script =
        temp.writeExecutable(u"leaves.sh"_s, "#!/bin/sh\n"
                                             "sleep 60 &\n"
                                             "echo $! > \"$1\"\n"
                                             "if [ \"$2\" = kill ]; then kill -9 $$; fi\n"
                                             "exit \"$2\"\n");
    const struct
    {
        QString ending;
        bool success;
    } cases[] = {{u"0"_s, true}, {u"3"_s, false}, {u"kill"_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ending.toStdString());
        const QString childFile = temp.path(u"child-"_s + c.ending);
        const Leftovers leftovers({childFile});
        EXPECT_EQ(bool(runProgramAndWait(script, {childFile, c.ending}, 5000)), c.success);
        const qint64 child = pidIn(childFile);
        ASSERT_GT(child, 0);
        EXPECT_TRUE(endsWithin(child, 2000));
    }
}

// With the tool's own handling of a write past the file-size limit (a caught signal), the
// program starts with that signal at its default, not ignored.
TEST(ProgramRunner, ProgramStartsWithTheFileSizeSignalAtItsDefault)
{
    struct sigaction previous = {};
    sigaction(SIGXFSZ, nullptr, &previous);
    catchFileSizeSignal();
    TempFolder temp;
    const QString record = temp.path(u"record"_s);
    const QString script = temp.writeExecutable(
        u"records.sh"_s, "#!/bin/sh\n" + recordIgnoredSignals(QFile::encodeName(record)));
    const bool ran = bool(runProgramAndWait(script, {}, 5000));
    sigaction(SIGXFSZ, &previous, nullptr);
    ASSERT_TRUE(ran);
    EXPECT_EQ(recordIgnores(TempFolder::read(record), SIGXFSZ), 0)
        << TempFolder::read(record).toStdString();
}

TEST(ProgramRunner, ProgramRunsInASessionOfItsOwnWithoutATerminal)
{
    // Outside a session of its own, a program that writes to the terminal from which the
    // tool was started is stopped there under "stty tostop" until its bound kills it.
    TempFolder temp;
    const QString script =
        temp.writeExecutable(u"session.sh"_s, "#!/bin/sh\n"
                                              "echo $$ > \"$1\"\n"
                                              "cut -d ' ' -f 6,7 /proc/$$/stat > \"$2\"\n");
    const QString pidFile = temp.path(u"pid"_s);
    const QString sessionFile = temp.path(u"session"_s);
    ASSERT_TRUE(runProgramAndWait(script, {pidFile, sessionFile}, 5000));

    const QList<QByteArray> fields = TempFolder::read(sessionFile).trimmed().split(' ');
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].toLongLong(), pidIn(pidFile)); // it leads its own session
    EXPECT_NE(fields[0].toLongLong(), qint64(::getsid(0)));
    EXPECT_EQ(fields[1], "0"); // and has no controlling terminal
}

// Child side of the test below, started on a terminal of its own with "stty tostop" set: it
// runs a program that writes its failure to the error output it shares with this process, and
// saves the failure that the runner reports into the folder that the parent names.
TEST(ProgramRunnerOnATerminal, FailingProgramReportsItsExitCode)
{
    const QString folder = qEnvironmentVariable("HLP_RUNNER_TERMINAL_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by FailingProgramIsNotStoppedByATerminalWithTostop";
    // This process is in the terminal's foreground group, and the terminal stops the output
    // of every other group.
    termios modes{};
    ASSERT_EQ(::tcgetattr(STDERR_FILENO, &modes), 0);
    ASSERT_TRUE(modes.c_lflag & TOSTOP);
    ASSERT_EQ(::tcgetpgrp(STDERR_FILENO), ::getpgrp());

    const QString script = folder + u"fails.sh"_s;
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho 'fails.sh: no such picture' >&2\nexit 1\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const Outcome ran = runProgramAndWait(script, {}, 5000);
    EXPECT_FALSE(ran);
    QFile reason(folder + u"reason"_s);
    ASSERT_TRUE(reason.open(QIODevice::WriteOnly));
    reason.write(ran.reason().toUtf8());
}

TEST(ProgramRunner, FailingProgramIsNotStoppedByATerminalWithTostop)
{
    // The tool started from a terminal with "stty tostop": a program whose error output goes
    // to that terminal must not be stopped there when it writes, or its failure is only told
    // when its bound runs out.
    const QString script = QStandardPaths::findExecutable(u"script"_s);
    if (script.isEmpty())
        GTEST_SKIP() << "no script command to give the test a terminal";
    TempFolder temp;
    QProcess terminal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HLP_RUNNER_TERMINAL_FOLDER"_s, temp.folder());
    environment.insert(u"HLP_RUNNER_TEST_PROGRAM"_s, QCoreApplication::applicationFilePath());
    environment.insert(u"SHELL"_s, u"/bin/sh"_s); // script runs its command with this shell
    terminal.setProcessEnvironment(environment);
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    terminal.start(script, {u"-qec"_s,
                            u"stty tostop && exec \"$HLP_RUNNER_TEST_PROGRAM\" "
                            "--gtest_color=no --gtest_filter=ProgramRunnerOnATerminal.*"_s,
                            u"/dev/null"_s});
    const bool finished = terminal.waitForFinished(30000);
    if (!finished) {
        terminal.kill();
        terminal.waitForFinished(5000);
    }
    const std::string output = terminal.readAll().toStdString();
    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(terminal.exitCode(), 0) << output;
    EXPECT_EQ(QString::fromUtf8(TempFolder::read(temp.path(u"reason"_s))), RunReason::exitCode(1))
        << output;
}
