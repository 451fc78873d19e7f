// AJUSTES.TXT: the settings beyond CONFIG.DAT, a text the user may read and
// edit, CR LF at each line's end:
//   TROTAMAPA AJUSTES 1
//   pregunta_mapa = 1
//   banderas = 0
// The first line names the format and its version; then one setting a line,
// its name, '=' and its value, in any order. Blank lines are passed over. A
// setting left out has its default; a line of a name this program does not
// know (a later version's setting, or a line starting with '#') is kept as
// it is and written back after the known ones.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/settings.h"

namespace data {

constexpr std::string_view kSettingsFile = "AJUSTES.TXT";
constexpr std::string_view kSettingsSetAside = "AJUSTES.BAD";
constexpr int kSettingsVersion = 1;

// The file's text read as settings; a fatal error naming the file (label)
// and the fault when it is damaged: "Input past end of file: AJUSTES.TXT"
// (empty), "Illegal function call: AJUSTES.TXT is not a settings file",
// "Illegal function call: AJUSTES.TXT line 3 is not a setting",
// "Illegal function call: AJUSTES.TXT banderas is not a number",
// "Overflow: AJUSTES.TXT banderas out of range 0..1".
Settings ParseSettings(const std::string& label, std::string_view bytes);
// The file's text for the settings, as ParseSettings reads it back.
std::string SettingsText(const Settings& s);

// AJUSTES.TXT of the user directory into data::state().settings, under the
// user directory's lock. No file (or no user directory) gives the defaults.
// A file that cannot be read is left as it is; a damaged one is renamed
// AJUSTES.BAD (replacing an older one) so the next save starts afresh; both
// play with the defaults and say so on standard error.
void LoadSettings();
// Writes the settings in play atomically under the lock; a fatal error
// "Path/File access error: AJUSTES.TXT ..." when it cannot.
void SaveSettings();
// Writes only these settings' values in play into the file as it is, the
// others as saved: what the program keeps by itself (the window's size)
// never saves a change the player kept for this session only.
void SaveSettingsOf(std::initializer_list<Setting> which);

}  // namespace data
