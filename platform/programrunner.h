#pragma once

#include <QString>
#include <QStringList>

// Starts a program with an argument list (never through a shell), in a session of its own
// (so it has no controlling terminal and terminal job control never stops it), and waits
// at most timeoutMs for it; when it is still running then, ends it. However it ends, every
// process of its group (the ones it started and that stayed in it) ends too, also one left
// running in the background by a program that exited 0. True on a normal exit with code
// 0; otherwise false, with *failure (when given) telling what went wrong, as words that
// follow the program's name ("could not be started: ...", "ended with exit code 3").
bool runProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs,
                       QString *failure = nullptr);
