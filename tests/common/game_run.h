// Runs of the real executable for the tests that watch the whole program:
// a child process with its own output files and a time limit, optionally as
// an unprivileged user, and snapshots of the folders it may touch.
// Header-only, so any test folder can include it.
#pragma once
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace gamerun {

namespace fs = std::filesystem;

inline fs::path Executable() { return fs::path(TROTAMAPA_BINARY_DIR) / "shell/trotamapa"; }
inline fs::path AssetsDir() { return fs::path(TROTAMAPA_SOURCE_DIR) / "assets"; }

inline std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The uid and gid the runs use when they must not be root.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

struct Result {
  int exit_code = -1;  // -1 when it did not exit by itself
  int signal = 0;      // the signal that ended it, if any
  bool timed_out = false;
  double seconds = 0;
  std::string out, err;
};

// Runs the executable (the build's own unless exe is given) with args;
// stdout and stderr go to files in dir. It is killed after timeout_s. With
// as_nobody (only when we are root) it runs as user nobody; with cwd it
// starts in that directory; env entries ("NAME=value") are added to its
// environment.
inline Result Run(const std::vector<std::string>& args, const fs::path& dir, double timeout_s,
                  bool as_nobody = false, const fs::path& program = {}, const fs::path& cwd = {},
                  const std::vector<std::string>& env = {}) {
  const fs::path out_path = dir / "stdout.txt", err_path = dir / "stderr.txt";
  const std::string exe = program.empty() ? Executable().string() : program.string();
  std::vector<std::string> argv_s = {exe};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    FILE* in = std::freopen("/dev/null", "rb", stdin);
    FILE* o = std::freopen(out_path.c_str(), "wb", stdout);
    FILE* e = std::freopen(err_path.c_str(), "wb", stderr);
    if (!in || !o || !e) _exit(127);
    if (as_nobody && geteuid() == 0 && (setgid(kNogroup) != 0 || setuid(kNobody) != 0)) _exit(126);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(125);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  Result r;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (spent > timeout_s) {
      r.timed_out = true;
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!r.timed_out) {
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  }
  r.out = ReadBytes(out_path);
  r.err = ReadBytes(err_path);
  return r;
}

// Every entry under dir by relative path: the bytes of regular files, a
// mark for folders and other kinds.
inline std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> m;
  std::error_code ec;
  if (!fs::exists(dir, ec)) return m;
  for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = fs::relative(it->path(), dir);
    const fs::file_status st = it->symlink_status();
    if (fs::is_regular_file(st)) {
      struct stat sb {};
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

// Gives a tree to user nobody, so a run as nobody can use it.
inline void GiveToNobody(const fs::path& dir) {
  if (::chown(dir.c_str(), kNobody, kNogroup) != 0) return;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (::lchown(e.path().c_str(), kNobody, kNogroup) != 0) return;
}

}  // namespace gamerun
