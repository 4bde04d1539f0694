#include "platform/application.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Counts a run of letEventsRun for as long as it lasts, however it ends.
class Counting
{
public:
    explicit Counting(int &count) : m_count(count) { ++m_count; }
    ~Counting() { --m_count; }
    Counting(const Counting &) = delete;
    Counting &operator=(const Counting &) = delete;

private:
    int &m_count;
};

// The widget that a shortcut belongs to, when it belongs to one.
const QWidget *shortcutOwner(const QObject &shortcut)
{
    return qobject_cast<const QWidget *>(shortcut.parent());
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

Application::~Application() = default;

void Application::letEventsRun(const std::function<void()> &run)
{
    auto *app = qobject_cast<Application *>(QCoreApplication::instance());
    if (!app) {
        run();
        return;
    }
    {
        const Counting running(app->m_eventsRunning);
        run();
    }
    // What a command held back goes on once the action that started it has been handled;
    // a command that no action started (called directly, as a test does) hands it on from
    // the event loop.
    if (app->m_eventsRunning == 0 && app->m_handling == 0 && !app->m_held.empty())
        app->giveBackLater();
}

void Application::letEventsRun()
{
    letEventsRun([] { QCoreApplication::processEvents(); });
}

bool Application::isAction(const QObject &receiver, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::Shortcut:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu: // the keyboard's menu key; a right click comes as a mouse event
    case QEvent::Close:
        return receiver.isWindowType() && event.spontaneous();
    default:
        return false;
    }
}

bool Application::windowShown(const QObject &receiver, const QEvent &event)
{
    if (event.type() == QEvent::Shortcut) {
        const QWidget *owner = shortcutOwner(receiver);
        return !owner || owner->window()->isVisible();
    }
    return static_cast<const QWindow &>(receiver).isVisible();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (!receiver || !event || !isAction(*receiver, *event))
        return QApplication::notify(receiver, event);
    // Held back while a command lets events run, and behind the actions already held while
    // no action is being handled. Within an action, its dialogs and messages take theirs.
    const bool behindOthers = m_handling == 0 && !m_held.empty();
    if (event != m_givenBack && (m_eventsRunning > 0 || behindOthers)) {
        hold(receiver, event);
        return true;
    }
    return deliver(receiver, event);
}

bool Application::deliver(QObject *receiver, QEvent *event)
{
    bool handled = false;
    {
        const Counting handling(m_handling);
        handled = QApplication::notify(receiver, event);
    }
    if (m_handling == 0)
        giveBack();
    return handled;
}

QEvent *Application::HeldAction::restored()
{
    // A new event of the same kind made now gives its own point, in the right place.
    if (auto *mouse = dynamic_cast<QMouseEvent *>(event.get())) {
        const QMouseEvent now(mouse->type(), position, scenePosition, globalPosition,
                              mouse->button(), mouse->buttons(), mouse->modifiers(),
                              mouse->pointingDevice());
        mouse->point(0) = now.points().constFirst();
    } else if (auto *wheel = dynamic_cast<QWheelEvent *>(event.get())) {
        const QWheelEvent now(position, globalPosition, wheel->pixelDelta(), wheel->angleDelta(),
                              wheel->buttons(), wheel->modifiers(), wheel->phase(),
                              wheel->inverted(), Qt::MouseEventNotSynthesized,
                              wheel->pointingDevice());
        wheel->point(0) = now.points().constFirst();
    }
    return event.get();
}

void Application::hold(QObject *receiver, QEvent *event)
{
    HeldAction held{receiver, std::unique_ptr<QEvent>(event->clone()), {}, {}, {}};
    if (auto *pointer = dynamic_cast<QSinglePointEvent *>(event)) {
        held.position = pointer->position();
        held.scenePosition = pointer->scenePosition();
        held.globalPosition = pointer->globalPosition();
    }
    m_held.push_back(std::move(held));
    // A close held back has not happened yet: the window stays open until it is handed on.
    event->setAccepted(event->type() != QEvent::Close);
}

void Application::giveBack()
{
    if (m_givingBack || m_handling > 0 || m_eventsRunning > 0)
        return;
    m_givingBack = true;
    while (!m_held.empty()) {
        HeldAction next = std::move(m_held.front());
        m_held.pop_front();
        if (!next.receiver || !windowShown(*next.receiver, *next.event))
            continue;
        // Delivered as it came, a spontaneous event (the copy keeps that mark): a click
        // gives the focus to the field it lands on, as the user's own click does.
        m_givenBack = next.restored();
        notify(next.receiver, next.event.get());
        m_givenBack = nullptr;
    }
    m_givingBack = false;
}

void Application::giveBackLater()
{
    if (m_giveBackPosted)
        return;
    m_giveBackPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_giveBackPosted = false;
            giveBack();
        },
        Qt::QueuedConnection);
}
