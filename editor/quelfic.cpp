/*
 * Runs the Save dialog that picks an output path and splits the choice into the document's folder,
 * base name and extension. SaveDialog::filter takes the filter text from the Kinds table. QuelFic
 * fills the dialog settings from it, runs the dialog in the document's folder and restores the
 * folder it found at entry on every return.
 */
#include "editor/quelfic.h"

#include "document/blanks.h"
#include "document/commun.h"
#include "document/filenames.h"
#include "platform/platform.h"

namespace {

struct SaveKind
{
    const char16_t *extens;
    const char16_t *filter;
};

// Each output kind with its filter text; the comparison with extens is exact, so case matters.
constexpr SaveKind Kinds[] = {
    {u"hlp", u"Help Vemtra (*.hlp)|*.hlp"},
    {u"crd", u"Vemtra mini Card (*.crd)|*.crd"},
    {u"bmp", u"Vemtra Card (*.bmp)|*.bmp"},
    {u"htm", u"Html Help (*.htm)|*.htm"},
    {u"infos", u"Doc informations (*.infos)|*.infos"},
};

constexpr const char16_t *AllOutputs = u"Help Vemtra (*.hlp)|*.hlp"
                                       u"|Vemtra Card (*.bmp)|*.bmp"
                                       u"|Vemtra mini Card (*.crd)|*.crd"
                                       u"|Html Help (*.htm)|*.htm";

constexpr qsizetype ExtWidth = 3;

// The last three characters in upper case, one for one, filled with blanks to three.
QString extensionOf(const QString &path)
{
    // A name of two characters such as "ab" gives "AB ", padded to three.
    QString ext = path.right(ExtWidth);
    for (QChar &c : ext)
        c = c.toUpper();
    return ext.leftJustified(ExtWidth, QLatin1Char(' '));
}

} // namespace

namespace SaveDialog {

QString filter(QString &Extens)
{
    for (const SaveKind &kind : Kinds) {
        if (Extens == QStringView(kind.extens))
            return QString::fromUtf16(kind.filter);
    }
    // An unmatched kind falls back to hlp, so the default extension matches the first filter
    // offered.
    Extens = QStringLiteral("hlp");
    return QString::fromUtf16(AllOutputs);
}

} // namespace SaveDialog

QString QuelFic(QString &Extens, Commun &commun, Platform &platform, FileDialogSettings &Dial)
{
    const QString noted = platform.currentFolder();
    // Every return goes through end: it restores the folder found at entry and empties Fichier
    // unless a name was kept.
    const auto end = [&](bool chosen) {
        if (!chosen)
            commun.Fichier.clear();
        platform.setCurrentFolder(noted);
        return commun.Fichier;
    };

    if (Blanks::isBlank(commun.Repertoire))
        commun.Repertoire = noted;
    if (!platform.setCurrentFolder(commun.Repertoire))
        return end(false);

    Dial.filter = SaveDialog::filter(Extens);
    Dial.filterIndex = 1;
    Dial.defaultExt = Extens;
    Dial.initialFolder = platform.currentFolder();
    Dial.fileName = commun.NomBase;
    Dial.flags = SaveDialog::Flags;
    if (!platform.runFileDialog(FileDialogKind::Save, Dial))
        return end(false);

    const QString chosen = Dial.fileName;
    commun.Fichier = chosen;
    commun.Repertoire = Rep_Fic(chosen);
    commun.NomBase = chosen.mid(commun.Repertoire.size());
    commun.Ext = extensionOf(chosen);
    // Strips the dot and extension: with "hlp", 4 characters, "notes.hlp" becomes "notes".
    const qsizetype cut = Extens.size() + 1;
    // A name too short to strip empties Fichier, but the folder, base name and Ext set above stay.
    if (commun.NomBase.size() < cut)
        return end(false);
    commun.NomBase.chop(cut);
    return end(true);
}
