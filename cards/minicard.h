#pragma once

#include <QImage>

class DocumentAide;
class Platform;

// Draws the mini card (320 x 65 pixels, RGB32, 3780 dots per metre) of the document in style
// typeCarte (1: style 1, anything else: style 2; see chooseCardStyle) with the trimmed title
// and the ten captions (one of a five-cell row cut to 10 characters), under the busy pointer,
// left off. Empties the clipboard and puts the card on it; the main window keeps it on its
// surface `oncalc`. Never fails.
QImage Image_CRD(const DocumentAide &doc, int typeCarte, Platform &platform);
