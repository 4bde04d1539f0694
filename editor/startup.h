#pragma once

#include <QString>

class HlpGen;

// The main window's load and unload: what the tool does when it starts and when it ends.
class StartUp
{
public:
    static constexpr const char16_t *VersionText = u"Version 2023.04.19";
    // Why a command line whose bytes name no usable file is refused.
    static constexpr const char16_t *UnusableNameReason =
        u"its name is not valid in the system's encoding (UTF-8)";

    explicit StartUp(HlpGen &window) : m_window(window) {}

    // The load event, before the window first shows: places the window (top 1000 twips on
    // a screen taller than 9000 twips, else 0), shows the version, reads the settings,
    // loads the phrases, fills the entity table, then reads the file named by argument
    // (see commandLinePath) when there is one: the document is titled from the file name
    // and read by its kind, a help file of the same name beside it taking the place of any
    // other file, also one that cannot be read; the caption then names the file (NomBase).
    // A file that cannot be read leaves the title alone in the document, without a current
    // file, and is told as readDocument says.
    void run(const QString &argument);

    // The load event on the command line's words (argv[0] is the program). Words that do not
    // survive the conversion to a file name and back (see unusableCommandLine) are refused:
    // the start runs without a file, then one message names them as well as it can.
    void run(int argc, const char *const argv[]);

    // The unload event: saves the settings. A settings file that cannot be written is told
    // in the one write failure message; the window closes all the same.
    void shutdown();

    // Reads the document at Fichier by Ext: "RPN" and "KVP" a listing's captions, "LST"
    // a numbered listing's, "HLP" the help file with the reflow button set from the read;
    // any other Ext reads nothing. Also used by Open. A file that is there but cannot be
    // read (a named pipe, a device, too large, no permission) is told in the one read
    // failure message, naming the file and the reason; what was filled stays, and the
    // document then has no current file (NomBase follows the trimmed title), so that the
    // next output asks for its path. A missing file, or a folder in its place, is passed
    // over in silence and stays the current file.
    void readDocument();

private:
    HlpGen &m_window;
};
