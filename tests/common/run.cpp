/*
 * Runs an executable as a child process and collects its result. The argument and environment
 * strings are built before the fork; the child redirects its streams, changes user and folder and
 * calls execv, while the parent polls until the child ends or the time limit passes. Output
 * travels through files in dir, so the child cannot block on a full pipe, and it is read back only
 * once the child has been reaped.
 */
#include "tests/common/run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tests/common/files.h"

namespace tests {

RunResult Run(const std::vector<std::string>& args, const std::filesystem::path& dir, const RunOptions& o) {
  const fs::path outPath = dir / "stdout.txt", errPath = dir / "stderr.txt";
  std::string exe = o.program.empty() ? Executable().string() : o.program.string();
  // The build tree may lie where nobody cannot enter (/root, a private
  // temporary folder): a run as nobody starts a copy kept in dir.
  if (o.asNobody && geteuid() == 0) {
    const fs::path copy = dir / fs::path(exe).filename();
    std::error_code ec;
    fs::copy_file(exe, copy, fs::copy_options::overwrite_existing, ec);
    if (!ec && ::chown(copy.c_str(), kNobody, kNogroup) == 0) exe = copy.string();
  }
  std::vector<std::string> argvText = {exe};
  argvText.insert(argvText.end(), args.begin(), args.end());
  // execv takes char pointers ended by a null. They point into argvText, which must not change
  // from here on.
  std::vector<char*> argv;
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = o.env;  // kept alive for putenv
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // A process group of its own lets kill(-pid) below reach the child's own children too.
    setpgid(0, 0);
    FILE* in = std::freopen("/dev/null", "rb", stdin);
    FILE* out = std::freopen(outPath.c_str(), "wb", stdout);
    FILE* err = std::freopen(errPath.c_str(), "wb", stderr);
    if (!in || !out || !err) _exit(127);
    // The group goes first: once setuid has given up root, setgid would be refused.
    if (o.asNobody && geteuid() == 0 && (setgid(kNogroup) != 0 || setuid(kNobody) != 0)) _exit(126);
    if (!o.cwd.empty() && chdir(o.cwd.c_str()) != 0) _exit(125);
    for (std::string& e : env) {
      if (e.find('=') == std::string::npos)
        unsetenv(e.c_str());
      else
        putenv(e.data());
    }
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  if (o.started) o.started(pid);
  RunResult r;
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (spent > o.timeoutSeconds) {
      r.timedOut = true;
      kill(-pid, SIGKILL);
      // Covers a child that has not reached its setpgid yet, when no group pid exists.
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!r.timedOut) {
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  }
  r.out = ReadBytes(outPath);
  r.err = ReadBytes(errPath);
  return r;
}

}  // namespace tests
