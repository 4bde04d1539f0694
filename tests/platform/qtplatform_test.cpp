#include "platform/qtplatform.h"

#include "tempfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Types name into the Save dialog and confirms it, answers No to the replace question that
// follows and then cancels the dialog. Returns the question's title, or "(none)" when no
// question came.
QString replaceQuestionTitle(const QString &dialogTitle, const QString &folder, const QString &name)
{
    QtPlatform platform;
    FileDialogSettings dial;
    dial.dialogTitle = dialogTitle;
    dial.initialFolder = folder;
    dial.flags = FileDialogSettings::OverwritePrompt;

    QString title = QStringLiteral("(none)");
    bool typed = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            title = question->windowTitle();
            question->button(QMessageBox::No)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (typed) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            typed = true;
        }
    });
    driver.start();
    EXPECT_FALSE(platform.runFileDialog(FileDialogKind::Save, dial));
    return title;
}

} // namespace

TEST(QtPlatform, ReplaceQuestionForANameInAnotherCaseIsTitledLikeQtsOwn)
{
    TempFolder dir;
    dir.write(QStringLiteral("prime.bmp"), "x");
    // With no title of its own the Save dialog shows the platform's default title.
    for (const QString &dialogTitle : {QString(), QStringLiteral("Vemtra Files")}) {
        const QString qts =
            replaceQuestionTitle(dialogTitle, dir.folder(), QStringLiteral("prime.bmp"));
        const QString ours =
            replaceQuestionTitle(dialogTitle, dir.folder(), QStringLiteral("PRIME.bmp"));
        EXPECT_EQ(ours, qts) << dialogTitle.toStdString();
        EXPECT_NE(ours, QStringLiteral("(none)"));
        EXPECT_FALSE(ours.isEmpty());
    }
}
