#include "platform/programrunner.h"

#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

bool runProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // The program leads a process group of its own, so that every process it starts can be
    // ended with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return false;
    if (!process.waitForFinished(timeoutMs)) {
        // While the program runs (its leader not reaped), its id still names its group.
        const auto leader = static_cast<pid_t>(process.processId());
        if (process.state() == QProcess::Running && leader > 0)
            ::kill(-leader, SIGKILL);
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
