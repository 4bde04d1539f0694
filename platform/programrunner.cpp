#include "platform/programrunner.h"

#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool fail(QString *failure, const QString &reason)
{
    if (failure)
        *failure = reason;
    return false;
}

} // namespace

bool runProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs,
                       QString *failure)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // The program leads a session, and so a process group, of its own: every process it
    // starts can be ended with it, and with no controlling terminal its error output never
    // stops it ("stty tostop") while the tool waits.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return fail(failure, QStringLiteral("could not be started: ") + process.errorString());
    if (!process.waitForFinished(timeoutMs)) {
        // While the program runs (its leader not reaped), its id still names its group.
        const auto leader = static_cast<pid_t>(process.processId());
        if (process.state() == QProcess::Running && leader > 0)
            ::kill(-leader, SIGKILL);
        process.kill();
        process.waitForFinished(1000);
        return fail(failure, QStringLiteral("did not finish within %1 ms").arg(timeoutMs));
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return fail(failure, QStringLiteral("ended abnormally: ") + process.errorString());
    if (process.exitCode() != 0)
        return fail(failure, QStringLiteral("ended with exit code %1").arg(process.exitCode()));
    return true;
}
