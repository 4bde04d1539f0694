#pragma once

#include "files/outcome.h"

#include <QImage>
#include <QString>

// Dots per metre written into every bitmap file (96 dots per inch), so that a file does not
// depend on the screen.
inline constexpr int BitmapDotsPerMetre = 3780;

// Saves a picture as a 24-bit bitmap file of its exact size, 3780 dots per metre, through
// the atomic write (an existing file whose name differs only in case is replaced). Fails
// when the picture is empty (FileReason::noPictureToSave) or the file cannot be written;
// the previous file is then left as it was.
Outcome saveBitmap(const QImage &image, const QString &path);

// Loads a bitmap file whatever its extension (the name matched without regard to case) into
// image, opened once through InputFile::open. Fails, with image null, when the read fails
// (InputFile's reasons: missing, not a regular file, too large, unreadable...), when its
// pixel rows stop before the header says they end (FileReason::cutShort) or when it is not
// a picture (FileReason::notAPicture).
Outcome loadBitmap(const QString &path, QImage &image);
