/*
 * Turns a document into a card picture. drawCard picks the style's colours and the face for the
 * row modes, cardTexts gives the placed texts, and paintCard prints them on a copy of that face.
 * drawCardToClipboard runs this between turning the busy pointer on and off, and replaces the
 * clipboard's content with the result.
 */
#include "cards/cardpainter.h"

#include "cards/cardfaces.h"
#include "cards/cardlayout.h"
#include "cards/cardstyle.h"
#include "document/documentaide.h"
#include "platform/platform.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

QImage paintCard(const QImage &face, const QColor &ink, const QList<PlacedText> &texts)
{
    // The face is a cached image returned by reference and reused for every later card, so the
    // drawing goes on a copy.
    QImage card = face.copy();
    QPainter painter(&card);
    painter.setPen(ink);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    // Fixed glyph rendering, so that the picture does not depend on the screen's scaling or
    // the desktop's font settings.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    for (const PlacedText &placed : texts) {
        if (placed.text.isEmpty())
            continue;
        font.setPointSizeF(placed.pointSize);
        painter.setFont(font);
        // The metrics are taken on the card itself, so the ascent follows the picture's 3780 dots
        // per metre rather than the screen.
        const QFontMetricsF metrics(painter.font(), &card);
        const QPointF topLeft(placed.x / CardLayout::TwipsPerPixel,
                              placed.y / CardLayout::TwipsPerPixel);
        // drawText takes the baseline, so the ascent is added to put the text's top at the point.
        // For example, x = 1587 twips becomes 105.8 pixels.
        painter.drawText(topLeft + QPointF(0, metrics.ascent()), placed.text);
    }
    return card;
}

QImage drawCard(const CardLayout &layout, const DocumentAide &doc, int typeCarte)
{
    const CardStyle style = CardStyle::fromTypeCarte(typeCarte);
    // Only the first slot of each row (0 upper, 5 lower) says whether that row is merged.
    const int index = backgroundIndex(doc.captionWidth(0) == DocumentAide::MergedWidth,
                                      doc.captionWidth(5) == DocumentAide::MergedWidth);
    const QImage &face = layout.miniCard ? CardFaces::mini(style.number, index)
                                         : CardFaces::strip(style.number, index);
    return paintCard(face, style.text, cardTexts(layout, doc));
}

QImage drawCardToClipboard(const CardLayout &layout, const DocumentAide &doc, int typeCarte,
                           Platform &platform)
{
    platform.setBusyPointer(true);
    const QImage card = drawCard(layout, doc, typeCarte);
    platform.clearClipboard();
    platform.setClipboardImage(card);
    platform.setBusyPointer(false);
    return card;
}
