#include "platform/qtplatform.h"

#include "files/filepresence.h"
#include "files/pathcase.h"
#include "platform/application.h"
#include "platform/programrunner.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QUrl>

namespace {

// "Help (*.hlp;*.kvp)|*.hlp;*.kvp|..." as Qt name filters "Help (*.hlp *.kvp)".
QStringList nameFilters(const QString &filter)
{
    QStringList result;
    const QStringList pieces = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        QString description = pieces[i].trimmed();
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        const QStringList patterns = pieces[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        result << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

// The extension that a Qt name filter "Card (*.bmp)" gives to a name typed without one: the
// extension of its one plain pattern; fallback for a filter of several patterns or wildcards.
QString extensionOf(const QString &nameFilter, const QString &fallback)
{
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return fallback;
    const QStringList patterns =
        nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (patterns.size() != 1 || !patterns[0].startsWith(QStringLiteral("*.")))
        return fallback;
    const QString extension = patterns[0].mid(2);
    if (extension.isEmpty() || extension.contains(QLatin1Char('*')) ||
        extension.contains(QLatin1Char('?')) || extension.contains(QLatin1Char('.')))
        return fallback;
    return extension;
}

// Runs show(), which shows a modal dialog, message or chooser, and then makes the window
// that was active before it (else parent's window) active again. A window manager does that
// when a dialog closes; without one the X server gives the keyboard focus to the root window
// and Qt is left without an active window: keys still reach the window's focus field, but
// its window-wide shortcuts (the Alt keys) do nothing until the user clicks in it. The field
// gets the focus back as after any other window, its cursor and selection as they were.
template <typename Show>
auto givingTheKeyboardBack(QWidget *parent, Show show)
{
    QPointer<QWidget> before = QApplication::activeWindow();
    if (!before && parent)
        before = parent->window();
    const auto result = show();
    if (before && before->isVisible() && QApplication::activeWindow() != before)
        before->activateWindow();
    return result;
}

} // namespace

QString QtPlatform::programFolder() const
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString QtPlatform::currentFolder() const
{
    return QDir::currentPath();
}

bool QtPlatform::setCurrentFolder(const QString &folder)
{
    return QDir::setCurrent(folder);
}

int QtPlatform::screenHeightTwips() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() * TwipsPerPixel : 0;
}

void QtPlatform::setBusyPointer(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::processEvents()
{
    Application::letEventsRun();
}

void QtPlatform::sleep(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPlatform::clearClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

void QtPlatform::setClipboardText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void QtPlatform::setClipboardImage(const QImage &image)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}

bool QtPlatform::runFileDialog(FileDialogKind kind, FileDialogSettings &dial)
{
    return givingTheKeyboardBack(m_parent, [&] { return runQtFileDialog(kind, dial); });
}

bool QtPlatform::runQtFileDialog(FileDialogKind kind, FileDialogSettings &dial)
{
    QFileDialog dialog(m_parent, dial.dialogTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!save && (dial.flags & FileDialogSettings::FileMustExist))
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    if (!(dial.flags & FileDialogSettings::OverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(dial.defaultExt);
    dialog.setDirectory(dial.initialFolder.isEmpty() ? QDir::currentPath() : dial.initialFolder);
    const QStringList filters = nameFilters(dial.filter);
    dialog.setNameFilters(filters);
    if (dial.filterIndex >= 1 && dial.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[dial.filterIndex - 1]);
    if (!dial.fileName.isEmpty())
        dialog.selectFile(dial.fileName);
    // A kind that the user picks in the list gives its extension to a name typed without
    // one, as the desktop's own dialogs do; the default extension stands until then.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &dial](const QString &nameFilter) {
                         dialog.setDefaultSuffix(extensionOf(nameFilter, dial.defaultExt));
                     });

    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().constFirst();
        // Our own messages are titled as Qt's own replace question: with the dialog's title,
        // which is the platform's default title when the dialog has none of its own.
        const QString messageTitle = dialog.windowTitle();
        // Qt's own dialog takes a typed name in a folder that does not exist.
        if ((dial.flags & FileDialogSettings::PathMustExist) &&
            fileKindAt(QFile::encodeName(QFileInfo(chosen).absolutePath())) != FileKind::Folder) {
            givingTheKeyboardBack(&dialog, [&] {
                return QMessageBox::warning(
                    &dialog, messageTitle,
                    QStringLiteral("The folder %1 does not exist.")
                        .arg(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath())));
            });
            continue;
        }
        // Qt's own question, asked only for this exact name, does not see a file whose name
        // differs only in case.
        if (save && (dial.flags & FileDialogSettings::OverwritePrompt) &&
            fileKindAt(QFile::encodeName(chosen)) == FileKind::Nothing &&
            PathCase::resolve(chosen) != chosen) {
            const auto answer = givingTheKeyboardBack(&dialog, [&] {
                return QMessageBox::question(
                    &dialog, messageTitle,
                    QStringLiteral("%1 already exists.\nDo you want to replace it?")
                        .arg(QFileInfo(PathCase::resolve(chosen)).fileName()));
            });
            if (answer != QMessageBox::Yes)
                continue;
        }
        dial.fileName = QDir::toNativeSeparators(chosen);
        const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
        if (index >= 0)
            dial.filterIndex = static_cast<int>(index) + 1;
        return true;
    }
}

int QtPlatform::execDialog(QDialog &dialog)
{
    return givingTheKeyboardBack(m_parent, [&dialog] { return dialog.exec(); });
}

bool QtPlatform::openInViewer(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

Outcome QtPlatform::runProgram(const QString &program, const QStringList &arguments, int timeoutMs)
{
    return runProgramAndWait(program, arguments, timeoutMs);
}

void QtPlatform::presentWriteFailure(const QString &file, const QString &reason)
{
    showMessage(QStringLiteral("The file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(file), reason));
}

void QtPlatform::showReadFailure(const QString &file, const QString &reason)
{
    showMessage(QStringLiteral("The file %1 could not be read: %2.")
                    .arg(QDir::toNativeSeparators(file), reason));
}

void QtPlatform::showMessage(const QString &text)
{
    givingTheKeyboardBack(m_parent, [this, &text] {
        return QMessageBox::warning(m_parent, QStringLiteral("HlpGen"), text);
    });
}
