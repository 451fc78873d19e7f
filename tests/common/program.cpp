/*
 * Brings the program up inside the test's process in two stages. StartProgram clears the state,
 * settles the user directory and starts the platform; StartScreen writes the script, calls
 * StartProgram, then loads the data and sets up the display for the screen under test. The reset
 * has to come first, since it would wipe out anything loaded before it.
 */
#include "tests/common/program.h"

#include <gtest/gtest.h>

#include "data/config_file.h"
#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/sound_state.h"
#include "data/sprite_bundle.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "shell/program.h"
#include "shell/screen_places.h"
#include "tests/common/script.h"
#include "toolkit/input.h"

namespace tests {

void StartProgram(const ProgramStart& s) {
  if (s.resetLayers)
    shell::ResetProgram();
  else
    platform::ResetState();
  fs::path user = s.user;
  // With the script /tmp/t/script.txt and no user directory this gives /tmp/t/user. Without a
  // script it gives the data directory, so a caller that also keeps the default data fails the
  // check below.
  if (user.empty()) user = s.script.empty() ? s.data : s.script.parent_path() / "user";
  if (user == AssetsDir()) ADD_FAILURE() << "a test must not write into the shipped data: give it a user directory";
  platform::StartPlatform({s.headless ? "headless" : "", {s.script.string(), s.audioOut, s.windowWaits, shell::ScreenPlaces()}, s.data.string(), user.string()});
}

void StartScreen(const ScreenStart& s) {
  // Resolved here so that StartProgram gets dir itself and not its own default, dir/user.
  const fs::path user = s.user.empty() ? s.dir : s.user;
  StartProgram({.script = WriteScript(s.dir, s.script), .data = s.data, .user = user});
  if (platform::DetectAdapter() == 0) ADD_FAILURE() << "the headless back end did not open";
  if (s.sound) platform::SoundInit(*s.sound);
  // The sound requests are what a test hears; without a card the speaker's
  // clicks are in the log too.
  platform::SoundLogEnable(true);
  data::State& d = data::state();
  data::LoadCountryIndex();
  // A config from the test wins over CONFIG.DAT; with neither, nothing is assigned here.
  if (s.config)
    d.config = *s.config;
  else if (fs::exists(user / "CONFIG.DAT"))
    data::LoadConfig();
  data::DeriveSoundState();
  if (s.seed) platform::SeedRandom(*s.seed);
  platform::EnterGraphicsMode();
  data::LoadGraphicsBundle();
  data::LoadPanelPalette();
  data::LoadFont();
  platform::SetFont(d.font);
  toolkit::MouseReset();
  toolkit::MouseSetArea(0, 0, 199, 319);
  platform::PaletteSet(s.panelPalette ? d.panelPalette : d.blackPalette, 0, 255);
  if (s.fill) platform::FillScreen(*s.fill);
}

void EndProgram() { shell::ResetProgram(); }

}  // namespace tests
