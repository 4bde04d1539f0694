#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Alt chords are the tool's commands: a key pressed with Alt (with or without Shift) that
// is no shortcut types nothing into the fields of the main window and of the dialogs shown
// over it. A character typed with AltGr, the third-level shift, still types: it comes with
// the group switch modifier, or on some systems as Ctrl+Alt.
class AltChords : public QObject
{
    Q_OBJECT

public:
    // Keeps the Alt chords of window and of the windows over it from typing, while window
    // lives. The shortcuts themselves take their keys before this.
    static void install(QWidget &window);

    // Whether key is an Alt chord that carries a character: pressed with Alt, or Alt and
    // Shift, and neither Ctrl nor the group switch (AltGr).
    static bool isAltChord(const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AltChords(QWidget &window);

    // Whether widget lies in the guarded window or in a window over it.
    bool guards(const QWidget &widget) const;

    QWidget &m_window;
};
