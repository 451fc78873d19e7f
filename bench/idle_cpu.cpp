// Idle CPU: starts the real game (SDL build) on a virtual X display, brings
// it to a waiting screen (the intro picture, the main menu, the turn screen
// of a one-participant game) with keys and clicks, and measures for some
// seconds how much of one core it uses while nothing happens, without and
// with sound (SDL's dummy audio driver, which keeps a real device's timing),
// the median of some runs each, and the ratio of the two. The intro with
// sound is measured twice: as the song's first play on a machine (its
// samples synthesised) and once an earlier run has played the song to its
// end and left its samples in the cache folder (XDG_CACHE_HOME, a scratch
// folder of the benchmark's own), as it is from then on on every screen
// with music. The figures come from the kernel's
// per-process times, in steps of 10 ms: 0.1 % of a core over 10 s.
// Targets: with its music under 1 % of one core, a silent screen under 0.8 %.
//
//   bench_idle_cpu [path/to/trotamapa] [seconds] [runs]
#include <algorithm>
#include <filesystem>

#include "bench/x_session.h"

namespace fs = std::filesystem;

namespace {

enum class Where { kIntro, kMenu, kTurn };

// Keys and clicks from the intro to the screen.
void GoTo(bench::XSession& x, Window w, Where where) {
  x.Focus(w);
  if (where == Where::kIntro) return;
  x.Key(w, XK_Return);  // the intro ends
  bench::Sleep(1.5);
  if (where == Where::kMenu) return;
  bench::StartOneTraveller(x, w);
}

// The game's CPU use on that screen in percent of one core over seconds;
// -1 when it ended early. Only the game's own process is measured, not the
// X server drawing for it.
// Plays the song to its end once with its sound made (a headless run), so
// its samples are in the cache folder.
void KeepTheSong(const fs::path& game) {
  char dir_template[] = "/tmp/trotamapa_idle_song_XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  std::ofstream(dir + "/s.txt") << "wait 2500\n";
  const pid_t pid = bench::Spawn({game.string(), "--headless", "--script", dir + "/s.txt", "--user-dir", dir + "/u",
                                  "--audio-out", dir + "/s.wav"},
                                 true);
  int status = 0;
  waitpid(pid, &status, 0);
  fs::remove_all(dir);
}

double Measure(bench::XSession& x, const fs::path& game, Where where, bool sound, double seconds) {
  char user_template[] = "/tmp/trotamapa_idle_XXXXXX";
  const std::string user = mkdtemp(user_template);
  std::vector<std::string> args = {game.string(), "--user-dir", user};
  if (!sound) args.push_back("--nosound");
  const pid_t pid = bench::Spawn(args, true);
  double percent = -1;
  const Window w = x.WaitForGame(pid);
  if (w) {
    bench::Sleep(1.5);  // start-up and the intro's fade are not idle time
    GoTo(x, w, where);
    bench::Sleep(3);  // the screen's own fade-in
    const double c0 = bench::CpuSeconds(pid);
    const auto t0 = bench::Clock::now();
    bench::Sleep(seconds);
    const double c1 = bench::CpuSeconds(pid);
    if (c0 >= 0 && c1 >= 0 && bench::Alive(pid)) percent = 100 * (c1 - c0) / bench::Since(t0);
  }
  if (percent < 0) std::fprintf(stderr, "the game did not wait on its screen\n");
  bench::Stop(pid);
  bench::Sleep(0.3);
  fs::remove_all(user);
  return percent;
}

}  // namespace

int main(int argc, char** argv) {
  // By default the game of the same build tree.
  const fs::path game = bench::GamePath(argc, argv);
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
  if (!fs::exists(game)) {
    std::fprintf(stderr, "game not found: %s\n", game.c_str());
    return 2;
  }
  bench::XSession x;
  if (!x.ok()) {
    std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char cache_template[] = "/tmp/trotamapa_idle_cache_XXXXXX";
  const std::string cache = mkdtemp(cache_template);
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  // The median of the runs; -1 when one failed.
  auto median = [&](Where where, bool sound, bool kept) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
      fs::remove_all(fs::path(cache) / "trotamapa");
      if (kept) KeepTheSong(game);
      v.push_back(Measure(x, game, where, sound, seconds));
    }
    std::sort(v.begin(), v.end());
    return v.front() < 0 ? -1.0 : v[v.size() / 2];
  };
  struct Row {
    Where where;
    const char* name;
    const char* with_sound;  // what plays meanwhile
    bool kept;               // the song's samples kept by an earlier run
  };
  const Row rows[] = {{Where::kIntro, "the intro picture", "its music, the song's first play on this machine", false},
                      {Where::kIntro, "the intro picture", "its music, the song kept by an earlier run", true},
                      {Where::kMenu, "the main menu", "nothing plays (the device is let go)", true},
                      {Where::kTurn, "the turn screen", "its music, the song kept by an earlier run", true}};
  int code = 0;
  double quietIntro = -1;
  for (const Row& r : rows) {
    // The program's own waiting, then with its sound.
    const double quiet = r.where == Where::kIntro && quietIntro >= 0 ? quietIntro : median(r.where, false, false);
    if (r.where == Where::kIntro) quietIntro = quiet;
    const double sound = median(r.where, true, r.kept);
    if (quiet < 0 || sound < 0) {
      code = 1;
      continue;
    }
    std::printf("idle CPU on %s: %.2f%% of one core without sound; with sound, %s: %.2f%% (%.1f times; median of "
                "%d runs of %.0f s; targets: under %s)\n",
                r.name, quiet, r.with_sound, sound, quiet > 0 ? sound / quiet : 0.0, runs, seconds,
                r.where == Where::kMenu ? "0.8%" : "1% with music");
  }
  fs::remove_all(cache);
  return code;
}
