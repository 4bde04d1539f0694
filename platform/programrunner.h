#pragma once

#include <QString>
#include <QStringList>

// Starts a program with an argument list (never through a shell), in a process group of
// its own, and waits at most timeoutMs for it; when it is still running then, ends it with
// every process of its group (the ones it started and that stayed in it). True on a normal
// exit with code 0.
bool runProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs);
