// The fixed background of the options screen: the panel "Configuración del
// juego" with its headings, the labels of the number controls and the
// origin box the screen writes the chosen country into.
#pragma once

namespace options {

// Fades the screen to black and draws the panel. On return the pointer is
// hidden, the palette is black and a new screen pass has begun, so every
// control draws itself on its next call.
void DrawConfigurationPanel();

// Where the origin's name goes, and its colours.
constexpr int kOriginX = 162, kOriginY = 120;
constexpr int kOriginWidth = 22;
constexpr int kOriginBoxColour = 23;

}  // namespace options
