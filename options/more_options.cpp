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
#include "toolkit/text_field.h"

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
// round button each (by data::CountrySet, in two columns under the class
// code), and on the lowest row the button that opens the teacher's list.
struct SetPlace {
  TextId caption;
  int x, y;
};
// The rows stand 17 apart, and after a tap each button answers 3 rows
// above and below its own 11: a finger's 24 CSS pixels upright on a phone.
constexpr int kSetTitleY = 111, kSetFirstY = 123, kSetStep = 17, kSetRightX = 148, kSetTouchMargin = 3;
constexpr SetPlace kSetPlaces[data::kCountrySetCount] = {
    {TextId::kMoreSetContinents, 10, kSetFirstY},
    {TextId::kMoreSetSpanish, kSetRightX, kSetFirstY},
    {TextId::kMoreSetEuropean, 10, kSetFirstY + kSetStep},
    {TextId::kMoreSetLatin, kSetRightX, kSetFirstY + kSetStep},
    {TextId::kMoreSetLargest, kSetRightX, kSetFirstY + 2 * kSetStep},
    {TextId::kMoreSetMyList, 10, kSetFirstY + 2 * kSetStep},
};
// The list's button stands on the page's lowest row, left of "Guardar".
constexpr int kChooseX = 8, kChooseY = 180;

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
    const SetPlace& place = kSetPlaces[i];
    const std::string caption = i == static_cast<int>(data::CountrySet::kMyList)
                                    ? Text(place.caption, {std::to_string(data::MyList().size())})
                                    : Text(place.caption);
    toolkit::RadioButton(place.x, place.y, caption, i + 1, c.chosen, c.record, sound, kSetTouchMargin);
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
  toolkit::EtchedFrame(3, 36, 316, 175);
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

// The class code: a field of six digits beside its label, opened by a
// click on it or by its letter, that starts with the code in play. Empty,
// or 0, is no code.
constexpr int kCodeRowY = kFirstRowY + kRowStep * static_cast<int>(std::size(kMoreOptions));
constexpr int kCodeFieldX = 112;
constexpr int kCodeDigits = 6;

std::string CodeShown() {
  const int code = data::SettingNumber(Setting::kClassCode);
  return code == 0 ? std::string() : std::to_string(code);
}

void DrawCodeField() {
  bool inactive = false;
  toolkit::TextField(kCodeFieldX, kCodeRowY - 2, kCodeDigits, inactive);
  toolkit::MouseHide();
  platform::DrawText(colour::kBlack, colour::kGrey, CodeShown(), kCodeFieldX + 3, kCodeRowY - 1);
  toolkit::MouseShow();
}

void ClassCodeRow() {
  const toolkit::Caption label = toolkit::ReadCaption(Text(TextId::kMoreClassCode));
  if (!toolkit::ScreenDrawn()) {
    toolkit::MouseHide();
    platform::DrawText(colour::kBlack, colour::kGrey, label.text, 10, kCodeRowY);
    if (label.hot != std::string::npos)
      platform::DrawText(colour::kBlue, colour::kGrey, label.text.substr(label.hot, 1),
                         10 + 6 * static_cast<int>(label.hot), kCodeRowY);
    platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kMoreClassCodeNone),
                       kCodeFieldX + 6 * kCodeDigits + 12, kCodeRowY);
    platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kMoreClassCodeHelp), 10, kCodeRowY + 12);
    toolkit::MouseShow();
    DrawCodeField();
  }
  int mx = 0, my = 0, left = 0, right = 0;
  toolkit::MouseRead(mx, my, left, right);
  const std::string key = toolkit::KeyPeek();
  // After a tap the label and the rows round the field answer too: 17 rows
  // (24 CSS pixels upright on a phone) between the switch above and the
  // title of the sets, which answers nothing.
  const bool touch = platform::TouchPointer();
  const bool onField =
      left == 1 && mx > (touch ? 9 : kCodeFieldX) && mx <= kCodeFieldX + 6 * kCodeDigits + 7 &&
      (touch ? my >= kCodeRowY - 3 && my <= kCodeRowY + 13 : my > kCodeRowY - 2 && my <= kCodeRowY + 10);
  const char hot = label.hot == std::string::npos ? '\0' : label.text[label.hot];
  const bool hotKey = hot != '\0' && key.size() == 1 && (key[0] == hot || key[0] == hot - 'a' + 'A');
  if (!onField && !hotKey) return;
  toolkit::KeyFlush();
  bool active = true;
  const std::string typed =
      toolkit::TextField(kCodeFieldX, kCodeRowY - 2, kCodeDigits, active, toolkit::FieldKind::kDigits, CodeShown());
  data::SetSetting(Setting::kClassCode, typed.empty() ? 0 : std::stoi(typed));
  DrawCodeField();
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
    ClassCodeRow();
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
