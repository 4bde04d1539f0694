#pragma once

#include "files/outcome.h"

#include <QString>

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

// Fills fields from the .infos file at infosFile. An existing file is read once and left
// unchanged: each value trimmed, empty when missing, PC100 set when it starts with O, o, Y
// or y. A missing file is created with the six lines of a new file. Otherwise (a blank
// infosFile, a file that cannot be read, a new file that cannot be written) fields are
// defaultInfos(); only a new file not written fails, with why.
Outcome readOrCreateInfos(const QString &infosFile, InfosFields &fields);

// Saves fields into the .infos file at infosFile: the five keys in order (PC100 as "Oui" or
// "Non"), each as it stands. A write that fails does not stop the others; fails with the
// first one's reason. A blank infosFile writes nothing.
Outcome saveInfos(const QString &infosFile, const InfosFields &fields);
