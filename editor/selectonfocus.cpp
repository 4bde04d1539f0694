#include "editor/selectonfocus.h"

#include "editor/fieldselection.h"

#include <QFocusEvent>
#include <QLineEdit>

void SelectOnFocus::install(QLineEdit *field)
{
    if (field)
        field->installEventFilter(new SelectOnFocus(field));
}

void SelectOnFocus::Selection_Tout(QWidget *control)
{
    auto *field = qobject_cast<QLineEdit *>(control);
    if (!field)
        return;
    const FieldSelection selection = FieldSelection::of(field->text());
    if (field->text() != selection.text)
        field->setText(selection.text);
    field->setCursorPosition(selection.start);
    if (selection.length > 0)
        field->setSelection(selection.start, selection.length);
}

namespace {

// The reasons of a focus that leaves the field its window's focus field, and of the focus
// that then comes back to it.
bool lentOut(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

bool SelectOnFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool comesBack = m_focusLentOut && lentOut(reason);
        m_focusLentOut = false;
        if (comesBack)
            break;
        Selection_Tout(qobject_cast<QWidget *>(watched));
        m_focusedByClick = reason == Qt::MouseFocusReason;
        break;
    }
    case QEvent::MouseButtonRelease:
        // The press that gave the focus has moved the cursor and dropped the selection; a
        // selection dragged by that press is the user's own and stays.
        if (m_focusedByClick) {
            m_focusedByClick = false;
            auto *field = qobject_cast<QLineEdit *>(watched);
            if (field && !field->hasSelectedText())
                Selection_Tout(field);
        }
        break;
    case QEvent::FocusOut:
        m_focusedByClick = false;
        m_focusLentOut = lentOut(static_cast<QFocusEvent *>(event)->reason());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
