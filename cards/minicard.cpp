#include "cards/minicard.h"

#include "cards/cardpainter.h"
#include "platform/platform.h"

QImage Image_CRD(const DocumentAide &doc, int typeCarte, Platform &platform)
{
    platform.setBusyPointer(true);
    const QImage card = drawCard(CardLayout::mini(), doc, typeCarte);
    platform.clearClipboard();
    platform.setClipboardImage(card);
    platform.setBusyPointer(false);
    return card;
}
