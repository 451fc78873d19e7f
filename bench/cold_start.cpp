// Cold start: from starting the game's process to the intro picture's first
// frame on screen. Two measurements, each the median of several runs:
//  - the real SDL game on a virtual X display, until the middle of its
//    window first shows anything but black (the intro fades in from black);
//  - the headless game, until its first retrace (a replay shot at retrace 1,
//    stamped by the file system): start-up without any window or sound card.
// Target: under 150 ms.
//
//   bench_cold_start [path/to/trotamapa] [runs]
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "bench/x_session.h"

namespace fs = std::filesystem;

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

std::string TempDir() {
  char t[] = "/tmp/trotamapa_cold_XXXXXX";
  return mkdtemp(t);
}

// Seconds from the start of the process to the first non-black frame.
double SdlRun(bench::XSession& x, const fs::path& game, bool sound) {
  const std::string user = TempDir();
  std::vector<std::string> args = {game.string(), "--user-dir", user};
  if (!sound) args.push_back("--nosound");
  const auto t0 = bench::Clock::now();
  const pid_t pid = bench::Spawn(args, true);
  double seen = -1;
  while (bench::Since(t0) < 10 && bench::Alive(pid)) {
    // Looked up every time: the window of the previous run may linger.
    const Window w = x.FindGame();
    if (w && x.ShowsSomething(w)) {
      seen = bench::Since(t0);
      break;
    }
    bench::Sleep(0.0005);
  }
  bench::Stop(pid);
  bench::Sleep(0.3);  // the server forgets the window
  fs::remove_all(user);
  return seen;
}

// Seconds from the start of the headless process to its first retrace.
double HeadlessRun(const fs::path& game) {
  const std::string dir = TempDir();
  const std::string shot = dir + "/first.png";
  { std::ofstream(dir + "/s.txt") << "wait 1\nshot " << shot << "\n"; }
  timespec start{};
  clock_gettime(CLOCK_REALTIME, &start);
  const pid_t pid = bench::Spawn({game.string(), "--headless", "--script", dir + "/s.txt", "--user-dir", dir + "/u"},
                                 true);
  int status = 0;
  waitpid(pid, &status, 0);
  struct stat st {};
  double seconds = -1;
  if (::stat(shot.c_str(), &st) == 0)
    seconds = static_cast<double>(st.st_mtim.tv_sec - start.tv_sec) +
              static_cast<double>(st.st_mtim.tv_nsec - start.tv_nsec) * 1e-9;
  fs::remove_all(dir);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path game = argc > 1 ? fs::path(argv[1])
                                 : fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "shell" / "trotamapa";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  if (!fs::exists(game)) {
    std::fprintf(stderr, "game not found: %s\n", game.c_str());
    return 2;
  }
  std::vector<double> headless;
  for (int i = 0; i < runs; ++i) headless.push_back(HeadlessRun(game));
  std::printf("cold start, headless, to the first retrace: %.1f ms (median of %d)\n", 1000 * Median(headless), runs);

  bench::XSession x;
  if (!x.ok()) {
    std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
    return 2;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (bool sound : {false, true}) {
    std::vector<double> sdl;
    for (int i = 0; i < runs; ++i) sdl.push_back(SdlRun(x, game, sound));
    if (*std::min_element(sdl.begin(), sdl.end()) < 0) {
      std::fprintf(stderr, "the SDL game never showed its intro\n");
      return 1;
    }
    std::printf("cold start, SDL window on Xvfb%s, to the intro's first visible frame: %.1f ms (median of %d; "
                "target: under 150 ms)\n",
                sound ? " with sound" : ", no sound", 1000 * Median(sdl), runs);
  }
  return 0;
}
