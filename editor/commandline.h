#pragma once

#include <QString>

// The one command-line argument of the tool: the path of a help file or a program listing.

// The argument as the tool was given it: the words after the program's name (argv[0])
// joined by single blanks, as a command line reads when the shell has not kept its quotes.
// Every word is the user's, also one that Qt would take for an option of its own; the words
// are decoded from the system's 8-bit encoding as Qt decodes them. Empty without words.
QString commandLineArgument(int argc, const char *const argv[]);

// Empty when every word after the program's name comes back as the same bytes from the
// conversion to a file name and back (QFile::decodeName, then encodeName). Otherwise the
// words joined by single blanks as well as they can be shown: the valid UTF-8 sequences as
// their characters and every other byte as "\xHH" (caf\xE9.hlp). Such words name a file
// that the tool could neither open nor write beside under the same name.
QString unusableCommandLine(int argc, const char *const argv[]);

// The path named by the argument: the argument without its leading and trailing blanks.
// When that names an existing file it is the path as it stands, double quotes and all;
// otherwise, when it holds a double quote anywhere, its first character is dropped and the
// rest is cut before the next double quote, if any. Empty when no file is named.
QString commandLinePath(const QString &argument);
