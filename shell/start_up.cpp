#include "shell/start_up.h"

#include <ctime>
#include <iostream>
#include <string>

#include "data/config_file.h"
#include "data/country_database.h"
#include "data/country_index.h"
#include "data/country_map.h"
#include "data/country_names.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/picture.h"
#include "data/saved_journey.h"
#include "data/settings.h"
#include "data/settings_file.h"
#include "data/sound_state.h"
#include "data/sprite_bundle.h"
#include "data/state.h"
#include "game/atlas.h"
#include "game/records.h"
#include "game/run_game.h"
#include "options/options_screen.h"
#include "platform/background_work.h"
#include "platform/kit/kit.h"
#include "platform/kit/window_state.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "shell/credits_screen.h"
#include "shell/main_menu.h"
#include "shell/manual_viewer.h"
#include "shell/state.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/message_window.h"
#include "toolkit/wait_for_key.h"

namespace shell {

namespace colour = toolkit::colour;

uint64_t SecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<uint64_t>(local.tm_hour) * 3600 + static_cast<uint64_t>(local.tm_min) * 60 +
         static_cast<uint64_t>(local.tm_sec);
}

namespace {

// The window says so too: the terminal is out of sight when the game was
// started from the desktop. The font and the panel palette are read early
// for it (and again after the intro).
void ShowPasswordAccepted() {
  data::State& d = data::state();
  platform::EnterGraphicsMode();
  data::LoadFont();
  platform::SetFont(d.font);
  data::LoadPanelPalette();
  platform::PaletteSet(d.panelPalette, 0, 255);
  auto centred = [&](platform::TextId id, int y) {
    const std::string& text = platform::Text(id);
    platform::DrawText(colour::kWhite, colour::kBlack, text, (platform::kWidth - d.font[0] * static_cast<int>(text.size())) / 2, y);
  };
  centred(platform::TextId::kPasswordAccepted, 85);
  centred(platform::TextId::kPasswordPressKey, 105);
}

// Over the menu, in the classroom mode.
void RefuseOptions() {
  State& s = state();
  const std::string& text = platform::Text(platform::TextId::kClassroomNoOptions);
  const std::vector<std::string> lines = platform::WrapText(text, 30);
  toolkit::Message m{{60, 70, 260, 96 + 10 * static_cast<int>(lines.size())},
                     platform::Text(platform::TextId::kClassroomTitle),
                     {},
                     {}};
  for (size_t i = 0; i < lines.size(); ++i) m.lines.push_back({2 + 10 * static_cast<int>(i), lines[i]});
  toolkit::MessageWindow(m, s.background, s.windowBlock);
}

// "Jugar" with a journey saved: "No" first and focused, so a stray Enter
// keeps the journey.
bool ConfirmReplacingJourney() {
  State& s = state();
  const std::string sound = data::state().sound.buttonSound;
  const std::vector<std::string> lines = platform::WrapText(platform::Text(platform::TextId::kReplaceJourneyAsk), 30);
  const int buttons = 22 + 10 * static_cast<int>(lines.size());  // from the window's top
  toolkit::Message m{{60, 60, 260, 60 + buttons + 22},
                     platform::Text(platform::TextId::kReplaceJourneyTitle),
                     {},
                     {{50, buttons, toolkit::CentreCaption(platform::Text(platform::TextId::kButtonNo), 4), sound},
                      {118, buttons, toolkit::CentreCaption(platform::Text(platform::TextId::kButtonYes), 4), sound}}};
  for (size_t i = 0; i < lines.size(); ++i) m.lines.push_back({2 + 10 * static_cast<int>(i), lines[i]});
  return toolkit::MessageWindow(m, s.background, s.windowBlock) == 2;
}

// A saved journey damaged is set aside now, with its note, as the settings
// are: the menu then offers none.
void LookAtSavedJourney() {
  data::SavedJourney unused;
  data::LoadJourney(unused);
}

}  // namespace

platform::WindowState KeptWindow() {
  using data::Setting;
  platform::WindowState w;
  w.width = data::SettingNumber(Setting::kWindowWidth);
  w.height = data::SettingNumber(Setting::kWindowHeight);
  w.fullscreen = data::SettingOn(Setting::kFullScreen);
  w.scaling = data::SettingOn(Setting::kWholeScaling) ? platform::Scaling::kWhole : platform::Scaling::kFit;
  return w;
}

void KeepWindow() {
  using data::Setting;
  const std::optional<platform::WindowState> w = platform::WindowNow();
  if (!w || *w == KeptWindow()) return;
  data::SetSetting(Setting::kWindowWidth, w->width);
  data::SetSetting(Setting::kWindowHeight, w->height);
  data::SetSetting(Setting::kFullScreen, w->fullscreen);
  data::SetSetting(Setting::kWholeScaling, w->scaling == platform::Scaling::kWhole);
  // The window's size is not worth a fatal error on the way out: the
  // reason is told, and the next window opens as this one did.
  try {
    data::SaveSettingsOf({Setting::kWindowWidth, Setting::kWindowHeight, Setting::kFullScreen, Setting::kWholeScaling});
  } catch (const platform::FatalError& e) {
    std::cerr << e.message << "\n";
  }
}

