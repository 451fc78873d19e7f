// The settings beyond CONFIG.DAT (whose 24 values stay as they are): one
// row each in kSettings, kept in AJUSTES.TXT of the user directory. A
// setting the file does not name has its default, so a file written before
// a setting existed, or no file at all, plays as the game always has.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace data {

// A new setting is a name here and a row in kSettings (settings.cpp), in
// the same order; the options page "Más opciones" shows it when it is given
// a row there too (options/more_options.cpp).
enum class Setting {
  kMapQuestion,    // "¿Dónde está?" on the world map before the ticket
  kFlagQuestions,  // the category Banderas
  kFlagsAlike,     // its wrong answers are the flags most like the right one
  // The window as the player left it (platform/kit/window_state.h).
  kWindowWidth,
  kWindowHeight,
  kFullScreen,
  kWholeScaling,  // the picture by whole multiples only (--scale entero)
  // The countries of a game (data/country_sets.h): a named set instead of
  // the continents, and the teacher's own list.
  kCountrySet,
  kMyList,
  // The class code 1..999999 (0: none): every pupil of a class who plays
  // with it gets the same origin and the same questions and answers.
  kClassCode,
  kCount
};
constexpr int kSettingCount = static_cast<int>(Setting::kCount);

// What a setting holds: a whole number within lo..hi (a switch is 0..1), or
// a text of at most hi bytes (code page 850, no control characters).
enum class SettingKind { kNumber,
                         kText };

struct SettingRow {
  Setting id;
  std::string_view key;  // its name in the file: lower case, digits, '_'
  SettingKind kind;
  int32_t lo, hi;         // the range, or (texts) 0 and the longest length
  int32_t number;         // the default of a number
  std::string_view text;  // the default of a text
};

const SettingRow& SettingInfo(Setting s);
// The rows in file order.
const std::array<SettingRow, kSettingCount>& SettingRows();

// The values in play, and the lines of the file this program does not know
// (a later version's settings), kept as they were so a save leaves them.
struct Settings {
  std::array<int32_t, kSettingCount> numbers{};
  std::array<std::string, kSettingCount> texts;
  std::string foreignLines;  // whole lines with their CR LF
};

// Every setting at its default.
Settings DefaultSettings();

// The values in play (data::state().settings).
int32_t SettingNumber(Setting s);
bool SettingOn(Setting s);
const std::string& SettingText(Setting s);
// Sets a value in play, brought within the row's range (a text cut to its
// length); AJUSTES.TXT changes only with SaveSettings.
void SetSetting(Setting s, int32_t value);
void SetSettingText(Setting s, std::string_view text);

}  // namespace data
