#pragma once

class HlpGen;

// The key-caption rows of the main window: the row toggles with their flash, select-on-focus
// of the title and the ten captions, and the key picture that copies the title.
class CaptionRows
{
public:
    explicit CaptionRows(HlpGen &window) : m_window(window) {}

    // Makes the title field and the ten caption fields select their text on focus.
    void installSelectOnFocus();

    // Click of Picture4(firstSlot), 0 or 5: flashes the clicked button, then merges the row
    // whose first slot is firstSlot when it shows five captions, or splits it when merged.
    // No caption text changes. Any other firstSlot does nothing.
    void toggle(int firstSlot);

    // Click of Picture2: clears the clipboard and puts the title on it as plain text, with
    // its outer blanks.
    void titleToClipboard();

private:
    HlpGen &m_window;
};
