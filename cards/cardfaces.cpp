#include "cards/cardfaces.h"

#include "cards/cardlayout.h"
#include "cards/cardstyle.h"

#include <QPainter>

#include <array>

namespace {

// Strip grid, in pixels.
constexpr int StripDoubleRule = 21; // rows 21 and 22
constexpr int StripRowRules[] = {44, 67};
constexpr int StripFirstBand = 23;  // first row below the double rule
constexpr int StripRightRule = 396; // column 396, and 397 in style 2
constexpr int StripDividers[] = {78, 157, 236, 315};
constexpr int StripRowBands[2][2] = {{45, 66}, {68, 89}};

// Mini card grid, in pixels.
constexpr int MiniDoubleRules[] = {20, 42};         // rows 20-21 and 42-43
constexpr int MiniDividers[] = {63, 127, 191, 255}; // two columns each
constexpr int MiniRowBands[2][2] = {{22, 41}, {44, 64}};

QImage blankFace(QSize size, const QColor &background)
{
    QImage face(size, QImage::Format_RGB32);
    face.setDotsPerMeterX(CardFaces::DotsPerMetre);
    face.setDotsPerMeterY(CardFaces::DotsPerMetre);
    face.fill(background);
    return face;
}

// Rectangle from column x0 to x1 and row y0 to y1, both inclusive.
QRect cells(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Decoration above the title band: an arrow at the left showing the direction in which the
// card goes into the reader, followed by a dashed track.
void paintStripDecoration(QPainter &painter, const QColor &ink)
{
    constexpr int middle = 10;
    for (int step = 0; step <= 6; ++step)
        painter.fillRect(cells(8 + step, middle - 6 + step, 8 + step, middle + 6 - step), ink);
    painter.fillRect(cells(2, middle - 1, 8, middle + 1), ink);
    for (int x = 22; x + 5 <= 395; x += 10)
        painter.fillRect(cells(x, middle, x + 5, middle), ink);
}

QImage makeStripFace(int style, int index)
{
    const CardStyle colours = CardStyle::byNumber(style);
    QImage face = blankFace(CardLayout::strip().pixels, colours.background);
    QPainter painter(&face);
    const QColor &ink = colours.text;
    const int right = face.width() - 1;
    const int bottom = face.height() - 1;
    const int ruleWidth = colours.number == 2 ? 2 : 1;

    paintStripDecoration(painter, ink);
    painter.fillRect(cells(0, StripDoubleRule, right, StripDoubleRule + 1), ink);
    painter.fillRect(cells(StripRightRule, StripFirstBand, StripRightRule + ruleWidth - 1, bottom),
                     ink);
    for (int row : StripRowRules)
        painter.fillRect(cells(0, row, StripRightRule, row), ink);
    const bool merged[2] = {index == 1 || index == 3, index == 2 || index == 3};
    for (int band = 0; band < 2; ++band) {
        if (merged[band])
            continue;
        for (int column : StripDividers)
            painter.fillRect(cells(column, StripRowBands[band][0], column, StripRowBands[band][1]),
                             ink);
    }
    return face;
}

QImage makeMiniFace(int style, int index)
{
    const CardStyle colours = CardStyle::byNumber(style);
    // The style-1 mini card is black, not the strip's dark grey.
    const QColor paper = colours.number == 1 ? QColor(Qt::black) : colours.background;
    QImage face = blankFace(CardLayout::mini().pixels, paper);
    QPainter painter(&face);
    const QColor &ink = colours.text;
    const int right = face.width() - 1;

    for (int row : MiniDoubleRules)
        painter.fillRect(cells(0, row, right, row + 1), ink);
    const bool merged[2] = {index == 1 || index == 3, index == 2 || index == 3};
    for (int band = 0; band < 2; ++band) {
        if (merged[band])
            continue;
        for (int column : MiniDividers)
            painter.fillRect(
                cells(column, MiniRowBands[band][0], column + 1, MiniRowBands[band][1]), ink);
    }
    return face;
}

using FaceSet = std::array<QImage, 8>; // style 1 indexes 0-3, then style 2

template <typename Make>
FaceSet makeSet(Make make)
{
    FaceSet set;
    for (int i = 0; i < 8; ++i)
        set[i] = make(i < 4 ? 1 : 2, i % 4);
    return set;
}

const QImage &pick(const FaceSet &set, int style, int index)
{
    return set[(style == 1 ? 0 : 4) + (index & 3)];
}

} // namespace

namespace CardFaces {

const QImage &strip(int style, int index)
{
    static const FaceSet faces = makeSet(makeStripFace);
    return pick(faces, style, index);
}

const QImage &mini(int style, int index)
{
    static const FaceSet faces = makeSet(makeMiniFace);
    return pick(faces, style, index);
}

} // namespace CardFaces
