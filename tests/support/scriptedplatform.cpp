/*
 * Each call the tool makes is recorded in the public vectors and counters, and dialogs, file
 * dialogs and event-loop turns are answered from queues the test fills beforehand, taking the
 * front entry each time. Programs run for real through runProgramAndWait, and afterProgram then
 * sees the recorded command line. The clipboard holds either text or an image, since setting one
 * clears the other.
 */
#include "scriptedplatform.h"

#include "platform/application.h"
#include "platform/programrunner.h"

#include <QDialog>
#include <QDir>

bool ScriptedPlatform::setCurrentFolder(const QString &folder)
{
    // A missing folder leaves currentFolderPath unchanged.
    if (!QDir(folder).exists())
        return false;
    currentFolderPath = folder;
    return true;
}

void ScriptedPlatform::setBusyPointer(bool on)
{
    busyCalls.push_back(on);
    busy = on;
}

void ScriptedPlatform::processEvents()
{
    ++processEventsCalls;
    if (duringEvents.empty())
        return;
    // Popping before the call means any processEvents reached from inside the action takes the
    // next queued entry, not this one again.
    const std::function<void()> action = std::move(duringEvents.front());
    duringEvents.pop_front();
    if (action)
        Application::letEventsRun(action);
}

void ScriptedPlatform::clearClipboard()
{
    ++clipboardClears;
    clipboardText.clear();
    clipboardImage = QImage();
}

void ScriptedPlatform::setClipboardText(const QString &text)
{
    clipboardText = text;
    clipboardImage = QImage();
}

void ScriptedPlatform::setClipboardImage(const QImage &image)
{
    clipboardImage = image;
    clipboardText.clear();
}

bool ScriptedPlatform::runFileDialog(FileDialogKind kind, FileDialogSettings &dial)
{
    fileDialogKinds.push_back(kind);
    fileDialogsShown.push_back(dial);
    // Recorded before any answer is checked, so a cancelled dialog still shows in all three lists.
    foldersDuringDialogs.push_back(currentFolderPath);
    if (fileDialogAnswers.empty())
        return false;
    const std::optional<QString> answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
    // A std::nullopt answer cancels and leaves dial.fileName as it was.
    if (!answer)
        return false;
    dial.fileName = *answer;
    return true;
}

int ScriptedPlatform::execDialog(QDialog &dialog)
{
    if (dialogHandlers.empty())
        return QDialog::Rejected;
    auto handler = std::move(dialogHandlers.front());
    dialogHandlers.pop_front();
    return handler(dialog);
}

bool ScriptedPlatform::openInViewer(const QString &path)
{
    viewerOpened.push_back(path);
    return viewerSucceeds;
}

Outcome ScriptedPlatform::runProgram(const QString &program, const QStringList &arguments,
                                     int timeoutMs)
{
    programsRun.push_back(QStringList{program} + arguments);
    Outcome finished = runProgramAndWait(program, arguments, timeoutMs);
    if (afterProgram)
        afterProgram(programsRun.back());
    return finished;
}

void ScriptedPlatform::presentWriteFailure(const QString &file, const QString &reason)
{
    writeFailures.emplace_back(file, reason);
}

void ScriptedPlatform::showReadFailure(const QString &file, const QString &reason)
{
    readFailures.emplace_back(file, reason);
}
