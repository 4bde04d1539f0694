#pragma once

#include <QStringView>

#include <optional>

// The calculator's ten label keys. A' to E' are slots 0 to 4 (upper row), A to E are
// slots 5 to 9 (lower row).
namespace Touche {

constexpr int SlotCount = 10;
constexpr int SlotsPerRow = 5;

enum class Row
{
    Upper = 0,
    Lower = 1
};

// The slot of a key name ("A'" to "E'", "A" to "E"), compared exactly; no slot otherwise.
std::optional<int> slotOf(QStringView keyName);

// The row of a slot, and the row's first slot (0 or 5).
constexpr Row rowOf(int slot)
{
    return slot < SlotsPerRow ? Row::Upper : Row::Lower;
}
constexpr int firstSlot(Row row)
{
    return row == Row::Upper ? 0 : SlotsPerRow;
}

} // namespace Touche
