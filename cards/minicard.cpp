/*
 * Mini card entry point: the mini layout through the shared card drawing.
 */
#include "cards/minicard.h"

#include "cards/cardpainter.h"

QImage Image_CRD(const DocumentAide &doc, int typeCarte, Platform &platform)
{
    return drawCardToClipboard(CardLayout::mini(), doc, typeCarte, platform);
}
