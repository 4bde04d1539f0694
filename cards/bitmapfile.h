#pragma once

#include <QImage>
#include <QString>

// Saves a picture as a 24-bit bitmap file of its exact size, 3780 dots per metre, through
// the atomic write (an existing file whose name differs only in case is replaced). Returns
// false with *error (when given) set to the reason when the picture is empty or the file
// cannot be written; the previous file is then left as it was.
bool saveBitmap(const QImage &image, const QString &path, QString *error);

// Loads a bitmap file whatever its extension (the name matched without regard to case).
// Returns a null image when the file is missing, is refused by InputFile::check (not a
// regular file, or too large) or is not a picture.
QImage loadBitmap(const QString &path);
