/*
 * Decides whether the reflow button should be offered, and reflows the body when it is clicked.
 */
#include "editor/reflowbutton.h"

#include "document/reflow.h"

bool ReflowButton::bodyChanged(const DocumentAide &doc, Commun &commun)
{
    // With automatic reflow on, the body is not scanned and A_Recadrer is left as it was.
    if (commun.Cadrage_Auto)
        return false;
    Test_Cadrage(doc.body(), commun);
    return commun.A_Recadrer;
}

void ReflowButton::click(DocumentAide &doc, Platform &platform)
{
    platform.setBusyPointer(true);
    doc.setBody(Recadre_Texte(doc.body()));
    platform.setBusyPointer(false);
}
