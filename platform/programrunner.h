#pragma once

#include "files/outcome.h"

#include <QString>
#include <QStringList>

// Starts a program with an argument list (never through a shell), in a session of its own
// (so it has no controlling terminal and terminal job control never stops it), and waits
// at most timeoutMs for it; when it is still running then, ends it. However it ends, every
// process of its group (the ones it started and that stayed in it) ends too, also one left
// running in the background by a program that exited 0. Done on a normal exit with code 0;
// otherwise fails with one of RunReason's texts, words that follow the program's name.
Outcome runProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs);

// Why a program run failed, each text defined once.
namespace RunReason {

QString notStarted(const QString &why);      // "could not be started: <why>"
QString notFinished(int timeoutMs);          // "did not finish within 5000 ms"
QString endedAbnormally(const QString &why); // "ended abnormally: <why>"
QString exitCode(int code);                  // "ended with exit code 3"

} // namespace RunReason
