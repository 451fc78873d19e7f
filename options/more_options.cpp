#include "options/more_options.h"

#include <array>
#include <string>

#include "data/country_sets.h"
#include "data/settings_file.h"
#include "data/state.h"
#include "options/message_window.h"
#include "options/my_list_screen.h"
#include "options/options_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/radio_button.h"
#include "toolkit/screen.h"
#include "toolkit/spinner.h"

namespace options {

namespace colour = toolkit::colour;

namespace {

using data::Setting;
using platform::Text;
using platform::TextId;

// One row a setting shown on the page, top to bottom: its label, the hot
// letter of a switch marked (a spinner has none).
struct MoreOption {
  Setting setting;
  TextId label;
};

constexpr MoreOption kMoreOptions[] = {
    {Setting::kMapQuestion, TextId::kMoreMapQuestion},
    {Setting::kFlagQuestions, TextId::kMoreFlagQuestions},
    {Setting::kFlagsAlike, TextId::kMoreFlagsAlike},
};

constexpr int kFirstRowY = 46;
constexpr int kRowStep = 14;
constexpr int kSpinnerX = 250;

// The countries of a game: one choice of the continents or a named set, a
// round button each (data::CountrySet in order), and the button that opens
// the teacher's list.
constexpr TextId kSetChoices[data::kCountrySetCount] = {TextId::kMoreSetContinents, TextId::kMoreSetSpanish,
                                                        TextId::kMoreSetEuropean, TextId::kMoreSetLatin,
                                                        TextId::kMoreSetLargest, TextId::kMoreSetMyList};
constexpr int kSetTitleY = 94, kSetFirstY = 105, kSetStep = 11;
constexpr int kChooseX = 100, kChooseY = kSetFirstY + 5 * kSetStep - 2;

struct SetChoice {
  std::array<int, data::kCountrySetCount + 1> chosen{};  // by radio index 1..6
  std::array<int, 4> record{};
};

void StartSetChoice(SetChoice& c) {
  c.chosen.fill(0);
  c.record.fill(0);
  c.chosen[static_cast<size_t>(data::ChosenSet()) + 1] = 1;
}

// The choice's round buttons.
void SetRows(SetChoice& c) {
  const std::string& sound = data::state().sound.buttonSound;
  if (!toolkit::ScreenDrawn()) {
    toolkit::MouseHide();
    platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kMoreSetTitle), 10, kSetTitleY);
    toolkit::MouseShow();
  }
  for (int i = 0; i < data::kCountrySetCount; ++i) {
    const std::string caption = i == static_cast<int>(data::CountrySet::kMyList)
                                    ? Text(kSetChoices[i], {std::to_string(data::MyList().size())})
                                    : Text(kSetChoices[i]);
    toolkit::RadioButton(14, kSetFirstY + kSetStep * i, caption, i + 1, c.chosen, c.record, sound);
  }
  if (c.record[1] >= 1) data::SetSetting(Setting::kCountrySet, c.record[1] - 1);
}

// The button of the teacher's list, after the page's own buttons so that
// "Guardar" keeps the keyboard when the page opens.
bool ChooseButton() {
  return toolkit::TextButton(kChooseX, kChooseY, Text(TextId::kMoreSetChoose), data::state().sound.buttonSound);
}

void DrawPage() {
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);
  toolkit::LabelPanel(10, 3, 150, 16, Text(TextId::kOptionsMore));
  toolkit::EtchedFrame(3, 36, 316, 170);
  for (size_t i = 0; i < std::size(kMoreOptions); ++i) {
    const data::SettingRow& r = data::SettingInfo(kMoreOptions[i].setting);
    if (r.lo == 0 && r.hi == 1) continue;  // a switch draws its own label
    platform::DrawText(colour::kBlack, colour::kGrey, toolkit::ReadCaption(Text(kMoreOptions[i].label)).text, 10,
                       kFirstRowY + kRowStep * static_cast<int>(i));
  }
}

void Row(const MoreOption& o, int y) {
  const data::SettingRow& r = data::SettingInfo(o.setting);
  const int value = data::SettingNumber(o.setting);
  if (r.kind != data::SettingKind::kNumber) return;  // texts get a field of their own when one is shown
  if (r.lo == 0 && r.hi == 1) {
    data::SetSetting(o.setting, OptionToggle(10, y, Text(o.label), value, data::state().sound.buttonSound));
  } else {
    // The spinner counts from 0; the setting's own range is kept by SetSetting.
    data::SetSetting(o.setting, r.lo + toolkit::Spinner(kSpinnerX, y, r.hi - r.lo, 1, value - r.lo));
  }
}

void Save() {
  try {
    data::SaveSettings();
  } catch (const platform::FatalError&) {
    ShowWriteFailure(std::string(data::kSettingsFile));
  }
}

}  // namespace

void MoreOptions() {
  data::State& d = data::state();
  toolkit::KeyFlush();
  DrawPage();
  // What another copy of the game saved meanwhile is what the page opens on.
  data::LoadSettings();
  SetChoice sets;
  StartSetChoice(sets);
  for (;;) {
    for (size_t i = 0; i < std::size(kMoreOptions); ++i)
      Row(kMoreOptions[i], kFirstRowY + kRowStep * static_cast<int>(i));
    SetRows(sets);
    const std::string& sound = d.sound.buttonSound;
    const bool leave = toolkit::PictureButton(d.exitButton, 285, 3, toolkit::kKeyEsc, d.sound.exitSound);
    const bool save = toolkit::TextButton(133, 180, Text(TextId::kOptionsSave), sound);
    const bool cancel = toolkit::TextButton(184, 180, Text(TextId::kButtonCancel), sound);
    // "Aceptar" has no hot letter here: its letters are the switches' and
    // the other buttons'; Tab or the arrows and Enter reach it.
    const bool ok = toolkit::TextButton(247, 180, toolkit::CentreText(toolkit::ReadCaption(Text(TextId::kButtonOk)).text, 8), sound,
                                        toolkit::HotKeys{}) != 0;
    if (ChooseButton()) {
      // The list accepted is the set in play: that is what it was made for.
      if (MyListScreen()) data::SetSetting(Setting::kCountrySet, static_cast<int>(data::CountrySet::kMyList));
      StartSetChoice(sets);
      DrawPage();
      continue;
    }
    if (cancel) data::LoadSettings();
    if (leave || cancel || ok) break;
    if (save) Save();
    if (!toolkit::ScreenDrawn()) {
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      toolkit::MouseShow();
    }
  }
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(1);
}

}  // namespace options
