// The user's actions, given while a command lets events run, reach the window after the
// command, in the order given; the command's own dialogs take theirs meanwhile.
#include "platform/application.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A window with a field and an Alt+H shortcut whose command logs what the field holds
// when it begins and when it ends; the first run of the command runs during, while it
// lets events run, and then shows a dialog, as a command's message.
class Command
{
public:
    Command()
    {
        field = new QLineEdit(&window);
        auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_H), &window);
        QObject::connect(shortcut, &QShortcut::activated, [this] { run(); });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    QWindow *handle() const { return window.windowHandle(); }

    QWidget window;
    QLineEdit *field = nullptr;
    QStringList log;
    std::function<void()> during;
    int dialogResult = -1;

private:
    void run()
    {
        log << QStringLiteral("begins on '%1'").arg(field->text());
        if (during) {
            const auto actions = std::exchange(during, nullptr);
            Application::letEventsRun(actions);
            // The dialog is answered by a key to its own window; a second timer ends it
            // should that key be held back.
            QDialog dialog(&window);
            QTimer::singleShot(
                0, &dialog, [&dialog] { QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape); });
            QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(2); });
            dialogResult = dialog.exec();
        }
        log << QStringLiteral("ends on '%1'").arg(field->text());
    }
};

} // namespace

TEST(Application, ActionsGivenWhileACommandLetsEventsRunFollowItInOrder)
{
    Command command;
    command.during = [&command] {
        QTest::keyClick(command.handle(), 'z');
        QTest::keyClick(command.handle(), Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(command.handle(), 'y');
    };
    QTest::keyClick(command.handle(), Qt::Key_H, Qt::AltModifier);

    EXPECT_EQ(command.dialogResult, QDialog::Rejected) << "the dialog's own key was held back";
    EXPECT_EQ(command.log,
              QStringList({"begins on ''", "ends on ''", "begins on 'z'", "ends on 'z'"}));
    EXPECT_EQ(command.field->text(), QStringLiteral("zy"));
}

TEST(Application, WindowClosedWhileACommandLetsEventsRunClosesAfterItAndTakesNoMore)
{
    Command command;
    command.during = [&command] {
        QTest::keyClick(command.handle(), 'z');
        command.handle()->close();
        // Given to a window that is closed by then: dropped.
        QTest::keyClick(command.handle(), Qt::Key_H, Qt::AltModifier);
    };
    QTest::keyClick(command.handle(), Qt::Key_H, Qt::AltModifier);

    EXPECT_EQ(command.log, QStringList({"begins on ''", "ends on ''"}));
    EXPECT_EQ(command.field->text(), QStringLiteral("z"));
    EXPECT_FALSE(command.window.isVisible());
}

TEST(Application, MenuKeyPressedWhileACommandLetsEventsRunOpensTheMenuAfterTheKeysBeforeIt)
{
    Command command;
    bool menuDuring = true;
    Application::letEventsRun([&command, &menuDuring] {
        QTest::keyClick(command.handle(), 'z');
        // The window system sends the menu key to the window as a context menu event.
        const QPoint at = command.field->geometry().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, command.window.mapToGlobal(at));
        QSpontaneKeyEvent::setSpontaneous(&menuKey);
        QCoreApplication::instance()->notify(command.handle(), &menuKey); // as QTest does
        menuDuring = QApplication::activePopupWidget() != nullptr;
    });

    EXPECT_FALSE(menuDuring);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    EXPECT_EQ(command.field->text(), QStringLiteral("z")) << "the key went to the menu";
    QApplication::activePopupWidget()->close();
}
