#pragma once

#include "files/bitmapfile.h"

#include <QImage>

// The stock card faces, drawn once on first use and kept: four row layouts (see
// backgroundIndex) in each of the two styles, for the strip (408 x 90) and the mini card
// (320 x 65). RGB32, 3780 dots per metre, in the style's two colours only.
namespace CardFaces {

// Strip face (`Origine` for style 1, `OrigineY` for style 2). style: 1, anything else 2;
// index 0 to 3.
const QImage &strip(int style, int index);
// Mini card face (`card` for style 1, `cardY` for style 2).
const QImage &mini(int style, int index);

// Dots per metre of every card picture (96 dots per inch).
constexpr int DotsPerMetre = BitmapDotsPerMetre;

} // namespace CardFaces
