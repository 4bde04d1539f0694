#include "cards/cardstrip.h"

#include "cards/cardpainter.h"
#include "platform/platform.h"

QImage Image_BMP(const DocumentAide &doc, int typeCarte, Platform &platform)
{
    platform.setBusyPointer(true);
    const QImage strip = drawCard(CardLayout::strip(), doc, typeCarte);
    platform.clearClipboard();
    platform.setClipboardImage(strip);
    platform.setBusyPointer(false);
    return strip;
}

QString Mef(const QString &LeTexte)
{
    return LeTexte;
}
