#pragma once

#include "document/commun.h"

#include <optional>

class Platform;

// Path of the current document's HTML page by the output-path rule (outputPath): Fichier
// less its last four characters followed by ".htm"; empty when Fichier has fewer than five
// characters.
QString htmlPagePath(const Commun &commun);

// Refresh of the HTML button. When Fichier has fewer than five characters returns
// std::nullopt: Cible and the button stay as they were. Otherwise Cible becomes the page
// path and the result tells whether the button shows: true when a page exists there,
// its name matched without regard to case (".HTM" is found as ".htm").
std::optional<bool> Voir_Htm(Commun &commun);

// Click of the HTML button, after its flash: when Fichier has five characters or more,
// Cible becomes the page path and an existing page is opened through
// platform.openInViewer, by its absolute path (as the name is on disk) even when Fichier
// is relative. Returns true when the viewer was asked and reported success;
// false when there is no page or the viewer failed (nothing is reported to the user).
bool openHtmlPage(Commun &commun, Platform &platform);
