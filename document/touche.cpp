/*
 * Maps a key name to its slot from its letter and an optional apostrophe.
 */
#include "document/touche.h"

namespace Touche {

std::optional<int> slotOf(QStringView keyName)
{
    if (keyName.isEmpty() || keyName.size() > 2)
        return std::nullopt;
    const char16_t letter = keyName[0].unicode();
    if (letter < u'A' || letter > u'E')
        return std::nullopt;
    const int place = letter - u'A';
    // A bare letter is in the lower row: "C" gives 5 + 2 = 7, while "C'" gives 2.
    if (keyName.size() == 1)
        return SlotsPerRow + place;
    if (keyName[1] == QLatin1Char('\''))
        return place;
    return std::nullopt;
}

} // namespace Touche
