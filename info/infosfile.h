#pragma once

#include <QString>

struct Commun;

// The documentation file (.infos) of a calculator program: section Documentation with the
// keys Programmeur, Date, Module, Partition and PC100 ("Oui" or "Non"), read and written
// through the settings-file routines.

// The five values that the information panel shows.
struct InfosFields
{
    QString programmeur;
    QString date;
    QString module;
    QString partition;
    bool pc100 = false;

    bool operator==(const InfosFields &) const = default;
};

// The values of a new file: "Vemtra Emulator", "2021", "ML01", "989.999", unchecked.
InfosFields defaultInfos();

// The .infos path for target: when the file-name part of target (after its last "/")
// holds a ".", everything up to and including its last "." followed by "infos";
// otherwise target unchanged. The folder part is never changed.
QString infosPath(const QString &target);
QString infosPath(const Commun &commun);

// Reads the .infos file for commun.Cible. When Cible, trimmed, is not empty it becomes its
// .infos path. When that file exists, reads it once and returns its five values (each trimmed;
// empty when missing; PC100 set when its trimmed value starts with O, o, Y or y) and leaves the
// file unchanged. When it does not exist, creates it with exactly the six lines of a new file and
// returns defaultInfos(). When the new file cannot be written, *writeError (when given) is set to
// the reason; otherwise it is cleared. A blank Cible, or an existing file that cannot be read,
// gives defaultInfos() and writes nothing.
InfosFields Genere_Infos(Commun &commun, QString *writeError = nullptr);

// Saves fields into the .infos file at infosFile (the path that Genere_Infos made of
// Cible when the panel opened): the five keys are written in order (PC100 as "Oui" or
// "Non"), each as it stands; a write that fails does not stop the others. Returns false,
// with *error set to the first failure's reason when given, when a write failed; a blank
// infosFile writes nothing and returns true.
bool saveInfos(const QString &infosFile, const InfosFields &fields, QString *error = nullptr);
