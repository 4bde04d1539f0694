#pragma once

#include <QImage>
#include <QString>

class HlpGen;

// Generate and the outputs of the main window: the help text file, the card strip, the mini
// card and the HTML page. Each writer takes the file it writes (Cible when the command
// starts) as a value and writes from the document as it stood then, with the card style and
// image mode its own dialog chose: a command that runs while it lets pending events run
// does its own work in full and cannot move that file or change what goes into it. When an
// output cannot be written the user is told in one message which file and why; the
// previous file there stays as it was and the command ends without refreshing the
// previews. The previews and the HTML button, refreshed at the end, show the current
// document.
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

    // Genere_Hlp at cible under the busy pointer.
    void writeHelpFile(const QString &cible);
    // The card style dialog, the strip drawn on bande and put on the clipboard, pending
    // events, the strip drawn saved at cible as a bitmap file, then the previews.
    void writeCardStrip(const QString &cible);
    // The same for the mini card on oncalc.
    void writeMiniCard(const QString &cible);
    // The image mode dialog, the strip drawn in the last chosen card style, the page
    // written at cible (its picture named after the current file as it was), then the
    // HTML button.
    void writeHtmlPage(const QString &cible);

private:
    // Saves a drawn picture at cible; tells the user and returns false when it cannot.
    bool savePicture(const QImage &picture, const QString &cible);

    HlpGen &m_window;
};
