// The window's sound keys as a pure filter: which presses are the back
// end's own and which go on to the game, and the title that shows the level.
#include <gtest/gtest.h>

#include "platform/sound/volume_keys.h"

namespace {
using platform::VolumeKey;

TEST(VolumeKeys, OnlyCtrlCombinationsAreTakenFromTheGame) {
  struct Case {
    bool ctrl, alt;
    const char* name;
    VolumeKey key;
  };
  const Case cases[] = {
      {true, false, "M", VolumeKey::kMute},
      {true, false, "m", VolumeKey::kMute},
      {true, false, "Up", VolumeKey::kLouder},
      {true, false, "Down", VolumeKey::kSofter},
      {true, false, "Keypad +", VolumeKey::kLouder},
      {true, false, "Keypad -", VolumeKey::kSofter},
      // M is a hot key and a letter of names; the arrows move the focus.
      {false, false, "M", VolumeKey::kNone},
      {false, false, "Up", VolumeKey::kNone},
      {false, false, "Down", VolumeKey::kNone},
      {false, false, "Keypad +", VolumeKey::kNone},
      // AltGr may come as Ctrl+Alt and types characters.
      {true, true, "M", VolumeKey::kNone},
      {true, true, "Up", VolumeKey::kNone},
      {true, false, "Left", VolumeKey::kNone},
      {true, false, "N", VolumeKey::kNone},
      {true, false, "+", VolumeKey::kNone},
      {true, false, "Keypad 8", VolumeKey::kNone},
      {true, false, "", VolumeKey::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::VolumeKeyFor(c.ctrl, c.alt, c.name), c.key)
        << (c.ctrl ? "Ctrl+" : "") << (c.alt ? "Alt+" : "") << c.name;
}

TEST(VolumeKeys, TitleShowsThePercentOrSilence) {
  EXPECT_EQ(platform::VolumeTitle(6, false), "Trotamapa - volumen 60%");
  EXPECT_EQ(platform::VolumeTitle(10, false), "Trotamapa - volumen 100%");
  EXPECT_EQ(platform::VolumeTitle(0, false), "Trotamapa - volumen 0%");
  EXPECT_EQ(platform::VolumeTitle(6, true), "Trotamapa - silencio");
}

}  // namespace
