#pragma once

class Platform;
class QWidget;

// The busy pointer around long commands, and the flash of a clicked picture button.

// Sets the program's pointer to the busy shape. Calls do not nest: the last one decides.
void Sablier_On(Platform &platform);
// Sets the program's pointer back to the default shape.
void Sablier_Off(Platform &platform);

// When the control that has the focus in window is a picture button, shows its border,
// lets pending events run, blocks 500 ms, removes the border (whatever it had before),
// lets pending events run and blocks 200 ms. Otherwise returns at once. Never fails.
void Clignote(Platform &platform, QWidget &window);
