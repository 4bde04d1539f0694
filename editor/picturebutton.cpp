/*
 * Turns a QLabel into a picture button: a left press followed by a left release inside the widget
 * emits clicked. A double click emits nothing more.
 */
#include "editor/picturebutton.h"

#include <QMouseEvent>

PictureButton::PictureButton(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignCenter);
    setBorderStyle(0);
}

void PictureButton::setBorderStyle(int style)
{
    // Any style other than 1 is stored and drawn as 0, without a frame.
    m_borderStyle = style == 1 ? 1 : 0;
    setFrameStyle(m_borderStyle == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt would pass the second press on as a press, and its release as a second click.
    m_pressed = false;
    // Accepting the event stops it from reaching the parent widget.
    event->accept();
}
