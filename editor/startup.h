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

    // The load event, before the window first shows: places the window (top 1000 twips on a
    // screen taller than 9000 twips, else 0), shows the version, reads the settings and the
    // phrases, fills the entity table, then reads the file that argument names, if any
    // (commandLinePath): titled from its name, read by its kind (a help file of the same name
    // beside another file is read instead, readable or not), named in the caption (NomBase).
    // One that cannot be read leaves the title alone, with no current file (readDocument).
    void run(const QString &argument);

    // The load event on the command line's words (argv[0] is the program). Words that do not
    // survive the conversion to a file name and back (see unusableCommandLine) are refused:
    // the start runs without a file, then one message names them as well as it can.
    void run(int argc, const char *const argv[]);

    // The unload event: saves the settings. A settings file that cannot be written is told
    // in the one write failure message; the window closes all the same.
    void shutdown();

    // Reads the document at Fichier by Ext: "RPN" and "KVP" a listing's captions, "LST" a
    // numbered listing's, "HLP" the help file with the reflow button set from the read;
    // another Ext reads nothing. Also used by Open. A file there that cannot be read (a pipe,
    // a device, too large, no permission) is told in one read failure message with the
    // reason; what was filled stays and Fichier is emptied (NomBase keeps the file's base
    // name until the title changes). A missing file, or a folder in its place, is passed
    // over and stays current.
    void readDocument();

private:
    HlpGen &m_window;
};
