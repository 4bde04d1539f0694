#pragma once

#include <QString>
#include <QStringList>

// The one command-line argument of the tool: the path of a help file or a program listing.

// The argument as the tool was given it: the words after the program's name joined by
// single blanks, as a command line reads when the shell has not kept its quotes.
QString commandLineArgument(const QStringList &arguments);

// The path named by the argument: the argument without its leading and trailing blanks;
// when it holds a double quote anywhere, its first character is dropped and the rest is
// cut before the next double quote, if any. Empty when no file is named.
QString commandLinePath(const QString &argument);
