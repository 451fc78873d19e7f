// Idle CPU: starts the real game (SDL build) on a virtual X display, brings
// it to a waiting screen (the intro picture, the main menu, the turn screen
// of a one-participant game) with keys and clicks, and measures for some
// seconds how much of one core it uses while nothing happens, without and
// with sound (SDL's dummy audio driver, which keeps a real device's timing),
// the median of some runs each, and the ratio of the two. Every run has an
// empty cache folder (XDG_CACHE_HOME, a scratch folder of the benchmark's
// own), as on a fresh machine: the music is replayed from the songs'
// samples shipped in the data folder. The intro with sound is measured a
// second time with a song that has no samples anywhere (a copy of the data
// folder without them), so synthesised. The figures are the scheduler's
// run times of the process's threads (nanoseconds), or the kernel's
// per-process times in steps of 10 ms when a thread began or ended meanwhile.
// Targets: with its music under 1 % of one core, a silent screen under 0.8 %.
// With a sound server (the fourth argument: dummy, pulseaudio, pipewire, or
// several with commas) the screens with sound play to a private server with
// a null sink (bench/sound_server.h), and the server's CPU over the same
// seconds is printed beside the game's (target: under 2 % for the game's
// stream).
//
//   bench_idle_cpu [path/to/trotamapa] [seconds] [runs] [drivers]
#include <algorithm>
#include <filesystem>

#include "bench/sound_server.h"
#include "bench/x_session.h"

namespace fs = std::filesystem;

