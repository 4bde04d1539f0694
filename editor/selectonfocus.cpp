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

bool SelectOnFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        Selection_Tout(qobject_cast<QWidget *>(watched));
        m_focusedByClick = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        break;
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
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
