/*
 * Converts between the settings text and a Settings value, and ties both to the values in play in
 * state().settings. Parsing starts from the defaults and overwrites what the lines name, while
 * unknown lines travel along as text and are written back last. A fault in the text ends the parse
 * with a FatalError, which loading turns into a message and default values. LoadSettings has to
 * run before SaveSettings, which writes the whole state, unknown lines included; SaveSettingsOf
 * reads the file again and replaces just the settings it is given.
 */
#include "data/settings_file.h"

#include <charconv>
#include <filesystem>
#include <iostream>

#include "data/state.h"
#include "data/text_file.h"
#include "platform/files/user_lock.h"
#include "platform/platform.h"

namespace data {
namespace {

constexpr std::string_view kHeader = "TROTAMAPA AJUSTES ";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// An empty or upper-case key fails here, so "Banderas = 1" is a fault in the file and not an
// unknown setting to keep.
bool IsKey(std::string_view k) {
  if (k.empty()) return false;
  for (char c : k)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Checks the form only: "-5" passes, "-", "+5" and "" do not. The size is left to the caller,
// since any count of digits passes.
bool IsNumber(std::string_view t) {
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

const SettingRow* RowNamed(std::string_view key) {
  for (const SettingRow& r : SettingRows())
    if (r.key == key) return &r;
  return nullptr;
}

void ReadValue(const std::string& label, const SettingRow& r, std::string_view value, Settings& out) {
  const int i = static_cast<int>(r.id);
  const std::string name = label + " " + std::string(r.key);
  if (r.kind == SettingKind::kText) {
    // Trim has taken the outer tabs, so a tab found here stands inside the text.
    for (char c : value)
      if (static_cast<unsigned char>(c) < 0x20) platform::Fatal("Illegal function call: " + name + " holds a control character");
    // Too long a text is refused, where SetSettingText would cut it.
    if (static_cast<int32_t>(value.size()) > r.hi)
      platform::Fatal("Overflow: " + name + " longer than " + std::to_string(r.hi) + " characters");
    out.texts[i] = std::string(value);
    return;
  }
  if (!IsNumber(value)) platform::Fatal("Illegal function call: " + name + " is not a number");
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  // The ec test is needed besides the range: a number too big for int64_t leaves v at 0, which
  // many rows allow. A value out of range is refused, not clamped as in SetSetting: ventana_ancho
  // = 100 fails against 200..16384.
  if (ec != std::errc() || end != value.data() + value.size() || v < r.lo || v > r.hi)
    platform::Fatal("Overflow: " + name + " out of range " + std::to_string(r.lo) + ".." + std::to_string(r.hi));
  out.numbers[i] = static_cast<int32_t>(v);
}

// symlink_status does not follow links, so a link whose target is gone still counts as present.
bool Absent(const std::string& path) {
  std::error_code ec;
  return !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

Settings ParseSettings(const std::string& label, std::string_view bytes) {
  Settings out = DefaultSettings();
  if (bytes.empty()) platform::Fatal("Input past end of file: " + label);
  int number = 0;
  while (!bytes.empty()) {
    const std::string_view line = NextLine(bytes);
    ++number;
    if (number == 1) {
      // The version is only checked to be one: a later version's file is
      // read for the settings this program knows.
      if (line.substr(0, kHeader.size()) != kHeader || !IsNumber(line.substr(kHeader.size())) ||
          line[kHeader.size()] == '-' || line.substr(kHeader.size()) == "0")
        platform::Fatal("Illegal function call: " + label + " is not a settings file");
      continue;
    }
    // Blank lines are not kept, so the next save drops them.
    if (Trim(line).empty()) continue;
    const std::string whole = std::string(line) + "\r\n";
    // A '#' marks a remark in the first column only; after a blank it would be read as a key and
    // refused.
    if (line.front() == '#') {
      out.foreignLines += whole;
      continue;
    }
    // The first '=' splits the line, so "mi_lista = 1=2" has the value "1=2". A known key given
    // twice keeps its last value.
    const size_t equals = line.find('=');
    const std::string_view key = Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || !IsKey(key))
      platform::Fatal("Illegal function call: " + label + " line " + std::to_string(number) + " is not a setting");
    if (const SettingRow* r = RowNamed(key))
      ReadValue(label, *r, Trim(line.substr(equals + 1)), out);
    else
      out.foreignLines += whole;
  }
  return out;
}

// Writes every row, defaults too, in table order; kept remarks therefore end up below the
// settings.
std::string SettingsText(const Settings& s) {
  std::string out = TextLine(std::string(kHeader) + std::to_string(kSettingsVersion));
  for (const SettingRow& r : SettingRows()) {
    const int i = static_cast<int>(r.id);
    out += TextLine(std::string(r.key) + " = " +
                    (r.kind == SettingKind::kText ? s.texts[i] : std::to_string(s.numbers[i])));
  }
  return out + s.foreignLines;
}

namespace {

void LoadSavedSettings() {
  Settings& in_play = state().settings;
  // Set first, so that each early return and a failed parse leave the defaults in play.
  in_play = DefaultSettings();
  if (!platform::HasUserDir()) return;
  const std::string path = platform::UserFile(std::string(kSettingsFile));
  const std::string label(kSettingsFile);
  if (Absent(path)) return;  // before the lock, which would leave its file in the folder
  platform::UserDirLock lock;
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, kSmallFileLimit);
  } catch (const platform::FatalError& e) {
    // Not for this program to move: a folder, a pipe, a file it may not read.
    std::cerr << e.message << " (the default settings are used)\n";
    return;
  }
  try {
    in_play = ParseSettings(label, bytes);
  } catch (const platform::FatalError& e) {
    const std::string aside = platform::UserFile(std::string(kSettingsSetAside));
    // Starts as an error so that, without the lock, the message below does not claim the file was
    // set aside; a successful rename clears it.
    std::error_code ec = std::make_error_code(std::errc::no_lock_available);
    if (lock.Taken()) std::filesystem::rename(path, aside, ec);  // moved only under the lock
    std::cerr << e.message << (ec ? "" : " (set aside as " + std::string(kSettingsSetAside) + ";")
              << (ec ? " (" : " ") << "the default settings are used)\n";
  }
}

}  // namespace

void LoadSettings() {
  LoadSavedSettings();
  // The command line's class code stays in play whatever the file says.
  if (state().classCodeForRun != 0) SetSetting(Setting::kClassCode, state().classCodeForRun);
}

void SaveSettings() {
  const std::string label(kSettingsFile);
  if (!platform::HasUserDir()) platform::Fatal("Path/File access error: " + label + " (there is no user directory)");
  platform::UserDirLock lock;
  // Loading reads even without the lock, but a save refuses to write.
  if (!lock.Taken()) platform::Fatal("Path/File access error: " + label + " is not saved without the lock");
  WriteFileAtomic(platform::UserFile(label), SettingsText(state().settings));
}

}  // namespace data

namespace data {

// Reading and writing happen under one lock, so another holder of it cannot save in between and
// have its change overwritten. Values not listed, such as a class code given for this run, stay
// out of the file.
void SaveSettingsOf(std::initializer_list<Setting> which) {
  const std::string label(kSettingsFile);
  if (!platform::HasUserDir()) platform::Fatal("Path/File access error: " + label + " (there is no user directory)");
  platform::UserDirLock lock;
  if (!lock.Taken()) platform::Fatal("Path/File access error: " + label + " is not saved without the lock");
  const std::string path = platform::UserFile(label);
  // The file as saved; the defaults for one that is not there or cannot be
  // read (LoadSettings has said why).
  Settings saved = DefaultSettings();
  if (!Absent(path)) {
    try {
      saved = ParseSettings(label, ReadWholeFile(path, kSmallFileLimit));
    } catch (const platform::FatalError&) {
    }
  }
  for (Setting s : which) {
    // Number and text are both copied; SettingsText writes the one that the row's kind calls for.
    const size_t i = static_cast<size_t>(s);
    saved.numbers[i] = state().settings.numbers[i];
    saved.texts[i] = state().settings.texts[i];
  }
  WriteFileAtomic(path, SettingsText(saved));
}

}  // namespace data
