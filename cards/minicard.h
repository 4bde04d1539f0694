#pragma once

#include <QImage>

class DocumentAide;
class Platform;

// Draws the mini card (320 x 65 pixels) of the document in the style that typeCarte
// selects (1: style 1, anything else: style 2), with the trimmed title and the ten
// captions (a caption of a five-cell row cut to 10 characters). The caller first asks for
// the style with chooseCardStyle (cards/cardstyledialog.h) and stores it in Type_Carte.
// Shows the busy pointer while it draws and leaves it off, empties the clipboard and puts
// the mini card on it. Returns the picture (RGB32, 3780 dots per metre), which the main
// window keeps on its surface `oncalc`. Never fails.
QImage Image_CRD(const DocumentAide &doc, int typeCarte, Platform &platform);
