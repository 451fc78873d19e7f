#include "data/settings.h"

#include <algorithm>

#include "data/state.h"

namespace data {
namespace {

using K = SettingKind;

// One row a setting: its name in AJUSTES.TXT, its kind, range and default.
// The defaults are the game as it plays without the file.
constexpr std::array<SettingRow, kSettingCount> kSettings{{
    {Setting::kMapQuestion, "pregunta_mapa", K::kNumber, 0, 1, 0, ""},
    {Setting::kFlagQuestions, "banderas", K::kNumber, 0, 1, 0, ""},
    {Setting::kFlagsAlike, "banderas_parecidas", K::kNumber, 0, 1, 0, ""},
    {Setting::kWindowWidth, "ventana_ancho", K::kNumber, 200, 16384, 960, ""},
    {Setting::kWindowHeight, "ventana_alto", K::kNumber, 200, 16384, 720, ""},
    {Setting::kFullScreen, "pantalla_completa", K::kNumber, 0, 1, 0, ""},
    {Setting::kWholeScaling, "escala_entera", K::kNumber, 0, 1, 0, ""},
    {Setting::kCountrySet, "conjunto_paises", K::kNumber, 0, 5, 0, ""},
    // Country numbers: every one fits with room for the commas and blanks
    // of a list written by hand.
    {Setting::kMyList, "mi_lista", K::kText, 0, 2000, 0, ""},
    {Setting::kClassCode, "clase", K::kNumber, 0, 999999, 0, ""},
}};

constexpr bool RowsInOrder() {
  for (int i = 0; i < kSettingCount; ++i)
    if (static_cast<int>(kSettings[i].id) != i || kSettings[i].key.empty()) return false;
  return true;
}
static_assert(RowsInOrder(), "kSettings holds one row per Setting, in its order");

int Index(Setting s) { return static_cast<int>(s); }

}  // namespace

const SettingRow& SettingInfo(Setting s) { return kSettings[Index(s)]; }
const std::array<SettingRow, kSettingCount>& SettingRows() { return kSettings; }

Settings DefaultSettings() {
  Settings v;
  for (const SettingRow& r : kSettings) {
    v.numbers[Index(r.id)] = r.number;
    v.texts[Index(r.id)] = std::string(r.text);
  }
  return v;
}

int32_t SettingNumber(Setting s) { return state().settings.numbers[Index(s)]; }
bool SettingOn(Setting s) { return SettingNumber(s) != 0; }
const std::string& SettingText(Setting s) { return state().settings.texts[Index(s)]; }

void SetSetting(Setting s, int32_t value) {
  const SettingRow& r = SettingInfo(s);
  state().settings.numbers[Index(s)] = std::clamp(value, r.lo, r.hi);
}

void SetSettingText(Setting s, std::string_view text) {
  const SettingRow& r = SettingInfo(s);
  std::string t;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20) t += c;
  state().settings.texts[Index(s)] = t.substr(0, static_cast<size_t>(std::max(0, r.hi)));
}

}  // namespace data
