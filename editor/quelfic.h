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

// The Save dialog on Dial (title left as it is) in Repertoire (set to the current folder when
// blank), which is the current folder until it ends, with SaveDialog::filter(Extens) (which
// may change Extens) at its first entry, Extens as default extension, NomBase proposed and
// SaveDialog::Flags. A choice sets Fichier to it, Repertoire to its folder, Ext to its last
// three characters in upper case, NomBase to its file name less its last Extens.size() + 1
// characters, and is returned: the file the output goes to. A cancel, a Repertoire that is
// no folder or a shorter name empties Fichier, leaving what was set before, and returns an
// empty path (callers test the result trimmed). No message.
QString QuelFic(QString &Extens, Commun &commun, Platform &platform, FileDialogSettings &Dial);
