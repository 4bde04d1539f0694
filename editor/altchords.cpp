/*
 * Swallows key presses that carry a character typed with Alt, or Alt and Shift, when they reach a
 * widget in the guarded window or in a window over it. install puts one filter on the whole
 * application, parented to the window so that it is deleted with the window. For each key press,
 * eventFilter first asks isAltChord and then guards, and it eats the event only when both hold.
 */
#include "editor/altchords.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

AltChords::AltChords(QWidget &window) : QObject(&window), m_window(window) {}

void AltChords::install(QWidget &window)
{
    QCoreApplication::instance()->installEventFilter(new AltChords(window));
}

bool AltChords::isAltChord(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) ||
        (modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

bool AltChords::guards(const QWidget &widget) const
{
    // Climbs from the widget's window to each parent's window, so a dialog parented to the main
    // window counts as lying over it; a top-level window with no parent ends the walk with false.
    for (const QWidget *window = widget.window(); window;) {
        if (window == &m_window)
            return true;
        const QWidget *owner = window->parentWidget();
        window = owner ? owner->window() : nullptr;
    }
    return false;
}

bool AltChords::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        isAltChord(*static_cast<QKeyEvent *>(event)) && guards(*static_cast<QWidget *>(watched)))
        return true;
    return QObject::eventFilter(watched, event);
}
