#pragma once

#include <QString>

class HlpGen;

// The main window's load and unload: what the tool does when it starts and when it ends.
class StartUp
{
public:
    static constexpr const char16_t *VersionText = u"Version 2023.04.19";

    explicit StartUp(HlpGen &window) : m_window(window) {}

    // The load event, before the window first shows: places the window (top 1000 twips on
    // a screen taller than 9000 twips, else 0), shows the version, reads the settings,
    // loads the phrases, fills the entity table, then reads the file named by argument
    // (see commandLinePath) when there is one: the document is titled from the file name
    // and read by its kind, a help file of the same name beside it taking the place of any
    // other file; the caption then names the file. A file that cannot be read leaves the
    // title alone in the document. Nothing is reported.
    void run(const QString &argument);

    // The unload event: saves the settings. A settings file that cannot be written is told
    // in the one write failure message; the window closes all the same.
    void shutdown();

    // Reads the document at Fichier by Ext: "RPN" and "KVP" a listing's captions, "LST"
    // a numbered listing's, "HLP" the help file with the reflow button set from the read;
    // any other Ext reads nothing. Also used by Open.
    void readDocument();

private:
    HlpGen &m_window;
};
