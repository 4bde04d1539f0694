#include "editor/selectonfocus.h"

#include "editor/fieldselection.h"

#include <QEvent>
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
    if (event->type() == QEvent::FocusIn)
        Selection_Tout(qobject_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}
