#include "platform/programrunner.h"

#include "platform/endingsignals.h"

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
    // The program's id names its session and its process group (read now: once it has ended,
    // QProcess no longer tells it).
    const auto group = static_cast<pid_t>(process.processId());
    // Should the tool itself be ended meanwhile (a kill, a logout), the group ends too.
    const GroupEndedOnSignal endedWithTheTool(group);
    const bool finished = process.waitForFinished(timeoutMs);
    // However the program ended (or is to end), what it started and left in its group ends
    // with it: a background process of a converter that exited 0 is not left running. The
    // group lives on as long as a member does, and meanwhile the system gives its id to no
    // other process, so the signal reaches only what this program started (an empty group's
    // id could name another group only after the system has gone round all its process ids).
    // Not reached: a process that made a group or a session of its own (setpgid, setsid, as a
    // daemon does); a converter is no daemon, and such a process left the group on purpose.
    if (group > 0)
        ::kill(-group, SIGKILL);
    if (!finished) {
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
