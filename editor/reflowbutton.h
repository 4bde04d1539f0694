#pragma once

#include "document/commun.h"
#include "document/documentaide.h"
#include "platform/platform.h"

// The reflow button under the body: offered once a body line of 50 or more characters has
// been met, it reflows the body when clicked. With automatic reflow on it is never offered.
class ReflowButton
{
public:
    // Change of the body, whoever made it. With Cadrage_Auto off, scans the body
    // (Test_Cadrage) and returns true when A_Recadrer is set: the button must then be shown.
    // Returns false otherwise (always with Cadrage_Auto on): the button stays as it is.
    static bool bodyChanged(const DocumentAide &doc, Commun &commun);

    // Click of the button, which the caller makes only while the button is shown: reflows
    // the body under the busy pointer. The caller hides the button afterwards, also when
    // the body change made by the reflow has asked to show it.
    static void click(DocumentAide &doc, Platform &platform);
};
