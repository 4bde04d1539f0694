#pragma once

#include <QString>

// File names match without regard to case, as on the platform the tool's files come from.
namespace PathCase {

// The path itself when it exists; otherwise the entry of its folder whose name differs
// from the path's file name only in letter case (the first such entry in name order);
// otherwise the path unchanged. Every existence test, load, deletion and replacing write
// goes through it.
QString resolve(const QString &path);

} // namespace PathCase
