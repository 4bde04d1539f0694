/*
 * Wraps the platform's busy pointer, and flashes the border of the focused picture button as
 * feedback for a click.
 */
#include "editor/feedback.h"

#include "editor/picturebutton.h"
#include "platform/platform.h"

#include <QPointer>

void Sablier_On(Platform &platform)
{
    platform.setBusyPointer(true);
}

void Sablier_Off(Platform &platform)
{
    platform.setBusyPointer(false);
}

void Clignote(Platform &platform, QWidget &window)
{
    // QPointer turns null if the button is destroyed while processEvents runs, so every later use
    // checks it first.
    QPointer<PictureButton> button = qobject_cast<PictureButton *>(window.focusWidget());
    if (!button)
        return;
    button->setBorderStyle(1);
    platform.processEvents();
    if (button)
        button->repaint();
    platform.sleep(500);
    if (button)
        button->setBorderStyle(0);
    platform.processEvents();
    if (button)
        button->repaint();
    platform.sleep(200);
}
