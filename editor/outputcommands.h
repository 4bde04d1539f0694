#pragma once

#include <QImage>
#include <QString>

class HlpGen;

// Generate and the main window's outputs: the help file, the card strip, the mini card and
// the HTML page. Each writer takes its file (fixed when the command starts) and writes the
// document as it stood then, with the card style or image mode its dialog chose; what the
// user does while it lets events run waits until it has ended (Application). An output that cannot
// be written is told in one message naming the file and why; the previous file stays and the
// previews are not refreshed. The previews and the HTML button, refreshed at the end, show the
// current document.
class OutputCommands
{
public:
    explicit OutputCommands(HlpGen &window) : m_window(window) {}

    // Click of Command1. With neither a current file nor a title nothing happens; without a
    // current file it becomes the program folder's file named after the trimmed title (each
    // "/" as "-") with ".hlp". The Save dialog offers the four kinds in its folder, proposing
    // its base name; a cancel (or a folder that is gone) forgets the current file and ends.
    // Otherwise the chosen file is current, the caption becomes phrase 1, " - " and NomBase,
    // and the output its extension names (HLP, BMP, CRD, HTM; another: none) is written.
    void Generate();

    // Asks for the file an output goes to: QuelFic (editor/quelfic.h) on the window's
    // dialog object. Returns the chosen path, empty when none was chosen.
    QString askForOutputFile(QString &Extens);

    // Each writer takes its file as a value: what it refers to may change while it waits.
    // Genere_Hlp at cible under the busy pointer.
    void writeHelpFile(QString cible);
    // The card style dialog, the strip drawn on bande and put on the clipboard, pending
    // events, the strip drawn saved at cible as a bitmap file, then the previews.
    void writeCardStrip(QString cible);
    // The same for the mini card on oncalc.
    void writeMiniCard(QString cible);
    // The image mode dialog, the strip drawn in the last chosen card style, the page
    // written at cible (its picture named after the current file as it was), then the
    // HTML button, also when only the picture could not be written.
    void writeHtmlPage(QString cible);

private:
    // Saves a drawn picture at cible; tells the user and returns false when it cannot.
    bool savePicture(const QImage &picture, const QString &cible);

    HlpGen &m_window;
};
