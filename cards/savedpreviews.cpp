#include "cards/savedpreviews.h"

#include "cards/bitmapfile.h"
#include "platform/pathcase.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A file exists when it can be opened for reading.
bool canOpen(const QString &path)
{
    const QString file = PathCase::resolve(path);
    if (file.isEmpty() || QFileInfo(file).isDir())
        return false;
    QFile in(file);
    return in.open(QIODevice::ReadOnly);
}

} // namespace

SavedPreviews lookForSavedPictures(int screenHeightTwips, const QString &fichier,
                                   const PreviewLayout::State &before)
{
    SavedPreviews result;
    result.state = before;
    if (!PreviewLayout::applies(screenHeightTwips, fichier))
        return result;
    result.applied = true;

    PreviewLayout::Found found;
    const QString crd = PreviewLayout::miniCardPath(fichier);
    found.crdExists = canOpen(crd);
    if (found.crdExists) {
        result.miniCard = loadBitmap(crd);
        found.crdLoaded = !result.miniCard.isNull();
    }
    const QString bmp = PreviewLayout::stripPath(fichier);
    found.bmpExists = canOpen(bmp);
    if (found.bmpExists) {
        result.strip = loadBitmap(bmp);
        found.bmpLoaded = !result.strip.isNull();
    }
    result.state = PreviewLayout::next(before, found);
    result.cible = bmp;
    return result;
}
