// Test support for the program shell on tests/common: runs of the real
// executable on the headless back end with the game's own data files and
// the screenshots they write, and an in-process session for the parts that
// need a look at the program's state.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/kit/png_file.h"

namespace shelltest {

// The test's scratch folder (tests::ScratchDir) with an empty user/ in it.
std::filesystem::path RunDir();

// CONFIG.DAT of the assets with values changed (value number -> value).
void WriteConfig(const std::filesystem::path& user, const std::map<int, int>& changes);

struct Run {
  int exitCode = -1;
  std::string out, err;
  std::filesystem::path dir;  // where the script's shots are
  // The shot "shot NAME.png" of the script wrote.
  platform::IndexedPicture Shot(const std::string& name) const;
};

// trotamapa --headless --script S --data assets --user-dir DIR/user --seed 1
// [extra], with env ("NAME=value") added to its environment. "shot
// NAME.png" lines of the script write into dir.
Run RunTrotamapa(const std::filesystem::path& dir, const std::string& script,
                 const std::vector<std::string>& extra = {}, const std::vector<std::string>& env = {});

// The script steps from the start to the menu shown and settled.
extern const char* const kToMenu;

// Whether two shots show the same indices in the same colours.
bool SameScreen(const platform::IndexedPicture& a, const platform::IndexedPicture& b);

// A headless session in this process (tests::StartProgram), playing the
// script, with the data directory of the assets and the user directory
// dir/user.
void StartSession(const std::filesystem::path& dir, const std::string& script);

}  // namespace shelltest
