#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

// Select-on-focus of the title, caption and information fields: a field that gets the
// focus loses its leading and trailing blanks and has its whole text selected. A field that
// only has the focus back, after a popup, a dialog or another window was active, did not
// get it: its text, cursor and selection stay as they were.
class SelectOnFocus : public QObject
{
    Q_OBJECT

public:
    // Makes field select its text whenever it gets the focus. The filter is a child of the
    // field and goes with it.
    static void install(QLineEdit *field);

    // Selection_Tout: when control is a text field, writes its text back without leading
    // and trailing blanks (space characters only), puts the cursor at 0 and selects the
    // whole text. Any other control, or none, is passed over; nothing is reported.
    static void Selection_Tout(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // Set by a focus that came with a mouse press: that press then puts the cursor where it
    // landed, and its release selects the whole text again.
    bool m_focusedByClick = false;
    // Set when the field lost the focus only because its window did (a dialog or another
    // window became active) or a popup opened: it stays its window's focus field, and the
    // focus that comes back is not a new one.
    bool m_focusLentOut = false;
};
