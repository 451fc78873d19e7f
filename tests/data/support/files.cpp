#include "tests/data/support/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/state.h"
#include "platform/state.h"

namespace testdata {

void FilesTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = std::filesystem::path(TROTAMAPA_BINARY_DIR) / "test_files" /
         (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  platform::ResetState();
  data::ResetState();
  platform::state().dataDir = dir_.string();
  platform::state().userDir = dir_.string();
}

void FilesTest::TearDown() {
  platform::ResetState();
  data::ResetState();
  if (!HasFailure()) std::filesystem::remove_all(dir_);
}

void FilesTest::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string FilesTest::Read(const std::string& name) const {
  std::ifstream f(Path(name), std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::vector<std::string> FilesTest::Listing() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string FatalMessage(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const platform::FatalError& e) {
    return e.message.empty() ? "(empty message)" : e.message;
  }
  return "";
}

}  // namespace testdata
