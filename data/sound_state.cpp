/*
 * Rebuilds the sound state whole from the two flags and one probe of the driver, so a repeated
 * call leaves nothing of the earlier state.
 */
#include "data/sound_state.h"

#include "platform/sound/sound.h"

namespace data {

void DeriveSoundState() {
  SoundState& s = state().sound;
  const Config& c = state().config;
  // The branches below only switch things on; with effects off, the empty names set here stand.
  s = SoundState{};
  s.driverPresent = platform::SoundDriverPresent();
  const bool driver = s.driverPresent != 0;
  if (On(c.musicFlag) && driver) s.musicActive = 1;
  if (On(c.effectsFlag) && driver) {
    s.buttonSound = "BOTON.VOC";
    s.exitSound = "SALIDA.VOC";
    s.voiceEffectsActive = 1;
    platform::SoundSetting(2, 10, 100);
    platform::SoundSetting(1, 255, 255);
  } else if (On(c.effectsFlag)) {
    // No card: the buttons still click, on the speaker.
    s.buttonSound = "PC";
    s.exitSound = "PC";
  }
}

}  // namespace data
