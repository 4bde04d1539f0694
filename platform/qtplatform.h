#pragma once

#include "platform/platform.h"

class QWidget;

// The platform services on Qt: real dialogs, clipboard, screen and processes. When a dialog,
// message or file dialog closes, the window that was active before it is active again.
class QtPlatform : public Platform
{
public:
    // parent: the window that dialogs and messages are shown over (may be set later).
    explicit QtPlatform(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParentWindow(QWidget *parent) { m_parent = parent; }

    QString programFolder() const override;
    QString currentFolder() const override;
    bool setCurrentFolder(const QString &folder) override;
    int screenHeightTwips() const override;
    void setBusyPointer(bool busy) override;
    void processEvents() override;
    void sleep(int ms) override;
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

private:
    bool runQtFileDialog(FileDialogKind kind, FileDialogSettings &dial);
    // A warning over the parent window, titled with the tool's name.
    void showMessage(const QString &text);

    QWidget *m_parent = nullptr;
    bool m_busy = false;
};
