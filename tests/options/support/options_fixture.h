// Test support for the options screens: a scratch data and user directory,
// a headless session playing a replay script, and the files the screens
// read.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/state.h"
#include "tests/common/script.h"

namespace optionstest {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path UserPath(const std::string& name) const { return user_ / name; }
  void WriteUser(const std::string& name, const std::string& bytes) const;
  std::string ReadUser(const std::string& name) const;
  std::vector<std::string> UserListing() const;  // sorted file names
  // Writes into the user directory fail from now on; files already there
  // stay readable.
  void MakeUserDirReadOnly() const;

  // CONFIG.DAT in the user directory.
  void WriteConfig(const data::Config& c) const;
  data::Config ReadConfig() const;

  // A headless session with the program's data loaded as start-up loads
  // it (country index, panel palette, font, GRAFICOS.DBG, CONFIG.DAT when
  // the user directory has one, the sound state) and the graphics mode
  // entered.
  void StartSession(const std::string& script) const;
  // Runs body until the script has run out; returns whether body returned
  // on its own before that.
  bool RunUntilScriptEnds(const std::function<void()>& body) const;
  // Speaker tones of this frequency played so far.
  int Tones(int frequency) const;
  // The script command that writes the screen to shot(name).
  std::string Shot(const std::string& name) const { return "shot " + (dir_ / name).string() + "\n"; }
  std::filesystem::path ShotPath(const std::string& name) const { return dir_ / name; }

  std::filesystem::path dir_, user_;
};

// The configuration shipped for the tests: every category and continent
// on, 3 jokers, 500 money, 5 failures, origin 1, card 1/4/2, music and
// effects on.
data::Config DefaultConfig();

// Compares a shot with the golden picture tests/golden/options/NAME
// (tests::ExpectGoldenFile).
void ExpectGolden(const std::filesystem::path& shot, const std::string& name);

// Script commands (tests/common/script.h). The options tests press their
// buttons with Press, held ten retraces.
using tests::Down;
using tests::Key;
using tests::Move;
using tests::Press;
using tests::Up;
using tests::Wait;

}  // namespace optionstest
