#pragma once

#include "files/outcome.h"
#include "files/pathcase.h"

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QImage;

// Settings of the one common file dialog object. A setting that one use does not make keeps
// the value of the previous use, so the same object serves Open and Save.
struct FileDialogSettings
{
    // Flags, as the published option bits of the platform's common file dialogs.
    static constexpr int OverwritePrompt = 2;
    static constexpr int HideReadOnly = 4;
    static constexpr int PathMustExist = 2048;
    static constexpr int FileMustExist = 4096;

    QString filter;        // "description|pattern|description|pattern..."
    int filterIndex = 1;   // selected entry, from 1; set again by the user's choice
    QString defaultExt;    // added to a typed name without an extension, without its dot
    QString initialFolder; // folder the dialog starts in; empty: the current folder
    QString fileName;      // proposed name in, chosen path out
    QString dialogTitle;
    int flags = 0;
};

enum class FileDialogKind
{
    Open,
    Save
};

// The window-system and desktop services that the tool takes from its platform. The tool
// uses QtPlatform; tests use a scripted implementation that answers dialogs in advance.
class Platform
{
public:
    virtual ~Platform() = default;

    // Folder of the running executable, with a trailing "/".
    virtual QString programFolder() const = 0;
    virtual QString currentFolder() const = 0;
    // Returns false when the folder is missing.
    virtual bool setCurrentFolder(const QString &folder) = 0;

    // Height of the screen in twips (15 twips a pixel).
    virtual int screenHeightTwips() const = 0;

    // Busy mouse pointer on or off; calls do not nest, the last one decides.
    virtual void setBusyPointer(bool busy) = 0;
    // Lets pending window events run.
    virtual void processEvents() = 0;
    // Blocks for ms milliseconds while the window keeps painting.
    virtual void sleep(int ms) = 0;

    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString &text) = 0;
    virtual void setClipboardImage(const QImage &image) = 0;

    // Shows the modal Open or Save dialog with the settings in dial. Returns false on cancel
    // or failure; otherwise dial.fileName holds the chosen path and dial.filterIndex the
    // chosen entry.
    virtual bool runFileDialog(FileDialogKind kind, FileDialogSettings &dial) = 0;

    // Shows one of the tool's own modal dialogs and returns its result code.
    virtual int execDialog(QDialog &dialog) = 0;

    // Opens a file in the program the desktop associates with it. Returns false on failure.
    virtual bool openInViewer(const QString &path) = 0;

    // Runs a program with an argument list, without a window, and waits at most timeoutMs
    // for it to end; a program still running then is killed. Done when it ended normally
    // with exit code 0; otherwise fails with what went wrong, in words that follow the
    // program's name.
    virtual Outcome runProgram(const QString &program, const QStringList &arguments,
                               int timeoutMs) = 0;

    // Tells the user, in one message, which file could not be read and why.
    virtual void showReadFailure(const QString &file, const QString &reason) = 0;

    // Tells the user, in one message, which file could not be written and why. The file is
    // named as it stands on disk: an existing file whose name differs in letter case, the
    // file that was kept, under its own name.
    void showWriteFailure(const QString &file, const QString &reason)
    {
        presentWriteFailure(PathCase::resolve(file), reason);
    }

protected:
    // Shows the message of showWriteFailure for the file's name on disk.
    virtual void presentWriteFailure(const QString &file, const QString &reason) = 0;
};
