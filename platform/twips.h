#pragma once

#include <QRect>

// Positions and sizes are kept in twips, as the windows were designed, and converted to
// pixels here alone, at 15 twips a pixel; Qt's high-DPI scaling does the rest.

constexpr int TwipsPerPixel = 15;

// A control's place: left, top within its container, and its outer size, in twips.
struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;
};

// Twips to whole pixels, rounded to the nearest pixel (halves away from zero).
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

// Twips to pixels without rounding, for drawing that keeps fractions of a pixel.
constexpr double twipsToPixelsF(double twips)
{
    return twips / TwipsPerPixel;
}

inline QRect toPixels(const TwipsRect &r)
{
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}
