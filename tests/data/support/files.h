// Small fixtures for the data tests: a scratch directory and fatal-error
// checks.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/platform.h"

namespace testdata {

// The test's scratch folder as both the data and the user directory, with
// every layer fresh.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // Names of the files in the directory, sorted.
  std::vector<std::string> Listing() const;

  std::filesystem::path dir_;
};

// The message of the fatal error fn raises, or "" when it returns.
std::string FatalMessage(const std::function<void()>& fn);

}  // namespace testdata
