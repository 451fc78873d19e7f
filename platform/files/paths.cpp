// Where files live: read-only data in the data directory, the user's
// writable files (configuration, records, screenshots) in the user directory.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/files/printable.h"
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

std::string DataFile(const std::string& name) {
  const State& s = state();
  if (!s.languageDir.empty()) {
    std::error_code ec;
    const std::string own = Join(Join(s.dataDir, s.languageDir), name);
    if (fs::is_regular_file(own, ec)) return own;
  }
  return Join(s.dataDir, name);
}

void SetLanguageDir(const std::string& folder) { state().languageDir = folder; }

std::string UserFile(const std::string& name) { return state().userDir.empty() ? "" : Join(state().userDir, name); }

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

std::string AbsoluteEnvPath(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return "";
  if (*v == '/') return v;
  // A relative folder would follow wherever the game was started from.
  static std::set<std::string> noted;
  if (noted.insert(std::string(name) + "=" + v).second)
    std::fprintf(stderr, "%s is not an absolute path (%s): it is ignored\n", name, Escaped(v).c_str());
  return "";
}

std::string DefaultUserDir() {
  const std::string xdg = AbsoluteEnvPath("XDG_DATA_HOME");
  if (!xdg.empty()) return Join(xdg, "trotamapa");
  const std::string home = AbsoluteEnvPath("HOME");
  if (!home.empty()) return Join(Join(home, ".local/share"), "trotamapa");
  return "";
}

bool HasUserDir() { return !state().userDir.empty(); }

bool OfferDownload(const std::string& path, const std::string& name) {
  const State& s = state();
  return s.backend != nullptr && s.backend->Download(path, name);
}

namespace {

// The process a temporary file of the program's own naming (NAME.tmp<pid>)
// belongs to, or 0 when the name is not of that form.
long TemporaryOwner(const std::string& name, bool (*isOwnFile)(const std::string&)) {
  const size_t at = name.rfind(".tmp");
  if (at == std::string::npos || at + 4 == name.size() || !isOwnFile(name.substr(0, at))) return 0;
  long pid = 0;
  for (size_t i = at + 4; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 99999999) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

bool IsUserFile(const std::string& n) { return n == "CONFIG.DAT" || n == "RECORDS.DAT" || n == "BLASTER.BAT"; }
bool IsScreenshot(const std::string& n) {
  return n.rfind("trotamapa-", 0) == 0 && n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0;
}

// Temporary files a run left when it was killed in the middle of a write.
// One whose process still runs may be another copy's write in progress.
void RemoveStaleTemporaries(const fs::path& dir, bool (*isOwnFile)(const std::string&)) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const long pid = TemporaryOwner(e.path().filename().string(), isOwnFile);
    if (pid == 0 || pid == static_cast<long>(getpid()) || !e.is_regular_file(ec)) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    fs::remove(e.path(), ec);
  }
}

}  // namespace

// A user directory that cannot be made or written (read-only, full), or
// none at all, is noted and the game goes on: the shipped settings are read
// instead, and every save says on screen that it failed.
void PrepareUserDir() {
  State& s = state();
  if (!HasUserDir()) {
    std::fprintf(stderr, "Neither HOME nor XDG_DATA_HOME is set: nothing will be saved\n");
    return;
  }
  std::error_code ec;
  fs::create_directories(s.userDir, ec);
  if (!fs::is_directory(s.userDir, ec)) {
    std::fprintf(stderr, "Path not found: %s (nothing can be saved there)\n", s.userDir.c_str());
    return;
  }
  RemoveStaleTemporaries(s.userDir, IsUserFile);
  if (!s.screenshotDir.empty()) RemoveStaleTemporaries(s.screenshotDir, IsScreenshot);
}

}  // namespace platform
