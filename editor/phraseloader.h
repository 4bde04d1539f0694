#pragma once

class HlpGen;

// The phrase load of the main window: reads the phrase file of the current language and
// applies it to the window (its caption, the previews, the captions of its controls).
class PhraseLoader
{
public:
    explicit PhraseLoader(HlpGen &window) : m_window(window) {}

    // Loads the phrase file of CodeLangue into the phrase table and the header cells.
    // When the file cannot be read nothing else changes. Otherwise: with a base name, the
    // window caption becomes phrase 1, " - " and NomBase and the previews and the HTML
    // button are refreshed; without one, the caption becomes phrase 1 and the previews and
    // the HTML button are hidden at the window's first height. Then every control named in
    // PhraseIndex::LoadedCaptions (found by its object name) takes its phrase as it stands.
    void Charge_Langue();

private:
    HlpGen &m_window;
};
