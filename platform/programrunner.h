#pragma once

#include <QString>
#include <QStringList>

// Starts a program with an argument list (never through a shell) and waits at most
// timeoutMs for it; kills it when it is still running then. True on a normal exit with
// code 0.
bool runProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs);
