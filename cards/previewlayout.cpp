/*
 * Arithmetic for the preview surfaces: the paths looked for beside the document, the window
 * height, and the state after a look for saved pictures.
 */
#include "cards/previewlayout.h"

#include "document/filenames.h"

namespace PreviewLayout {

namespace {

constexpr qsizetype ExtensionLength = 4;

} // namespace

bool applies(int screenHeightTwips, const QString &fichier)
{
    return screenHeightTwips > TallScreen && fichier.size() > ExtensionLength;
}

QString miniCardPath(const QString &fichier)
{
    return outputPath(fichier, QStringLiteral(".CRD"));
}

QString stripPath(const QString &fichier)
{
    return outputPath(fichier, QStringLiteral(".bmp"));
}

int windowHeight(bool stripVisible, bool miniCardVisible)
{
    if (stripVisible && miniCardVisible)
        return HeightBoth;
    if (stripVisible)
        return HeightStrip;
    if (miniCardVisible)
        return HeightMiniCard;
    return HeightNone;
}

State next(const State &before, const Found &found)
{
    State after = before;
    if (found.crdExists) {
        after.miniCardTop = MiniCardTopAlone;
        // Existence alone moves the mini card; it becomes visible only after a successful load.
        if (found.crdLoaded)
            after.miniCardVisible = true;
    }
    if (found.bmpExists) {
        // This is checked after the .CRD, so when both files exist the mini card ends at 9360,
        // below the strip.
        after.miniCardTop = MiniCardTopBelow;
        if (found.bmpLoaded)
            after.stripVisible = true;
    }
    // For example, from the start state with only a .bmp that loaded, the strip shows, the mini
    // card stays hidden and the height is 9900.
    after.windowHeight = windowHeight(after.stripVisible, after.miniCardVisible);
    return after;
}

} // namespace PreviewLayout
