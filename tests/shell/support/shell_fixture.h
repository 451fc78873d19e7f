// Test support for the program shell: runs of the real executable on the
// headless back end with the game's own data files, the screenshots they
// write, goldens, and an in-process session for the parts that need a look
// at the program's state.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/png_file.h"

namespace shelltest {

// A fresh empty folder for the running test.
std::filesystem::path ScratchDir();
std::filesystem::path AssetsDir();
void WriteText(const std::filesystem::path& p, const std::string& bytes);
std::string ReadText(const std::filesystem::path& p);

// CONFIG.DAT of the assets with values changed (value number -> value).
void WriteConfig(const std::filesystem::path& user, const std::map<int, int>& changes);

struct Run {
  int exit_code = -1;
  std::string out, err;
  std::filesystem::path dir;  // where the script's shots are
  // The shot "shot NAME.png" of the script wrote.
  platform::IndexedPicture Shot(const std::string& name) const;
};

// trotamapa --headless --script S --data assets --user-dir DIR/user --seed 1
// [extra]. "shot NAME.png" lines of the script write into dir.
Run RunTrotamapa(const std::filesystem::path& dir, const std::string& script,
                 const std::vector<std::string>& extra = {}, const std::string& env = "");

// The script steps from the start to the menu shown and settled.
extern const char* const kToMenu;

// Compares indices and palette with tests/golden/shell/NAME.png;
// UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& name, const platform::IndexedPicture& shot);
// Whether two shots show the same indices in the same colours.
bool SameScreen(const platform::IndexedPicture& a, const platform::IndexedPicture& b);

// A headless session in this process, playing the script, with the data
// directory of the assets and the user directory dir/user; every layer's
// state fresh.
void StartSession(const std::filesystem::path& dir, const std::string& script);
void EndSession();

}  // namespace shelltest
