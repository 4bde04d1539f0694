#pragma once

#include <QObject>
#include <QString>

class HlpGen;
class OutputCommands;

// The Alt shortcuts of the main window: Alt+S the help text file, Alt+B the card strip,
// Alt+C the mini card, Alt+H the HTML page, Alt+I the information panel, Alt+R the reflow.
// Each is a window-wide shortcut, so it acts whatever control has the focus, the body field
// included, and on any keyboard layout; Alt with Shift acts as Alt alone, while Ctrl+Alt
// or a letter alone does nothing.
class AltShortcuts : public QObject
{
    Q_OBJECT

public:
    AltShortcuts(HlpGen &window, OutputCommands &outputs);

    // What the key stroke Alt+key does; key is Qt::Key_S, Key_B, Key_C, Key_H, Key_I or
    // Key_R, any other key does nothing. With a current file the output is written beside
    // it at once; without one the Save dialog offers the key's one kind, and a cancel ends
    // the command with nothing written (the window caption is left as it is either way).
    // The output's path is fixed there and handed to its writer (see OutputCommands).
    void altKey(int key);

private:
    void reflow();

    HlpGen &m_window;
    OutputCommands &m_outputs;
};
