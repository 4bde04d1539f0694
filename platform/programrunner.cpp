#include "platform/programrunner.h"

#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace RunReason {

QString notStarted(const QString &why)
{
    return QStringLiteral("could not be started: ") + why;
}

QString notFinished(int timeoutMs)
{
    return QStringLiteral("did not finish within %1 ms").arg(timeoutMs);
}

QString endedAbnormally(const QString &why)
{
    return QStringLiteral("ended abnormally: ") + why;
}

QString exitCode(int code)
{
    return QStringLiteral("ended with exit code %1").arg(code);
}

} // namespace RunReason

Outcome runProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs)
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
        return Outcome::failed(RunReason::notStarted(process.errorString()));
    if (!process.waitForFinished(timeoutMs)) {
        // While the program runs (its leader not reaped), its id still names its group.
        const auto leader = static_cast<pid_t>(process.processId());
        if (process.state() == QProcess::Running && leader > 0)
            ::kill(-leader, SIGKILL);
        process.kill();
        process.waitForFinished(1000);
        return Outcome::failed(RunReason::notFinished(timeoutMs));
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return Outcome::failed(RunReason::endedAbnormally(process.errorString()));
    if (process.exitCode() != 0)
        return Outcome::failed(RunReason::exitCode(process.exitCode()));
    return Outcome::done();
}
