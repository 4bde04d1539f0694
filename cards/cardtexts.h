#pragma once

#include "cards/cardlayout.h"

#include <QList>
#include <QString>

class DocumentAide;

// One text printed on a card: its top-left corner in twips, its size in points.
struct PlacedText
{
    QString text;
    double x = 0;
    double y = 0;
    double pointSize = 0;
};

// The texts of a card in printing order: the trimmed title, then the upper row and the
// lower row, each from left to right (one text for a merged row). Every caption is placed
// by its length trimmed on both sides. On the strip a caption is Mef(caption) without its
// trailing blanks (leading blanks kept); on the mini card it is trimmed on both sides and,
// in a five-cell row, cut to its first 10 characters. Empty texts are listed too; they
// print nothing.
QList<PlacedText> cardTexts(const CardLayout &layout, const DocumentAide &doc);
