#pragma once

class HlpGen;

// The body insert tools Ajout(0) to Ajout(5) of the main window, with Undo, the body's
// change event and the reflow button Recadre, wired to InsertTools and ReflowButton.
class InsertToolsUi
{
public:
    static constexpr int UndoIndex = 3;

    explicit InsertToolsUi(HlpGen &window) : m_window(window) {}

    // Click of Ajout(index): Undo for index 3, which then hides itself; otherwise the block
    // of that button goes into the body at the cursor (the start of a selection) and Undo
    // is shown. An index outside 0 to 5 does nothing.
    void click(int index);

    // Change of the body, whoever made it: shows Recadre when the reflow check finds a line
    // to cut (never with automatic reflow on).
    void bodyChanged();

    // Click of Recadre: when it is shown, reflows the body under the busy pointer and hides
    // it.
    void clickRecadre();

    // The body cursor as the insert tools count it: the start of the body field's
    // selection, each line end before it counting two characters.
    int cursor() const;

private:
    HlpGen &m_window;
};
