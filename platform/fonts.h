#pragma once

// Registers the stand-ins for the face names the tool uses: "Liberation Sans" for
// "MS Sans Serif" and "Arial", "Liberation Mono" for "Courier". Call once at start-up,
// after the application object exists.
void registerFontSubstitutions();
