// The options screen's loop: the switches, the spinners, the origin list and
// the buttons, called in the same order on every pass.
#include "options/options_screen.h"

#include <array>
#include <vector>

#include "data/config_file.h"
#include "data/state.h"
#include "options/blaster_file.h"
#include "options/configuration_panel.h"
#include "options/message_window.h"
#include "options/more_options.h"
#include "options/origin_list.h"
#include "options/sound_card_setup.h"
#include "options/state.h"
#include "platform/files/cp850.h"
#include "platform/files/user_lock.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/spinner.h"
#include "toolkit/window.h"

namespace options {

namespace colour = toolkit::colour;

namespace {

struct Toggle {
  int flag;  // the CONFIG.DAT value it switches, 1..15
  int x, y;
  platform::TextId label;  // its hot letter marked
};

// The categories CONFIG.DAT switches, in a column in table order.
std::vector<Toggle> CategoryToggles() {
  std::vector<Toggle> out;
  for (const data::Category& k : data::Categories())
    if (k.configSlot != 0) out.push_back({k.configSlot, 10, 70 + 10 * static_cast<int>(out.size()), k.label});
  return out;
}

// The continents in a row.
std::vector<Toggle> ContinentToggles() {
  constexpr std::array<int, data::kContinentTable.size()> kX = {10, 80, 140, 190, 255};
  std::vector<Toggle> out;
  for (size_t i = 0; i < data::kContinentTable.size(); ++i) {
    const data::Continent& k = data::kContinentTable[i];
    out.push_back({k.configSlot, kX[i], 40, k.label});
  }
  return out;
}

// One set of switches that keeps at least `least` of them on: a switch that
// is on runs only while more than that many are on, or when the whole screen
// is being drawn. The count is taken once, before the switches.
void ToggleSet(const std::vector<Toggle>& set, int least, bool drawAll) {
  data::Config& c = data::state().config;
  int on = 0;
  for (const Toggle& t : set) on += data::On(c.flags[t.flag]);
  for (const Toggle& t : set) {
    int16_t& flag = c.flags[t.flag];
    if (!data::On(flag) || on > least || drawAll)
      flag = static_cast<int16_t>(OptionToggle(t.x, t.y, platform::Text(t.label), data::On(flag),
                                               data::state().sound.buttonSound));
  }
}

int OriginList(int& origin) {
  State& s = state();
  // The list opens on the origin itself, so a stored origin stays chosen
  // through the screen's redraws. It shows the names in alphabetical order;
  // the origin stays a position in the game's list.
  int row = OriginRow(origin);
  toolkit::ListBox({.x = 160, .y = 50, .width = kOriginWidth, .rows = 4, .items = s.originRows, .count = OriginListLength(), .title = platform::Text(platform::TextId::kCountryListTitle), .marks = s.originMarks, .letterJump = true, .keepSelection = true},
                   row);
  origin = OriginAtRow(row);
  return origin;
}

// The list box of a new continent set draws itself on a pass of its own.
// That pass forgets which focus groups the screen has; they are given back,
// so Tab still reaches the buttons and spinners afterwards.
void RedrawOriginList(int16_t& origin) {
  std::array<bool, 5> had{};
  for (int g = 1; g <= 4; ++g) had[g] = toolkit::GroupHasMembers(g);
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  int o = origin;
  OriginList(o);
  origin = static_cast<int16_t>(o);
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
  for (int g = 1; g <= 4; ++g)
    if (had[g]) toolkit::GroupRegister(g);
}

void ShowOrigin(int origin) {
  toolkit::MouseHide();
  platform::DrawText(colour::kWhite, kOriginBoxColour, toolkit::FitText(OriginName(origin), kOriginWidth), kOriginX,
                     kOriginY);
  toolkit::MouseShow();
  state().originShown = origin;
}

void RememberSaved(const data::Config& c) {
  State& s = state();
  s.savedPort = c.portChoice;
  s.savedInterrupt = c.interruptChoice;
  s.savedDma = c.dmaChoice;
}

// A BLASTER.BAT this run wrote for other card choices than the saved
// configuration holds is written again, so the two files agree however the
// screen is left.
void MatchBlasterFile() {
  const State& s = state();
  if (s.blasterPort == 0) return;
  if (s.blasterPort == s.savedPort && s.blasterInterrupt == s.savedInterrupt && s.blasterDma == s.savedDma)
    return;
  data::Config saved;
  saved.portChoice = static_cast<int16_t>(s.savedPort);
  saved.interruptChoice = static_cast<int16_t>(s.savedInterrupt);
  saved.dmaChoice = static_cast<int16_t>(s.savedDma);
  try {
    WriteBlasterFile(saved);
  } catch (const platform::FatalError&) {
    ShowWriteFailure("BLASTER.BAT");
  }
}

// Both files are written under the user directory's lock, so another copy
// of the game saving at the same moment cannot leave them disagreeing.
void SaveConfig() {
  platform::UserDirLock lock;
  if (!lock.Taken()) {
    ShowWriteFailure("CONFIG.DAT");
    return;
  }
  try {
    data::SaveConfig();
  } catch (const platform::FatalError&) {
    ShowWriteFailure("CONFIG.DAT");
    return;
  }
  RememberSaved(data::state().config);
  MatchBlasterFile();
}

}  // namespace

void OptionsScreen() {
  State& s = state();
  data::State& d = data::state();
  toolkit::KeyFlush();
  toolkit::ClearWindowRect();
  DrawConfigurationPanel();
  data::LoadConfig();
  data::Config& c = d.config;
  RememberSaved(c);
  BuildOriginList(c);
  // The list opens on the stored origin (the last country when the stored
  // position lies past the end of the list).
  c.origin = static_cast<int16_t>(data::OriginPosition(c, OriginListLength()));
  s.originShown = 0;

  bool okPressed = false, morePressed = false;
  for (;;) {
    if (morePressed) {
      // The page draws over the whole screen, which is drawn again after it.
      MoreOptions();
      DrawConfigurationPanel();
      s.originShown = 0;
      morePressed = false;
      // A country set chosen there is another origin list; the drawing
      // pass that follows draws it.
      if (!OriginListIsFor(c)) {
        BuildOriginList(c);
        c.origin = 1;
      }
    }
    const bool firstPass = !toolkit::ScreenDrawn();
    bool afresh = false;
    const std::string& sound = d.sound.buttonSound;
    const std::string soundCaption = toolkit::CentreCaption(platform::Text(platform::TextId::kOptionsSound), 19);
    if (toolkit::TextButton(10, 180, soundCaption, sound)) {
      SoundCardSetup();
      DrawConfigurationPanel();
      toolkit::TextButton(10, 180, soundCaption, d.sound.buttonSound);
      s.originShown = 0;
      afresh = true;
    }
    const bool drawAll = firstPass || afresh;
    ToggleSet(CategoryToggles(), 3, drawAll);
    ToggleSet(ContinentToggles(), 1, drawAll);

    if (!OriginListIsFor(c)) {
      BuildOriginList(c);
      c.origin = 1;
      s.originShown = 0;
      RedrawOriginList(c.origin);
    }

    c.jokersAtStart = static_cast<int16_t>(toolkit::Spinner(190, 135, 9, 1, c.jokersAtStart));
    c.moneyAtStart = toolkit::Spinner(266, 135, 1000, 10, c.moneyAtStart);
    // Under the jokers' arrows, so a finger's areas for the failures reach left.
    c.failureLimit = static_cast<int16_t>(toolkit::Spinner(172, 152, 99, 1, c.failureLimit, toolkit::TouchReach::kLeft));

    int origin = c.origin;
    OriginList(origin);
    c.origin = static_cast<int16_t>(origin);
    if (c.origin != s.originShown) ShowOrigin(c.origin);

    if (toolkit::PictureButton(d.exitButton, 285, 3, toolkit::kKeyEsc, d.sound.exitSound) || okPressed) {
      MatchBlasterFile();
      return;
    }
    using platform::Text;
    using platform::TextId;
    const bool save = toolkit::TextButton(133, 180, Text(TextId::kOptionsSave), d.sound.buttonSound) != 0;
    const bool cancel = toolkit::TextButton(184, 180, Text(TextId::kButtonCancel), d.sound.buttonSound) != 0;
    // "Aceptar" has no hot letter here: its letters are the switches' and
    // the other buttons'; Tab or the arrows and Enter reach it.
    okPressed = toolkit::TextButton(247, 180, toolkit::CentreText(toolkit::ReadCaption(Text(TextId::kButtonOk)).text, 8), d.sound.buttonSound,
                                    toolkit::HotKeys{}) != 0;
    // No hot letter: every letter of its caption is taken on this screen.
    // It stands clear of the rows a finger's areas of the money's arrows
    // take below them.
    morePressed = toolkit::TextButton(222, 160, Text(TextId::kOptionsMore), d.sound.buttonSound,
                                      {.letter = std::string::npos}) != 0;
    if (cancel) {
      data::LoadConfig();
      MatchBlasterFile();
      return;
    }
    if (save && !data::AnyCategoryOn(c)) {
      // A saved game without questions could never be played.
      ShowMessage(Text(TextId::kOptionsCannotSave), Text(TextId::kOptionsNoCategory));
    } else if (save) {
      SaveConfig();
    }

    if (!toolkit::ScreenDrawn()) {
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      toolkit::MouseShow();
      platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
    }
  }
}

}  // namespace options
