// The sound state: which click sounds the buttons make and whether music
// and voice effects play, from the configuration's two sound flags and
// whether the sound driver answers. Start-up derives it once; the sound
// card setup derives it again after changing the flags.
#pragma once

#include "data/state.h"

namespace data {

// Sets state().sound from state().config and SoundDriverPresent(). With
// voice effects it also sets the mixer: music 10 dB down, voices full.
void DeriveSoundState();

}  // namespace data
