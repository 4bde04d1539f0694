#pragma once

#include "cards/cardtexts.h"

#include <QColor>
#include <QImage>
#include <QList>

class DocumentAide;
class Platform;

// Prints texts on a copy of a card face: each with its top-left corner at its point (twips,
// 15 a pixel, not rounded), in the given colour, "MS Sans Serif" bold at its size in points
// (96 dots per inch, whatever the screen), glyphs only, in order so that a later text
// covers an earlier one; nothing is limited to its cell, the picture's edge cuts it.
QImage paintCard(const QImage &face, const QColor &ink, const QList<PlacedText> &texts);

// The finished card picture of the document on the layout's face for its row modes, in the
// style that typeCarte selects (1: style 1, anything else: style 2).
QImage drawCard(const CardLayout &layout, const DocumentAide &doc, int typeCarte);

// drawCard under the busy pointer, then the picture put on the emptied clipboard; a
// clipboard that cannot be taken leaves the picture complete.
QImage drawCardToClipboard(const CardLayout &layout, const DocumentAide &doc, int typeCarte,
                           Platform &platform);
