#pragma once

#include <QString>

struct Commun;
struct FileDialogSettings;
class Platform;

// The Save dialog QuelFic, the one place that asks for an output path: Generate offers the
// four output kinds, an Alt shortcut without a current file offers its own kind.
namespace SaveDialog {

// Ask before replacing a file, hide the read-only box, the folder of a typed name must
// exist.
inline constexpr int Flags = 2054;

// The filter list for one output kind, compared exactly: "hlp", "crd", "bmp", "htm" or
// "infos". Any other kind gives the four outputs, help file first, and Extens becomes
// "hlp".
QString filter(QString &Extens);

} // namespace SaveDialog

// The Save dialog on the window's dialog object Dial. Makes Repertoire the current folder
// (the current folder first, when Repertoire is blank), shows the Save dialog there with
// the filter of Extens (see SaveDialog::filter, which may change Extens) and its first
// entry selected, ".Extens" added to a typed name without one, NomBase proposed and the
// flags 2054, and puts the previous current folder back on every way out; the dialog
// title is left as Dial holds it.
// On a choice, Fichier and Cible hold the chosen path, Repertoire its folder, Ext its last
// three characters in upper case and NomBase its file name less the length of Extens plus
// one. A cancel, a Repertoire that is no folder, or a chosen name shorter than that cut
// empty Fichier and leave Cible as it was (what was set before the failure stays). Callers
// test the trimmed Fichier afterwards. Shows no message.
void QuelFic(QString &Extens, Commun &commun, Platform &platform, FileDialogSettings &Dial);
