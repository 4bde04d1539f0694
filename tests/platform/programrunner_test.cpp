#include "platform/programrunner.h"

#include "tempfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// True while the process runs; a zombie waiting for its parent counts as ended.
bool isRunning(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

// Waits up to two seconds for a killed process to be gone.
bool ends(qint64 pid)
{
    QElapsedTimer timer;
    timer.start();
    while (isRunning(pid)) {
        if (timer.elapsed() > 2000)
            return false;
        QThread::msleep(10);
    }
    return true;
}

qint64 pidIn(const QString &file)
{
    return TempFolder::read(file).trimmed().toLongLong();
}

} // namespace

TEST(ProgramRunner, SuccessIsANormalExitWithCodeZeroAndEveryFailureIsTold)
{
    TempFolder temp;
    const QString script = temp.write(u"exits.sh"_s, "#!/bin/sh\nexit \"$1\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString killed = temp.write(u"killed.sh"_s, "#!/bin/sh\nkill -9 $$\n");
    QFile::setPermissions(killed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString notExecutable = temp.write(u"plain.sh"_s, "#!/bin/sh\nexit 0\n");

    QString failure = u"untouched"_s;
    EXPECT_TRUE(runProgramAndWait(script, {u"0"_s}, 5000, &failure));
    EXPECT_EQ(failure, u"untouched"_s);

    const struct
    {
        QString program;
        QStringList arguments;
        QString failure; // its start
    } cases[] = {
        {script, {u"3"_s}, u"ended with exit code 3"_s},
        {killed, {}, u"ended abnormally"_s},
        {temp.path(u"missing"_s), {}, u"could not be started: "_s},
        {notExecutable, {}, u"could not be started: "_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        failure.clear();
        EXPECT_FALSE(runProgramAndWait(c.program, c.arguments, 5000, &failure));
        EXPECT_TRUE(failure.startsWith(c.failure)) << failure.toStdString();
    }
    EXPECT_FALSE(runProgramAndWait(script, {u"3"_s}, 5000));
}

TEST(ProgramRunner, ProgramPastItsBoundIsEndedWithEveryProcessItStarted)
{
    TempFolder temp;
    // Starts a child that outlives it, then sleeps itself.
    const QString script = temp.write(u"hangs.sh"_s, "#!/bin/sh\n"
                                                     "sleep 60 &\n"
                                                     "echo $! > \"$1\"\n"
                                                     "echo $$ > \"$2\"\n"
                                                     "exec sleep 60\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString childFile = temp.path(u"child.pid"_s);
    const QString ownFile = temp.path(u"own.pid"_s);

    QElapsedTimer timer;
    timer.start();
    QString failure;
    EXPECT_FALSE(runProgramAndWait(script, {childFile, ownFile}, 3000, &failure));
    EXPECT_EQ(failure, u"did not finish within 3000 ms"_s);
    EXPECT_LT(timer.elapsed(), 10000);

    const qint64 child = pidIn(childFile);
    const qint64 own = pidIn(ownFile);
    ASSERT_GT(child, 0);
    ASSERT_GT(own, 0);
    EXPECT_TRUE(ends(own));
    EXPECT_TRUE(ends(child));
}

TEST(ProgramRunner, ProgramRunsInASessionOfItsOwnWithoutATerminal)
{
    // Outside a session of its own, a program that writes to the terminal from which the
    // tool was started is stopped there under "stty tostop" until its bound kills it.
    TempFolder temp;
    const QString script =
        temp.write(u"session.sh"_s, "#!/bin/sh\n"
                                    "echo $$ > \"$1\"\n"
                                    "cut -d ' ' -f 6,7 /proc/$$/stat > \"$2\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString pidFile = temp.path(u"pid"_s);
    const QString sessionFile = temp.path(u"session"_s);
    ASSERT_TRUE(runProgramAndWait(script, {pidFile, sessionFile}, 5000));

    const QList<QByteArray> fields = TempFolder::read(sessionFile).trimmed().split(' ');
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].toLongLong(), pidIn(pidFile)); // it leads its own session
    EXPECT_NE(fields[0].toLongLong(), qint64(::getsid(0)));
    EXPECT_EQ(fields[1], "0"); // and has no controlling terminal
}
