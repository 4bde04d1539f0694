#pragma once

#include <QString>

#include <optional>

class Platform;

// Path of the HTML page of the document file fichier by the output-path rule (outputPath):
// fichier less its last four characters followed by ".htm"; empty when fichier has fewer
// than five characters.
QString htmlPagePath(const QString &fichier);

// Whether the HTML button shows for the document file fichier: std::nullopt when fichier
// has fewer than five characters (the button stays as it is); otherwise true when a page
// exists at its page path, its name matched without regard to case (".HTM" is found as
// ".htm").
std::optional<bool> htmlButtonShows(const QString &fichier);

// Click of the HTML button, after its flash: when fichier has five characters or more and
// its page exists, the page is opened through platform.openInViewer, by its absolute path
// (as the name is on disk) even when fichier is relative. Returns true when the viewer was
// asked and reported success; false when there is no page or the viewer failed (nothing is
// reported to the user).
bool openHtmlPage(const QString &fichier, Platform &platform);
