#pragma once

#include "editor/mainlayout.h"

// Where the controls of the information panel Picture6 stand, in twips within the panel
// (Titre2 within the title band PanTit2).
namespace InfoLayout {

constexpr TwipsRect PanTit2{280, 160, 5100, 795}; // dark title band
constexpr TwipsRect Titre2{0, 180, 5040, 375};    // its caption
// Label8, Label7, Label4, Label5, Label6: programmer, date, library, partitioning, printer.
constexpr TwipsRect Labels[5] = {{1500, 1500, 2000, 245},
                                 {1500, 2100, 2000, 245},
                                 {1500, 2700, 2000, 245},
                                 {1500, 3300, 2000, 245},
                                 {1500, 3900, 2000, 245}};
// Champ1 to Champ4.
constexpr TwipsRect Champs[4] = {{4000, 1460, 3855, 285},
                                 {4000, 2060, 3855, 285},
                                 {4000, 2660, 3855, 285},
                                 {4000, 3260, 3855, 285}};
constexpr TwipsRect Check1{4000, 3860, 375, 255};
constexpr TwipsRect CdeValid{4365, 5000, 630, 360};
constexpr TwipsRect CdeAnnul{5000, 5000, 630, 360};
constexpr TwipsRect Picture7{7240, 5400, 1800, 1470};

constexpr unsigned TitleBandColour = 0x00404040; // 0x00BBGGRR
constexpr unsigned TitleTextColour = 0x00FFFFFF;

} // namespace InfoLayout
