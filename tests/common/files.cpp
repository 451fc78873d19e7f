/*
 * Gives each running test a folder of its own under a root named after the process, plus helpers
 * to read, write, list and compare files there. The folder's path is worked out afresh from the
 * current test's name, so calls within one test agree without passing it around. The first request
 * also registers a listener that deletes the folders of passed tests. The last two functions deal
 * with user nobody, for tests that run without root's rights.
 */
#include "tests/common/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tests {

fs::path SourceDir() { return TROTAMAPA_SOURCE_DIR; }
fs::path BinaryDir() { return TROTAMAPA_BINARY_DIR; }
fs::path AssetsDir() { return SourceDir() / "assets"; }
fs::path Executable() { return BinaryDir() / "shell/trotamapa"; }

namespace {

// The process id keeps test programs running at the same time apart; a forked child calling this
// would get a different path.
fs::path Root() { return fs::temp_directory_path() / ("trotamapa_tests_" + std::to_string(getpid())); }

// Parameterized names contain slashes: "Sizes/Grid.Fits/0" becomes "Sizes_Grid.Fits_0", a single
// folder directly under the root.
std::string TestName(const ::testing::TestInfo& info) {
  std::string name = std::string(info.test_suite_name()) + "." + info.name();
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

// Removes a passed test's folder, and the root when the last one has gone.
class Cleaner : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (info.result()->Failed() || std::getenv("KEEP_TEST_FILES")) return;
    std::error_code ec;
    fs::permissions(Root() / TestName(info), fs::perms::owner_all, fs::perm_options::add, ec);
    // A folder is unlocked before the iterator steps into it, so folders a test closed can still
    // be emptied.
    for (auto it = fs::recursive_directory_iterator(Root() / TestName(info), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Root() / TestName(info), ec);
    fs::remove(Root(), ec);  // only when empty
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    std::error_code ec;
    fs::remove(Root(), ec);  // only when empty
  }
};

fs::path TestDir() {
  // The listener is added once per process, and the test framework then owns and deletes it.
  static bool listening = false;
  if (!listening) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Cleaner);
    listening = true;
  }
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return Root() / (info ? TestName(*info) : std::string("outside_tests"));
}

void OpenToAll(const fs::path& dir) {
  for (const fs::path& p : {Root(), dir})
    fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace

fs::path ScratchFile(const std::string& name) {
  const fs::path dir = TestDir();
  // An existing folder keeps its contents and any permissions the test has set.
  if (!fs::exists(dir)) {
    fs::create_directories(dir);
    OpenToAll(dir);
  }
  return dir / name;
}

fs::path ScratchDir() {
  const fs::path dir = TestDir();
  std::error_code ec;
  // A test may have taken away its own rights to the folder, which would make the removal throw.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(dir);
  fs::create_directories(dir);
  OpenToAll(dir);
  return dir;
}

fs::path ScratchRoot() { return Root(); }

// A file that cannot be opened gives an empty string, just like an empty file.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> m;
  std::error_code ec;
  if (!fs::exists(dir, ec)) return m;
  for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = it->path().lexically_relative(dir);  // links are not followed
    const fs::file_status st = it->symlink_status();
    if (fs::is_regular_file(st)) {
      struct stat sb {};
      // Mode bits decide, because root can open even a file with mode 0; ten such bytes are
      // recorded as "<unreadable 10>".
      const bool readable = ::stat(it->path().c_str(), &sb) == 0 && (sb.st_mode & 0444) != 0;
      m[rel.string()] = readable ? ReadBytes(it->path()) : "<unreadable " + std::to_string(sb.st_size) + ">";
    } else if (fs::is_directory(st)) {
      m[rel.string()] = "<folder>";
    } else {
      m[rel.string()] = "<special>";
    }
  }
  return m;
}

void GiveToNobody(const fs::path& dir) {
  // Without root's rights this fails and the tree keeps its owner.
  if (::chown(dir.c_str(), kNobody, kNogroup) != 0) return;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (::lchown(e.path().c_str(), kNobody, kNogroup) != 0) return;
}

bool NobodyCanUse(const fs::path& dir) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The group must change first, since after setuid the process may no longer do it.
    if (setgid(kNogroup) != 0 || setuid(kNobody) != 0) _exit(1);
    _exit(::access(dir.c_str(), R_OK | W_OK | X_OK) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tests
