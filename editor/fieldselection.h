#pragma once

#include <QString>

// What a title, caption or information field becomes when it gets the focus: its text
// without leading and trailing blanks (the space character only), selected whole.
struct FieldSelection
{
    QString text;   // the field's new text
    int start = 0;  // cursor position
    int length = 0; // selection length: the whole new text

    // The selection for a field that holds text. Never fails; a field of blanks only
    // becomes empty with nothing selected.
    static FieldSelection of(const QString &text);
};
