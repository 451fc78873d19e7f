/*
 * Binds the fixture to the shared test helpers, with file names resolved against one scratch
 * directory.
 */
#include "tests/data/support/files.h"

#include "tests/common/files.h"
#include "tests/common/program.h"

namespace testdata {

void FilesTest::SetUp() {
  // The directory must exist in dir_ before StartProgram receives it as both data and user folder.
  dir_ = tests::ScratchDir();
  tests::StartProgram({.headless = false, .data = dir_, .user = dir_});
}

void FilesTest::TearDown() { tests::EndProgram(); }

void FilesTest::Write(const std::string& name, const std::string& bytes) const { tests::WriteBytes(dir_ / name, bytes); }

std::string FilesTest::Read(const std::string& name) const { return tests::ReadBytes(dir_ / name); }

std::vector<std::string> FilesTest::Listing() const { return tests::Listing(dir_); }

std::string FatalMessage(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const platform::FatalError& e) {
    // The substitute text keeps an error without a message distinct from no error.
    return e.message.empty() ? "(empty message)" : e.message;
  }
  return "";
}

}  // namespace testdata
