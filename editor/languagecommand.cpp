/*
 * Flashes the language button, applies a language confirmed in the modal chooser, then always
 * reloads the phrases of CodeLangue.
 */
#include "editor/languagecommand.h"

#include "document/commun.h"
#include "editor/feedback.h"
#include "editor/hlpgen.h"
#include "settings/hlplang.h"

void LanguageCommand::run(HlpGen &window)
{
    Clignote(window.platform(), window);
    if (const std::optional<QString> code =
            chooseLanguage(window.platform(), &window, window.commun()))
        window.commun().CodeLangue = *code;
    window.Charge_Langue();
}
