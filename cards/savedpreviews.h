#pragma once

#include "cards/previewlayout.h"

#include <QImage>
#include <QString>

// What looking for the saved pictures of the current document found.
struct SavedPreviews
{
    bool applied = false;       // false: screen too low or path too short; change nothing
    PreviewLayout::State state; // the previews' state to apply (tops, visibility, height)
    QImage miniCard;            // loaded .CRD picture for `oncalc`; null: keep its picture
    QImage strip;               // loaded .bmp picture for `bande`; null: keep its picture
};

// Looks beside fichier for its ".CRD" and ".bmp" pictures (names matched without regard to
// case) and loads them, starting from the previews' current state. The caller applies the
// result to its surfaces and window height.
SavedPreviews lookForSavedPictures(int screenHeightTwips, const QString &fichier,
                                   const PreviewLayout::State &before);
