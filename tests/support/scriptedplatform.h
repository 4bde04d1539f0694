#pragma once

#include "platform/platform.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A platform whose dialogs are answered in advance and whose screen, folders and clipboard
// are plain values that a test sets and reads. Programs are run for real.
class ScriptedPlatform : public Platform
{
public:
    // --- what the test sets ---
    QString programFolderPath; // with a trailing "/"
    QString currentFolderPath; // setCurrentFolder fails for a folder that does not exist
    int screenHeight = 12000;  // twips

    // Answers for the next file dialogs, in order: a path, or std::nullopt for a cancel.
    // With no answer left a dialog is cancelled.
    std::deque<std::optional<QString>> fileDialogAnswers;
    // Handlers for the next dialogs shown by execDialog, in order; each acts on the dialog
    // (chooses an option, accepts it) and returns its result code. With none left a
    // dialog is rejected.
    std::deque<std::function<int(QDialog &)>> dialogHandlers;
    bool viewerSucceeds = true;
    // Called after each program run, with the program followed by its arguments.
    std::function<void(const QStringList &)> afterProgram;
    // What the next calls of processEvents run, one a call, in order: what the user does
    // while a command lets pending events run (keys and clicks given to the window's QWindow,
    // as the window system gives them, wait until the command has ended, see Application).
    // An empty action lets its call pass; with none left a call runs nothing. An action is
    // taken off before it runs, so the calls that a later command makes take the actions
    // after it.
    std::deque<std::function<void()>> duringEvents;

    // --- what the tool did ---
    std::vector<FileDialogKind> fileDialogKinds;
    std::vector<FileDialogSettings> fileDialogsShown; // the settings as each was shown
    std::vector<QString> foldersDuringDialogs;        // current folder while each was shown
    std::vector<bool> busyCalls;
    bool busy = false;
    int processEventsCalls = 0;
    std::vector<int> sleeps;
    QString clipboardText;
    QImage clipboardImage;
    int clipboardClears = 0;
    std::vector<QString> viewerOpened;
    std::vector<QStringList> programsRun;                   // program followed by its arguments
    std::vector<std::pair<QString, QString>> writeFailures; // file, reason
    std::vector<std::pair<QString, QString>> readFailures;  // file, reason

    QString programFolder() const override { return programFolderPath; }
    QString currentFolder() const override { return currentFolderPath; }
    bool setCurrentFolder(const QString &folder) override;
    int screenHeightTwips() const override { return screenHeight; }
    void setBusyPointer(bool on) override;
    void processEvents() override;
    void sleep(int ms) override { sleeps.push_back(ms); }
    void clearClipboard() override;
    void setClipboardText(const QString &text) override;
    void setClipboardImage(const QImage &image) override;
    bool runFileDialog(FileDialogKind kind, FileDialogSettings &dial) override;
    int execDialog(QDialog &dialog) override;
    bool openInViewer(const QString &path) override;
    Outcome runProgram(const QString &program, const QStringList &arguments,
                       int timeoutMs) override;
    void showReadFailure(const QString &file, const QString &reason) override;

protected:
    void presentWriteFailure(const QString &file, const QString &reason) override;
};
