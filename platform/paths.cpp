// Where files live: read-only data in the data directory, the user's
// writable files (configuration, records, screenshots) in the user directory.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/platform.h"
#include "platform/state.h"

#ifndef TROTAMAPA_SHARE_DIR
#define TROTAMAPA_SHARE_DIR "/usr/local/share/trotamapa"
#endif
#ifndef TROTAMAPA_SHARE_FROM_BIN
#define TROTAMAPA_SHARE_FROM_BIN "../share/trotamapa"
#endif

namespace platform {
namespace fs = std::filesystem;

static std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string DataFile(const std::string& name) { return Join(state().dataDir, name); }

std::string UserFile(const std::string& name) { return Join(state().userDir, name); }

std::string DefaultDataDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "assets";
    if (fs::is_directory(beside, ec)) return beside.string();
    // Installed: the share directory where it lies from the bin directory,
    // wherever the whole installation was put.
    fs::path installed = (exe.parent_path() / TROTAMAPA_SHARE_FROM_BIN).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return TROTAMAPA_SHARE_DIR;
}

std::string DefaultUserDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return Join(xdg, "trotamapa");
  const char* home = std::getenv("HOME");
  return Join(Join(home && *home ? home : ".", ".local/share"), "trotamapa");
}

namespace {

// Copies src to dst atomically, so an interrupted copy never leaves a half
// file under the real name. A source that cannot be read is
// not copied: an empty copy would stand for it on every later run. Returns
// false when the copy could not be written.
bool CopyAtomic(const fs::path& src, const fs::path& dst) {
  std::ifstream in(src, std::ios::binary);
  if (!in) return true;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return true;
  return WriteFileAtomic(dst.string(), bytes.str());
}

}  // namespace

// A user directory that cannot be made or written (read-only, full) is
// noted and the game goes on: the shipped settings are read instead, and
// every save says on screen that it failed.
void PrepareUserDir() {
  State& s = state();
  std::error_code ec;
  fs::create_directories(s.userDir, ec);
  if (!fs::is_directory(s.userDir, ec)) {
    std::fprintf(stderr, "Path not found: %s (nothing can be saved there)\n", s.userDir.c_str());
    return;
  }
  for (const char* name : {"CONFIG.DAT", "RECORDS.DAT"}) {
    fs::path src = DataFile(name), dst = UserFile(name);
    if (!fs::exists(dst, ec) && fs::is_regular_file(src, ec) && !CopyAtomic(src, dst))
      std::fprintf(stderr, "Path/File access error: %s cannot be written in %s\n", name, s.userDir.c_str());
  }
}

}  // namespace platform
