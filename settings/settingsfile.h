#pragma once

#include <QString>

struct Commun;

// The settings file Sorbane.ini in the program folder: section CHOIX, keys Langue
// (CodeLangue) and Cadrage (Cadrage_Auto). programFolder may end with "/" or not.

// Path of the settings file in programFolder.
QString settingsPath(const QString &programFolder);

// Reads CodeLangue and Cadrage_Auto. A missing file, section or key, an empty or
// all-blank Langue give "FR"; Cadrage sets the flag when its value starts with "O" or
// "o", and clears it otherwise. Langue comes back as at most 254 characters.
void loadSettings(Commun &commun, const QString &programFolder);

// Writes Langue (CodeLangue unchanged) then Cadrage ("Oui" or "Non"), keeping every other
// line of the file; each of the two writes replaces the file whole or leaves it as it was.
// Returns false, with *error set to the first failure's reason when given, when either
// cannot be written.
bool saveSettings(const Commun &commun, const QString &programFolder, QString *error = nullptr);
