#pragma once

#include "files/outcome.h"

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
// Fails with the first failure's reason when either cannot be written.
Outcome saveSettings(const Commun &commun, const QString &programFolder);
