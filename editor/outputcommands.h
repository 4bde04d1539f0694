#pragma once

#include <QImage>
#include <QString>

class HlpGen;

// Generate and the outputs of the main window: the help text file, the card strip, the mini
// card and the HTML page, each written at Cible. When an output cannot be written the user
// is told in one message which file and why; the previous file there stays as it was and
// the command ends without refreshing the previews.
class OutputCommands
{
public:
    explicit OutputCommands(HlpGen &window) : m_window(window) {}

    // Click of Command1. Nothing happens with neither a current file nor a title. Without a
    // current file it becomes the program folder's file named after the trimmed title (each
    // "/" as "-") with ".hlp". The file context is derived from it and the Save dialog
    // offers the four kinds in the current file's folder, proposing its base name. A cancel
    // (or a folder that is gone) forgets the current file and ends. Otherwise the chosen file is
    // the current file, the window caption becomes phrase 1, " - " and NomBase, and the output
    // named by the chosen extension (HLP, BMP, CRD, HTM) is written there; another
    // extension writes nothing.
    void Generate();

    // QuelFic (editor/quelfic.h) on the window's dialog object.
    void QuelFic(QString &Extens);

    // Genere_Hlp at Cible under the busy pointer.
    void writeHelpFile();
    // The card style dialog, the strip drawn on bande and put on the clipboard, pending
    // events, the strip saved at Cible as a bitmap file, then the previews.
    void writeCardStrip();
    // The same for the mini card on oncalc.
    void writeMiniCard();
    // The image mode dialog, the strip drawn in the last chosen card style, the page
    // written at Cible, then the HTML button.
    void writeHtmlPage();

private:
    // Saves a drawn picture at Cible; tells the user and returns false when it cannot.
    bool savePicture(const QImage &picture);

    HlpGen &m_window;
};