bool StartUp(const RunSettings& settings) {
  data::State& d = data::state();
  // A language not built in leaves the screens in Spanish.
  platform::ChooseLanguage(settings.language);
  // The shared tables are the layers' states, fresh at this point; the
  // continent string is built in.
  data::LoadCountryIndex();
  // The files read later, in the middle of a screen, are looked at now,
  // while the window opens: they only read, and a damaged one is told
  // first, as it is without a window.
  std::vector<platform::CheckedPicture> pictures;
  platform::BackgroundWork checks([&pictures] {
    data::CheckCountryDatabase();
    data::LoadCountryNames();
    pictures = data::CheckPictures();
    data::CheckSpriteBundles();
    data::LoadCountryMap();
  });
  platform::SeedRandom(settings.seed ? *settings.seed : SecondsSinceMidnight());
  state().startVideoMode = platform::GetVideoMode();
  // The settings come before the window, which opens as it was left.
  if (settings.classCode) d.classCodeForRun = *settings.classCode;
  data::LoadSettings();
  platform::SetStartWindow(KeptWindow());
  const int adapter = platform::DetectAdapter();
  checks.Finish();
  platform::KeepPictures(std::move(pictures));
  // The back end has said on standard error why no window could be opened.
  if (adapter == 0) return false;
  // A first run gets the shipped CONFIG.DAT and RECORDS.DAT.
  platform::PrepareUserDir();
  data::CopyShippedFiles();
  data::LoadConfig();
  LookAtSavedJourney();
  state().configNoticeDue = d.configDamaged;
  state().classroom = settings.classroom;
  if (settings.specialPassword && settings.classroom) {
    // A pupil who knows the password gets the money the teacher chose.
    platform::TextWrite(platform::Text(platform::TextId::kClassroomNoPassword) + "\n");
  } else if (settings.specialPassword) {
    platform::TextWrite(platform::Text(platform::TextId::kPasswordAccepted) + "\n");
    // Only for this run: the options screen reads CONFIG.DAT again.
    d.config.moneyAtStart = 30000;
    ShowPasswordAccepted();
    toolkit::WaitForKeyOrClick();
  }
  platform::SoundInit(settings.sound);
  data::DeriveSoundState();

  platform::EnterGraphicsMode();
  data::ShowPicture("INTRO.000", 0);
  // The intro always has its music when there is a card, whatever the
  // music flag says.
  if (d.sound.driverPresent && platform::SoundStatus(platform::kMusicDevice) == 0) {
    int status = 0;
    platform::SoundLoad(platform::kMusicDevice, "TOY.CMF", status);
    platform::SoundStart(platform::kMusicDevice);
  }
  platform::PaletteFadeIn(d.picturePalette, 0, 255, 10);
  toolkit::WaitForKeyOrClick();
  platform::PaletteFadeBetween(d.picturePalette, d.blackPalette, 0, 255, 40);
  platform::FillScreen(colour::kBlack);

  data::LoadGraphicsBundle();
  data::LoadPanelPalette();
  data::LoadFont();
  platform::SetFont(d.font);
  toolkit::MouseReset();
  toolkit::MouseSetArea(0, 0, 199, 319);
  platform::PaletteSet(d.blackPalette, 0, 255);
  state().menuRedrawMode = 1;
  if (d.sound.driverPresent) platform::SoundStop(platform::kMusicDevice);
  return true;
}

void MainLoop() {
  State& s = state();
  for (;;) {
    switch (MainMenu(s.menuRedrawMode)) {
      case kPlay:
        // A journey saved is not lost without a word.
        if (data::JourneySaved() && !ConfirmReplacingJourney()) {
          s.menuRedrawMode = 0;
          break;
        }
        game::RunGame();
        s.menuRedrawMode = 1;
        break;
      case kContinue:
        game::ContinueJourney();
        s.menuRedrawMode = 1;
        break;
      case kOptions:
        if (s.classroom) {
          RefuseOptions();
          s.menuRedrawMode = 0;
          break;
        }
        options::OptionsScreen();
        s.menuRedrawMode = 1;
        break;
      case kManual:
        ManualViewer(data::state().exitButton, data::state().sound.exitSound);
        s.menuRedrawMode = 1;
        break;
      case kRecords:
        game::ShowRecords(s.background, s.windowBlock);
        s.menuRedrawMode = 0;
        break;
      case kCredits:
        CreditsScreen(s.background, s.windowBlock);
        s.menuRedrawMode = 0;
        break;
      case kAtlas:
        game::Atlas();
        s.menuRedrawMode = 1;
        break;
      case kQuit:
        return;
    }
  }
}

// The thanks from column 8 under their heading, the distribution notice,
// the help heading and line (from column 9), and the end.
std::string FarewellText() {
  using platform::TextId;
  auto lines = [](TextId id, int indent) {
    std::string t;
    for (const std::string& l : platform::WrapText(platform::Text(id), 80 - indent))
      t += std::string(static_cast<size_t>(indent), ' ') + l + "\n";
    return t;
  };
  std::string t = lines(TextId::kFarewellThanks, 0);
  t += lines(TextId::kFarewellThanked, 7);
  t += "\n\n";
  t += lines(TextId::kFarewellFree, 0);
  t += lines(TextId::kFarewellHelp, 0);
  t += lines(TextId::kFarewellHelpWhere, 8);
  t += "\n\n";
  t += lines(TextId::kFarewellEnd, 0);
  return t;
}

void ShutDown() {
  data::State& d = data::state();
  toolkit::MouseHide();
  data::ShowPicture("ZQ.000", 0);
  platform::PaletteFadeIn(d.picturePalette, 0, 255, 10);
  toolkit::WaitForKeyOrClick();
  platform::PaletteFadeBetween(d.picturePalette, d.blackPalette, 0, 255, 40);
  KeepWindow();
  platform::SetVideoMode(state().startVideoMode);
  platform::LeaveGraphicsMode();
  platform::TextWrite(FarewellText());
}

}  // namespace shell
