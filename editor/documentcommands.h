#pragma once

#include <QString>

class HlpGen;
struct Commun;
struct FileDialogSettings;

// New and Open of the main window, and the rule that keeps the base name on the title while
// the document has no file.
class DocumentCommands
{
public:
    // The Open dialog's filter list: all kinds, all programs, program listings, listings,
    // instruction files, help files, in that order.
    static const QString OpenFilter;
    static constexpr const char16_t *OpenTitle = u"Vemtra Files";
    static constexpr const char16_t *OpenDefaultExt = u"dsx";
    // Hide the read-only box, the folder of a typed name must exist, the file must exist.
    static constexpr int OpenFlags = 6148;

    explicit DocumentCommands(HlpGen &window) : m_window(window) {}

    // Gives dial the settings of the Open dialog: the filter list, ".dsx" for a typed name
    // without extension, currentFolder to start in, no proposed name, the title and the
    // flags. The selected filter entry is left as the previous use of dial left it.
    static void setOpenSettings(FileDialogSettings &dial, const QString &currentFolder);

    // While commun.Fichier is blank, NomBase becomes the title without its outer blanks;
    // otherwise nothing changes.
    static void followTitle(Commun &commun, const QString &title);

    // New: empties the title, the captions and the body, puts both rows back to five
    // captions, hides Undo, forgets the current file, captions the window with phrase 1
    // alone, hides the previews at the window's first height and gives the title the focus.
    void newDocument();

    // Open: asks for a file in the Open dialog (Dial). A chosen file becomes the current file;
    // the document is emptied, titled from its base name and read by its kind (any other
    // kind, a name under four characters among them, gives the title alone). Chosen or
    // cancelled, the caption then becomes phrase 1, " - " and NomBase, and the previews and
    // the HTML button are looked for again. A file that cannot be read leaves what was
    // filled and is told as StartUp::readDocument says.
    void open();

    // Change of the title, typed or made by a command.
    void titleChanged();

private:
    HlpGen &m_window;
};
