/*
 * Checks for the two files beside the document, loads those that are present, and passes what it
 * found to PreviewLayout::next for the new state.
 */
#include "cards/savedpreviews.h"

#include "document/filenames.h"
#include "files/bitmapfile.h"

SavedPreviews lookForSavedPictures(int screenHeightTwips, const QString &fichier,
                                   const PreviewLayout::State &before)
{
    SavedPreviews result;
    result.state = before;
    // When the check does not apply, the incoming state comes back unchanged and both images stay
    // null.
    if (!PreviewLayout::applies(screenHeightTwips, fichier))
        return result;
    result.applied = true;

    PreviewLayout::Found found;
    const QString crd = PreviewLayout::miniCardPath(fichier);
    found.crdExists = Fic_Existe(crd);
    if (found.crdExists) {
        // A file that exists but fails to load still counts as found, so it still moves the mini
        // card.
        found.crdLoaded = bool(loadBitmap(crd, result.miniCard));
    }
    const QString bmp = PreviewLayout::stripPath(fichier);
    found.bmpExists = Fic_Existe(bmp);
    if (found.bmpExists) {
        found.bmpLoaded = bool(loadBitmap(bmp, result.strip));
    }
    result.state = PreviewLayout::next(before, found);
    return result;
}
