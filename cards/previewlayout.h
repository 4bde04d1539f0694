#pragma once

#include <QString>

// Arithmetic of the saved-picture previews under the editing frame: which surfaces show,
// where the mini card sits and how tall the main window becomes. All in twips.
namespace PreviewLayout {

constexpr int StripTop = 7800;         // `bande`, never moved
constexpr int MiniCardTopAlone = 7800; // `oncalc` when a .CRD file is found
constexpr int MiniCardTopBelow = 9360; // `oncalc` when a .bmp file is found (and at start)
constexpr int TallScreen = 9000;       // previews only on a screen taller than this

// Window heights by the visible previews.
constexpr int HeightNone = 7980;
constexpr int HeightMiniCard = 9500;
constexpr int HeightStrip = 9900;
constexpr int HeightBoth = 11000;

// What the previews show; it persists between calls (start: both hidden, mini card 9360).
struct State
{
    bool stripVisible = false;
    bool miniCardVisible = false;
    int miniCardTop = MiniCardTopBelow;
    int windowHeight = HeightNone;
};

// What was found beside the document: whether each file exists and whether it loaded.
struct Found
{
    bool crdExists = false;
    bool crdLoaded = false;
    bool bmpExists = false;
    bool bmpLoaded = false;
};

// Whether the previews are looked for at all: the screen is taller than 9000 twips and
// the document path is longer than 4 characters. When false nothing changes.
bool applies(int screenHeightTwips, const QString &fichier);

// The two paths looked for, by the output-path rule that the commands writing the pictures
// use (outputPath): the document path less its last four characters plus ".CRD", and plus
// ".bmp" (matched without regard to case by the loader).
QString miniCardPath(const QString &fichier);
QString stripPath(const QString &fichier);

// Window height for the visible previews: 11000 both, 9900 strip, 9500 mini card, 7980 none.
int windowHeight(bool stripVisible, bool miniCardVisible);

// The state after a look: a found .CRD moves the mini card to 7800 and shows it if it
// loaded; a found .bmp moves the mini card to 9360 (shown or not) and shows the strip if it
// loaded; nothing is ever hidden; the height follows the visibility that results.
State next(const State &before, const Found &found);

} // namespace PreviewLayout
