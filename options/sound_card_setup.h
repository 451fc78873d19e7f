// The music, sound and sound card setup: music and effects switches and the
// card's base port, interrupt and DMA channel. Accepting rederives the sound
// state; a changed card choice asks for a save and a restart and writes
// BLASTER.BAT. The choices reach CONFIG.DAT only through "Grabar".
#pragma once

namespace options {

// A full screen; returns with a new screen pass begun and the keyboard
// given to the text buttons.
void SoundCardSetup();

}  // namespace options
