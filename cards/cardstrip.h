#pragma once

#include <QImage>
#include <QString>

class DocumentAide;
class Platform;

// Draws the card strip (408 x 90 pixels) of the document: the card face of the style that
// typeCarte selects (1: style 1, anything else: style 2) and of the document's row modes,
// with the trimmed title and the ten captions. Shows the busy pointer while it draws and
// leaves it off, empties the clipboard and puts the strip on it. Returns the strip (RGB32,
// 3780 dots per metre), which the main window keeps on its surface `bande`; the caller
// saves it. Never fails; a clipboard that cannot be taken leaves the strip complete.
QImage Image_BMP(const DocumentAide &doc, int typeCarte, Platform &platform);

// Hook every caption of the strip passes through before it is printed; returns LeTexte
// unchanged.
QString Mef(const QString &LeTexte);
