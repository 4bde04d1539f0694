#pragma once

#include <QApplication>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

// The tool's application object. It hands the user's actions to the windows one at a time:
// a command that lets pending events run (Application::letEventsRun) repaints its windows
// meanwhile, but what the user does then (keys, clicks, the wheel, a window's shortcuts,
// closing a window) waits, and reaches the windows once the action that started the
// command has been handled, in the order given. The command's own dialogs and messages,
// shown outside those runs, take their input as usual.
//
// An action is an event from the window system to a window (Qt sends them to the QWindow
// first) or a shortcut that it set off; events that Qt passes on from there to the
// window's widgets belong to the action.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Runs run, which lets pending events run inside a command, holding back the user's
    // actions as above. Without an Application (a test's own QApplication) run runs alone.
    static void letEventsRun(const std::function<void()> &run);
    // The same with Qt's own run of pending events.
    static void letEventsRun();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    struct HeldAction
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        // Where a click, move or wheel turn happened. Qt's events of one pointer share
        // their point, which each later event moves on: a copy keeps the right place only
        // in these.
        QPointF position;
        QPointF scenePosition;
        QPointF globalPosition;

        // The event as it came, its point put back in place.
        QEvent *restored();
    };

    static bool isAction(const QObject &receiver, const QEvent &event);
    // Whether the action's window is still shown: what was aimed at a window that has been
    // closed meanwhile is dropped, as the user could not have given it then.
    static bool windowShown(const QObject &receiver, const QEvent &event);
    bool deliver(QObject *receiver, QEvent *event);
    void hold(QObject *receiver, QEvent *event);
    // Hands the held actions to their windows in order, once no action is being handled.
    void giveBack();
    void giveBackLater();

    std::deque<HeldAction> m_held;
    int m_handling = 0;                  // actions being handled, nested in each other
    int m_eventsRunning = 0;             // letEventsRun calls running
    const QEvent *m_givenBack = nullptr; // the held action being handed on now
    bool m_givingBack = false;
    bool m_giveBackPosted = false;
};
