#include "platform/programrunner.h"

#include "tempfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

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

TEST(ProgramRunner, SuccessIsANormalExitWithCodeZero)
{
    TempFolder temp;
    const QString script = temp.write(u"exits.sh"_s, "#!/bin/sh\nexit \"$1\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(runProgramAndWait(script, {u"0"_s}, 5000));
    EXPECT_FALSE(runProgramAndWait(script, {u"3"_s}, 5000));
    EXPECT_FALSE(runProgramAndWait(temp.path(u"missing"_s), {}, 5000));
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
    EXPECT_FALSE(runProgramAndWait(script, {childFile, ownFile}, 3000));
    EXPECT_LT(timer.elapsed(), 10000);

    const qint64 child = pidIn(childFile);
    const qint64 own = pidIn(ownFile);
    ASSERT_GT(child, 0);
    ASSERT_GT(own, 0);
    EXPECT_TRUE(ends(own));
    EXPECT_TRUE(ends(child));
}
