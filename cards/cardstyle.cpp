/*
 * Maps Type_Carte to a style number and its two colours, each stored as a BGR integer and
 * converted by colorFromBgr.
 */
#include "cards/cardstyle.h"

namespace {

constexpr quint32 StyleOneBackground = 1513239; // 0x00171717
constexpr quint32 StyleOneText = 2723583;       // 0x00298EFF
constexpr quint32 StyleTwoBackground = 629739;  // 0x00099BEB
constexpr quint32 StyleTwoText = 0;

} // namespace

CardStyle CardStyle::fromTypeCarte(int typeCarte)
{
    if (typeCarte == 1)
        return {1, colorFromBgr(StyleOneBackground), colorFromBgr(StyleOneText)};
    return {2, colorFromBgr(StyleTwoBackground), colorFromBgr(StyleTwoText)};
}
