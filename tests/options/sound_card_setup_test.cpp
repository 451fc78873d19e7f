// The sound card setup as a participant uses it, and the panel behind the
// options screen.
#include <gtest/gtest.h>

#include "data/config_file.h"
#include "data/state.h"
#include "options/configuration_panel.h"
#include "options/sound_card_setup.h"
#include "platform/kit/kit.h"
#include "platform/kit/png_file.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "support/options_fixture.h"

namespace {

using namespace optionstest;

const std::string kCancel = Press(200, 183) + Wait(20);
const std::string kAccept = Press(270, 183) + Wait(20);
const std::string kExit = Press(295, 15) + Wait(20);
const std::string kMusic = Press(25, 155);
const std::string kEffects = Press(73, 155);
// The same Esc leaves the setup and drops its changes when no message is open, so use this only
// after an accept that brings one up.
const std::string kCloseMessage = Key("Esc") + Wait(20);

// Each test drives the real setup by script, then looks at the configuration in memory and at
// BLASTER.BAT in the user directory. A false result from Run means the script ended with the setup
// or its message still open.
class SoundCardSetup : public OptionsTest {
 protected:
  // The setup over a lit panel palette, with CONFIG.DAT and the memory
  // holding the test configuration; true when it returned by itself.
  bool Run(const std::string& script) {
    // A test that makes the user directory read-only has to write CONFIG.DAT first; this check
    // then keeps Run from writing there again.
    if (!std::filesystem::exists(UserPath("CONFIG.DAT"))) WriteConfig(DefaultConfig());
    StartSession(Wait(5) + script);
    // The setup is started here without the options screen, which otherwise fades the panel in, so
    // the palette is set by hand.
    platform::PaletteSet(data::state().panelPalette, 0, 255);
    return RunUntilScriptEnds([] { options::SoundCardSetup(); });
  }
  const data::Config& Memory() const { return data::state().config; }
  bool HasBlaster() const { return std::filesystem::exists(UserPath("BLASTER.BAT")); }
};

// Memory holds 1-based positions in each group of buttons, while the file holds the card's own
// values: port choice 2 is written as A240, interrupt choice 6 as I10 and DMA choice 1 as D0.
TEST_F(SoundCardSetup, RadioChoicesGoIntoBlasterFile) {
  struct Case {
    const char* what;
    std::string choose;
    int port, interrupt, dma;
    const char* line;
  };
  const Case cases[] = {
      {"hot letters", Key("4") + Key("U") + Key("0"), 2, 6, 1, "SET BLASTER=A240 I10 D0 T3"},
      {"more hot letters", Key("8") + Key("n") + Key("3"), 4, 2, 3, "SET BLASTER=A280 I3 D3 T3"},
      {"clicks", Press(19, 104) + Press(125, 124) + Press(243, 84), 3, 5, 1, "SET BLASTER=A260 I7 D0 T3"},
      {"only the interrupt", Key("T"), 1, 3, 2, "SET BLASTER=A220 I4 D1 T3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    // A changed card brings up a message after accepting; without the closing key the script would
    // end there and Run would give false.
    ASSERT_TRUE(Run(k.choose + kAccept + kCloseMessage));
    EXPECT_EQ(Memory().portChoice, k.port);
    EXPECT_EQ(Memory().interruptChoice, k.interrupt);
    EXPECT_EQ(Memory().dmaChoice, k.dma);
    EXPECT_EQ(ReadUser("BLASTER.BAT"), std::string("@ECHO OFF\r\n") + k.line + "\r\n");
  }
}

TEST_F(SoundCardSetup, TheSameCardAgainWritesNothing) {
  // The stored choices chosen again: no message window to close.
  ASSERT_TRUE(Run(Key("2") + Key("E") + Key("1") + kAccept));
  EXPECT_FALSE(HasBlaster());
}

TEST_F(SoundCardSetup, TheMessageSaysTheFileIsWrittenAndTheSoundUnchanged) {
  // Nothing closes the message, so the script runs out with it on screen. BLASTER.BAT must exist
  // by then.
  EXPECT_FALSE(Run(Key("6") + kAccept + Shot("message.png")));
  EXPECT_TRUE(HasBlaster());
  ExpectGolden(ShotPath("message.png"), "sound_setup_message.png");
}

TEST_F(SoundCardSetup, AFailedBlasterWriteKeepsTheOldFile) {
  WriteConfig(DefaultConfig());
  WriteUser("BLASTER.BAT", "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n");
  MakeUserDirReadOnly();
  // Only the failure notice: nothing was saved. The setup still returns.
  ASSERT_TRUE(Run(Key("8") + kAccept + Shot("failed.png") + kCloseMessage));
  EXPECT_EQ(ReadUser("BLASTER.BAT"), "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n");
  // The choice stays in memory although the file still names port 220.
  EXPECT_EQ(Memory().portChoice, 4);
  ExpectGolden(ShotPath("failed.png"), "blaster_failed.png");
}

TEST_F(SoundCardSetup, SwitchingEffectsOffSilencesTheButtonsAtOnce) {
  // Without a sound card the buttons click on the speaker while effects
  // are on.
  ASSERT_TRUE(Run(kEffects + kAccept));
  EXPECT_EQ(Memory().effectsFlag, 0);
  EXPECT_EQ(Memory().musicFlag, 1);
  EXPECT_EQ(data::state().sound.buttonSound, "");
  EXPECT_EQ(data::state().sound.exitSound, "");
  EXPECT_FALSE(HasBlaster());
}

// Pressing music twice is back at the stored value before Cancelar, so a cancel that merely
// flipped the switch again would fail that case.
TEST_F(SoundCardSetup, CancelPutsTheSwitchesBack) {
  struct Case {
    const char* what;
    std::string script;
  };
  const Case cases[] = {
      {"music once, Cancelar", kMusic + kCancel},
      {"music twice, Cancelar", kMusic + kMusic + kCancel},
      {"both, exit button", kMusic + kEffects + kExit},
      {"a port and the music, Esc", Key("8") + kMusic + Key("Esc") + Wait(20)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(k.script));
    EXPECT_EQ(data::ConfigValues(Memory()), data::ConfigValues(DefaultConfig()));
    EXPECT_FALSE(HasBlaster());
  }
}

// The pixels of the screen where an image was put at (x, y).
bool ShowsImage(const platform::Image& img, int x, int y) {
  const auto& frame = platform::state().frame;
  // Pixels start at index 4 of the image, row by row. For an image at (13, 143), its first pixel
  // is compared with frame position 143 * 320 + 13 = 45773. The image must lie wholly on the
  // screen, as nothing is clipped.
  const int w = platform::ImageWidth(img), h = platform::ImageHeight(img);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (frame[static_cast<size_t>((y + j) * platform::kWidth + x + i)] != img[static_cast<size_t>(4 + j * w + i)])
        return false;
  return true;
}

TEST_F(SoundCardSetup, SwitchesShowTheirImages) {
  const data::State& d = data::state();
  WriteConfig(DefaultConfig());
  StartSession(Wait(5) + Shot("open.png") + kMusic + Wait(5) + "quit\n");
  platform::PaletteSet(d.panelPalette, 0, 255);
  // The script quits with the setup still open, so the frame keeps the switches as last drawn.
  EXPECT_FALSE(RunUntilScriptEnds([] { options::SoundCardSetup(); }));
  EXPECT_TRUE(ShowsImage(d.musicOff, 13, 143));
  EXPECT_TRUE(ShowsImage(d.effectsOn, 61, 143));
  ExpectGolden(ShotPath("open.png"), "sound_setup.png");
}

TEST_F(SoundCardSetup, PanelIsTheSameEveryTime) {
  StartSession("wait 1000\n");
  const data::State& d = data::state();
  platform::PaletteSet(d.panelPalette, 0, 255);
  options::DrawConfigurationPanel();
  EXPECT_EQ(platform::state().dac, d.blackPalette);  // the options screen fades it in
  // This must be a copy: a reference would follow the second drawing and compare the frame with
  // itself.
  const auto first = platform::state().frame;
  // Filling the screen with another colour exposes any pixel the panel leaves unpainted.
  platform::DrawFilledBox(4, 0, 0, 319, 199);
  options::DrawConfigurationPanel();
  EXPECT_EQ(platform::state().frame, first);
  const auto shot = ShotPath("panel.png");
  // The picture takes the panel's palette because the one in force is black at this point.
  ASSERT_TRUE(platform::WritePng(shot.string(), first.data(), platform::kWidth, platform::kHeight,
                                 d.panelPalette.data()));
  ExpectGolden(shot, "configuration_panel.png");
}

}  // namespace
