#pragma once

class HlpGen;

// The language button Picture3 of the main window.
class LanguageCommand
{
public:
    // Click of Picture3: flashes the button, shows the language chooser modally, stores
    // the code confirmed with OK in CodeLangue (unchanged when the dialog was closed
    // otherwise), then loads and applies the phrase file of CodeLangue, however the dialog
    // was closed.
    static void run(HlpGen &window);
};
