#pragma once

#include <QColor>

// A colour given as 0x00BBGGRR, red in the low byte, as the tool's designs give colours.
inline QColor colorFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
