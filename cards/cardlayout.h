#pragma once

#include "platform/twips.h"

#include "document/touche.h"

#include <QSize>

#include <array>

// Where the title and the captions go on a card picture, in twips (15 a pixel) and points,
// and the arithmetic that places a caption.
struct CardLayout
{
    static constexpr int TwipsPerPixel = ::TwipsPerPixel;
    static constexpr int CentringLimit = 11; // captions shorter than this are centred

    QSize pixels;      // size of the picture
    double titleX = 0; // title point
    double titleY = 0;
    double titleSize = 0;               // points
    std::array<int, 2> rowTop{};        // top of the captions, upper and lower row
    double cellCaptionSize = 0;         // caption in a five-cell row
    std::array<double, 2> mergedSize{}; // merged caption, upper and lower row
    std::array<int, 5> columnStart{};   // left of the cells, captions k and k + 5
    int cellWidth = 0;
    int charWidth = 0; // width estimate of one character
    int mergedSpan = 0;
    std::array<int, 2> mergedOffset{}; // left of a merged row, upper and lower
    bool miniCard = false;             // captions trimmed and cut to 10 in a cell

    // The card strip: 408 x 90 pixels.
    static const CardLayout &strip();
    // The mini card: 320 x 65 pixels.
    static const CardLayout &mini();

    // x in twips of a caption of n characters (trimmed length) in column 0 to 4 of a
    // five-cell row: the column start when n is 11 or more, else centred in the cell by
    // the width estimate; halves are kept, nothing is rounded.
    double cellCaptionX(int column, qsizetype n) const;
    // x in twips of a merged caption of n characters in the given row.
    double mergedCaptionX(Touche::Row row, qsizetype n) const;
};

// Index of the card face for the row modes: 0 both rows of five cells, 1 upper merged,
// 2 lower merged, 3 both merged.
int backgroundIndex(bool upperMerged, bool lowerMerged);
