// Idle CPU: starts the real game (SDL build) on a virtual X display, lets
// it reach its first waiting screen (the intro picture), and measures for
// 10 seconds how much of one core it uses while nothing happens, without
// and with sound. Target: under 3% without sound.
//
//   bench_idle_cpu [path/to/trotamapa] [seconds]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// utime + stime of a process in clock ticks; -1 once it is gone.
long long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return -1;
  // Fields after the command name, which is in parentheses.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string f;
  long long utime = 0, stime = 0;
  for (int i = 3; rest >> f; ++i) {
    if (i == 14) utime = std::stoll(f);
    if (i == 15) {
      stime = std::stoll(f);
      break;
    }
  }
  return utime + stime;
}

// Starts a program; quiet sends its standard output to /dev/null.
pid_t Spawn(const std::vector<std::string>& args, bool quiet) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (quiet && !std::freopen("/dev/null", "w", stdout)) _exit(127);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

bool Alive(pid_t pid, int& status) { return waitpid(pid, &status, WNOHANG) == 0; }

// Runs the game with its own user directory, lets it reach its first
// waiting screen and returns its CPU use in percent of one core over
// seconds; -1 when it ended early. Only the game's own process is
// measured, not the X server drawing for it.
double Measure(const fs::path& game, std::vector<std::string> options, double seconds) {
  char user_template[] = "/tmp/trotamapa_idle_XXXXXX";
  std::string user = mkdtemp(user_template);
  std::vector<std::string> args = {game.string(), "--user-dir", user};
  args.insert(args.end(), options.begin(), options.end());
  pid_t pid = Spawn(args, true);
  // Start-up (loading, the intro fade) is not idle time.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  double percent = -1;
  int status = 0;
  if (!Alive(pid, status)) {
    std::fprintf(stderr, "the game ended before its waiting screen (exit code %d)\n",
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  } else {
    long long t0 = CpuTicks(pid);
    auto w0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    long long t1 = CpuTicks(pid);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    if (t0 < 0 || t1 < 0 || !Alive(pid, status))
      std::fprintf(stderr, "the game ended during the measurement\n");
    else
      percent = 100.0 * static_cast<double>(t1 - t0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / wall;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  fs::remove_all(user);
  return percent;
}

}  // namespace

int main(int argc, char** argv) {
  // By default the game of the same build tree.
  fs::path game = argc > 1 ? fs::path(argv[1])
                           : fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "shell" / "trotamapa";
  double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
  if (!fs::exists(game)) {
    std::fprintf(stderr, "game not found: %s\n", game.c_str());
    return 2;
  }

  // A virtual display of our own; Xvfb picks a free number and tells us.
  int fds[2];
  if (pipe(fds) != 0) return 2;
  pid_t xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp"},
                     false);
  close(fds[1]);
  char buf[32] = {};
  ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  if (n <= 0) {
    std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
    return 2;
  }
  std::string display = ":" + std::string(buf, static_cast<size_t>(n));
  while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();

  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Without sound the figure is the program's own waiting; with sound the
  // intro music is synthesised meanwhile, which is shown for comparison.
  double quiet = Measure(game, {"--nosound"}, seconds);
  double music = Measure(game, {}, seconds);
  int code = 0;
  if (quiet < 0 || music < 0) {
    code = 1;
  } else {
    std::printf("idle CPU on the intro picture: %.2f%% of one core over %.0f s (target: under 3%%)\n", quiet,
                seconds);
    std::printf("the same while the intro music plays: %.2f%% of one core\n", music);
  }
  int status = 0;
  kill(xvfb, SIGTERM);
  waitpid(xvfb, &status, 0);
  return code;
}
