#pragma once

#include "cards/previewlayout.h"

class HlpGen;

// The saved-picture previews under the editing frame and the HTML page button, on the
// main window: looking for the current document's pictures and page, and showing them.
class Previews
{
public:
    explicit Previews(HlpGen &window) : m_window(window) {}

    // Shows the document's saved .CRD and .bmp pictures that load, on a screen taller
    // than 9000 twips, and sets the window height from the previews shown. Never hides a
    // preview.
    void Voir_Cartes();
    // Shows PicHTML when the document's page exists, hides it otherwise. Nothing happens
    // without a current file of five characters or more.
    void Voir_Htm();
    // Click of PicHTML: flashes it, then opens the page in the desktop's viewer.
    void clickPicHtml();
    // Hides both previews and PicHTML and gives the window its height of 7980 twips.
    void hideAll();

    // The previews as they stand.
    PreviewLayout::State state() const;

private:
    void apply(const PreviewLayout::State &state);

    HlpGen &m_window;
    int m_miniCardTop = PreviewLayout::MiniCardTopBelow;
};
