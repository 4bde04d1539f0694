#pragma once

#include "platform/twips.h"

#include <QSize>

// Where the main window's controls stand, in twips as the window was designed. Positions
// are left, top within the control's container; sizes are outer sizes. Everything is
// converted to pixels by twipsToPixels alone.

namespace MainLayout {

// The window, as start-up places it. Its sizes are outer sizes, caption bar and borders
// included; the window system takes NonClientWidth x NonClientHeight of them, and the
// rest is the inner area that the controls stand in.
constexpr int WindowLeft = 1680;
constexpr int WindowTopOnTallScreen = 1000; // on a screen taller than TallScreen
constexpr int TallScreen = 9000;
constexpr int WindowWidth = 9525;
constexpr int WindowHeight = 7980;
constexpr int NonClientWidth = 120;
constexpr int NonClientHeight = 420;

// Inner size in pixels of a window of the given outer size in twips.
inline QSize innerSize(int outerWidth, int outerHeight)
{
    return QSize(twipsToPixels(outerWidth - NonClientWidth),
                 twipsToPixels(outerHeight - NonClientHeight));
}

// Controls standing in the window itself.
constexpr TwipsRect HelpCad{40, 60, 9360, 7500};    // the editing frame
constexpr TwipsRect About{60, 60, 9165, 7500};      // the About panel, in place of HelpCad
constexpr TwipsRect Picture6{9500, 60, 9360, 7500}; // the information panel
constexpr TwipsRect Bande{1780, 7800, 6120, 1350};  // card strip surface and preview
constexpr TwipsRect Oncalc{2390, 9360, 4800, 975};  // mini card surface and preview

// Controls of the editing frame HelpCad.
constexpr TwipsRect SSCommand3{135, 285, 450, 450}; // New
constexpr TwipsRect SSCommand1{615, 285, 450, 450}; // Open
constexpr TwipsRect Label3{1200, 370, 700, 260};    // "Title :"
constexpr TwipsRect Text1{2000, 340, 5000, 285};    // the title
constexpr TwipsRect Command1{7340, 270, 1600, 525}; // Generate
constexpr int FoncLeft[5] = {100, 1900, 3700, 5500, 7300};
constexpr int FoncTop[2] = {900, 2020}; // upper row (slots 0-4), lower row (slots 5-9)
constexpr int FoncHeight = 285;
constexpr TwipsRect Picture4[2] = {{9030, 920, 255, 255}, {9030, 2040, 255, 255}}; // row toggles
constexpr TwipsRect Picture2{100, 1230, 8910, 765}; // key-row picture
constexpr TwipsRect Texte{100, 2430, 7000, 4935};   // the body
// Ajout(0) to Ajout(5), by index.
constexpr TwipsRect Ajout[6] = {{7300, 2500, 1700, 345}, {7300, 3700, 1700, 345},
                                {7300, 3300, 1700, 345}, {7300, 4500, 1700, 345},
                                {7300, 2900, 1700, 345}, {7300, 4100, 1700, 345}};
constexpr TwipsRect Picture1{7240, 5400, 1800, 1470}; // decorative calculator
constexpr TwipsRect Recadre{7120, 7125, 240, 240};    // reflow button
constexpr TwipsRect PicHTML{7500, 7020, 300, 285};    // HTML page button
constexpr TwipsRect Picture3{7940, 7000, 480, 315};   // language button
constexpr TwipsRect SSCommand2{8540, 6940, 510, 450}; // About

// Controls of the About panel: Fenetre(1) in About, the rest in Fenetre(1).
constexpr TwipsRect Fenetre{200, 300, 8765, 7040};
constexpr TwipsRect Lang12{360, 180, 2895, 240};
constexpr TwipsRect Picture5{8500, 80, 195, 195};
constexpr TwipsRect Label2{2325, 1605, 4185, 555};
constexpr TwipsRect Label15{2805, 2500, 3255, 705};
constexpr TwipsRect Lang14{2280, 4005, 4365, 240};
constexpr TwipsRect Label18{2010, 4785, 4965, 525};

} // namespace MainLayout
