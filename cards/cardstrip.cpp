/*
 * Strip entry points: the strip layout passed to the shared card drawing, and the caption hook.
 */
#include "cards/cardstrip.h"

#include "cards/cardpainter.h"

QImage Image_BMP(const DocumentAide &doc, int typeCarte, Platform &platform)
{
    return drawCardToClipboard(CardLayout::strip(), doc, typeCarte, platform);
}

QString Mef(const QString &LeTexte)
{
    return LeTexte;
}
