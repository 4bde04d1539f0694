#pragma once

#include "document/commun.h"
#include "files/filepresence.h"

#include <QString>

// File names, the file context and the paths of the outputs. "/" separates folders. File
// names match without regard to case (see PathCase).

// True when a file exists at path, that is, when a reader may read it (fileIsReadable): it
// opens for reading without waiting and is a regular file that a reader takes (it is closed
// again at once). A folder, a pipe or device, a file larger than a reader takes, an empty
// path, a missing or unreadable file give false; never fails otherwise. Whether anything
// at all is there is fileIsPresent's question.
bool Fic_Existe(const QString &path);

// The folder part of a path, up to and including its last "/"; empty when the path has no
// "/" or is empty or made only of blanks. The path is not trimmed.
QString Rep_Fic(const QString &path);

// The file-name part of a path: what follows its last "/", or the whole path without one.
QString Nom_Fic(const QString &path);

// Makes path the current document file: sets Fichier, Repertoire, Ext (the file name's
// last three characters in upper case) and NomBase (the file name less its last four
// characters). No dot is looked for. A file name of fewer than four characters has no
// extension: it is all base name, and Ext is three blanks, so it selects no reader and
// no output kind.
void setFileContext(Commun &commun, const QString &path);

// The path of an output beside the document file fichier: fichier less its last four
// characters, followed by suffix (".hlp", ".BMP", "_HTM.png"...). When the file name has
// fewer than four characters the whole of fichier is kept; a name ending in ".infos" loses
// those six. Callers check first that a file is current.
QString outputPath(const QString &fichier, const QString &suffix);

// The document title that a base name gives: a final "FR" or "EN" (capitals) is dropped,
// then the first character is put in upper case and the rest in lower case. A first letter
// whose capital the tool's files cannot hold stays as it is. Empty for an empty base name
// and for "FR" or "EN" alone.
QString titleFromBaseName(const QString &baseName);
