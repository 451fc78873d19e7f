#include "options/more_options.h"

#include "data/settings_file.h"
#include "data/state.h"
#include "options/message_window.h"
#include "options/options_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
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
  for (;;) {
    for (size_t i = 0; i < std::size(kMoreOptions); ++i)
      Row(kMoreOptions[i], kFirstRowY + kRowStep * static_cast<int>(i));
    const std::string& sound = d.sound.buttonSound;
    const bool leave = toolkit::PictureButton(d.exitButton, 285, 3, toolkit::kKeyEsc, d.sound.exitSound);
    const bool save = toolkit::TextButton(133, 180, Text(TextId::kOptionsSave), sound);
    const bool cancel = toolkit::TextButton(184, 180, Text(TextId::kButtonCancel), sound);
    // "Aceptar" has no hot letter here: its letters are the switches' and
    // the other buttons'; Tab or the arrows and Enter reach it.
    const bool ok = toolkit::TextButton(247, 180, toolkit::CentreText(toolkit::ReadCaption(Text(TextId::kButtonOk)).text, 8), sound,
                                        toolkit::HotKeys{}) != 0;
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
