#pragma once

#include "platform/bgrcolour.h"

#include <QColor>

// The two card styles: style 1, a dark face with orange rules and lettering; style 2, an
// amber face with black rules and lettering.
struct CardStyle
{
    int number = 2;    // 1 or 2
    QColor background; // the face
    QColor text;       // the rules and the lettering

    // The style that Type_Carte selects: 1 gives style 1, any other value (0 before any
    // choice included) style 2.
    static CardStyle fromTypeCarte(int typeCarte);
    // Style 1 or 2 by its number (anything but 1 gives style 2).
    static CardStyle byNumber(int number) { return fromTypeCarte(number); }
};