namespace {

enum class Where { kIntro,
                   kMenu,
                   kTurn };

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
// X server drawing for it. With data, the game's data folder.
struct Use {
  double game = -1, server = 0;           // percent of one core
  double gameWakes = 0, serverWakes = 0;  // thread switches a second
};

Use Measure(bench::XSession& x, const fs::path& game, Where where, bool sound, const std::string& data,
            double seconds, const bench::SoundServer* server) {
  char user_template[] = "/tmp/trotamapa_idle_XXXXXX";
  const std::string user = mkdtemp(user_template);
  std::vector<std::string> args = {game.string(), "--user-dir", user};
  if (!sound) args.push_back("--nosound");
  if (!data.empty()) args.insert(args.end(), {"--data", data});
  const pid_t pid = bench::Spawn(args, true);
  double percent = -1;
  Use use;
  const Window w = x.WaitForGame(pid);
  if (w) {
    bench::Sleep(1.5);  // start-up and the intro's fade are not idle time
    GoTo(x, w, where);
    bench::Sleep(3);  // the screen's own fade-in
    std::vector<std::string> threads0, threads1;
    const double c0 = bench::CpuSeconds(pid), r0 = bench::ThreadSeconds(pid, threads0);
    const double s0 = server ? server->CpuSeconds() : 0;
    const long long w0 = bench::Switches(pid), v0 = server ? server->Switches() : 0;
    const auto t0 = bench::Clock::now();
    bench::Sleep(seconds);
    const double c1 = bench::CpuSeconds(pid), r1 = bench::ThreadSeconds(pid, threads1);
    const double s1 = server ? server->CpuSeconds() : 0;
    const long long w1 = bench::Switches(pid), v1 = server ? server->Switches() : 0;
    use.server = 100 * (s1 - s0) / bench::Since(t0);
    use.gameWakes = static_cast<double>(w1 - w0) / bench::Since(t0);
    use.serverWakes = static_cast<double>(v1 - v0) / bench::Since(t0);
    // The scheduler's nanoseconds when the same threads ran throughout,
    // else the kernel's 10 ms steps (an ended thread's time is in those).
    const bool same = r0 >= 0 && r1 >= 0 && threads0 == threads1;
    if (c0 >= 0 && c1 >= 0 && bench::Alive(pid))
      percent = 100 * (same ? r1 - r0 : c1 - c0) / bench::Since(t0);
  }
  if (percent < 0) std::fprintf(stderr, "the game did not wait on its screen\n");
  bench::Stop(pid);
  bench::Sleep(0.3);
  fs::remove_all(user);
  use.game = percent;
  return use;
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
  std::vector<std::string> drivers;
  {
    std::stringstream list(argc > 4 ? argv[4] : "dummy");
    for (std::string d; std::getline(list, d, ',');) drivers.push_back(d);
  }
  char cache_template[] = "/tmp/trotamapa_idle_cache_XXXXXX";
  const std::string cache = mkdtemp(cache_template);
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const std::string bare = bench::DataWithoutSongSamples(game, cache + ".data");
  int code = 0;
  for (const std::string& driver : drivers) {
    std::unique_ptr<bench::SoundServer> server;
    if (driver == "dummy") {
      setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else {
      server = std::make_unique<bench::SoundServer>(driver);
      if (!server->ok()) {
        std::fprintf(stderr, "the %s server did not start (is its package installed?)\n", driver.c_str());
        code = 1;
        continue;
      }
    }
    std::printf("audio: %s\n", driver == "dummy" ? "SDL's dummy driver" : ("a private " + driver + " server with a null sink").c_str());
    // The median of the runs (the server's figure of the same run); -1 when one failed.
    auto median = [&](Where where, bool sound, bool shipped) {
      std::vector<Use> v;
      for (int i = 0; i < runs; ++i) {
        fs::remove_all(fs::path(cache) / "trotamapa");
        v.push_back(Measure(x, game, where, sound, shipped ? "" : bare, seconds, sound ? server.get() : nullptr));
      }
      std::sort(v.begin(), v.end(), [](const Use& a, const Use& b) { return a.game < b.game; });
      if (v.front().game < 0) return Use{};
      return v[v.size() / 2];
    };
    struct Row {
      Where where;
      const char* name;
      const char* with_sound;  // what plays meanwhile
      bool shipped;            // the songs' samples in the data folder
    };
    const Row rows[] = {
        {Where::kIntro, "the intro picture", "its music, its first play on a fresh machine (the samples shipped)", true},
        {Where::kIntro, "the intro picture", "its music, the song's samples nowhere (synthesised)", false},
        {Where::kMenu, "the main menu", "nothing plays (the device is let go)", true},
        {Where::kTurn, "the turn screen", "its music (the samples shipped)", true}};
    double quietIntro = -1;
    for (const Row& r : rows) {
      if (server && !r.shipped) continue;  // the synthesis is the same on any output
      // The program's own waiting, then with its sound.
      const double quiet =
          r.where == Where::kIntro && quietIntro >= 0 ? quietIntro : median(r.where, false, true).game;
      if (r.where == Where::kIntro) quietIntro = quiet;
      const Use sound = median(r.where, true, r.shipped);
      if (quiet < 0 || sound.game < 0) {
        code = 1;
        continue;
      }
      char ratio[48] = "no ratio: silent at 0";
      if (quiet > 0) std::snprintf(ratio, sizeof ratio, "%.1f times", sound.game / quiet);
      char served[160] = "";
      std::snprintf(served, sizeof served, ", %.0f thread switches a second", sound.gameWakes);
      if (server)
        std::snprintf(served + std::strlen(served), sizeof served - std::strlen(served),
                      "; the sound server meanwhile: %.2f%%, %.0f switches a second", sound.server, sound.serverWakes);
      std::printf(
          "idle CPU on %s: %.2f%% of one core without sound; with sound, %s: %.2f%%%s (%s; median of "
          "%d runs of %.0f s; targets: under %s)\n",
          r.name, quiet, r.with_sound, sound.game, served, ratio, runs, seconds,
          r.where == Where::kMenu ? "0.8%" : (server ? "1% with music, the server under 2%" : "1% with music"));
      std::fflush(stdout);
    }
  }
  fs::remove_all(cache);
  fs::remove_all(bare);
  return code;
}
