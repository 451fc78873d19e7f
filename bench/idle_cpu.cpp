// Idle CPU: starts the real game (SDL build) on a virtual X display, brings
// it to a waiting screen (the intro picture, the main menu, the turn screen
// of a one-participant game) with keys and clicks, and measures for some
// seconds how much of one core it uses while nothing happens, without and
// with sound. Target: under 3% of one core without sound.
//
//   bench_idle_cpu [path/to/trotamapa] [seconds]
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
  x.Key(w, XK_j);  // "Jugar"
  bench::Sleep(1.5);
  x.Key(w, XK_F1);
  bench::Sleep(0.3);
  for (KeySym k : {XK_a, XK_n, XK_a, XK_Return}) x.Key(w, k);
  bench::Sleep(0.5);
  x.Click(w, 150, 167);  // "CONTINUAR": the next-participant screen
  bench::Sleep(2.5);
  x.Click(w, 150, 167);  // "CONTINUAR": the turn screen
}

// The game's CPU use on that screen in percent of one core over seconds;
// -1 when it ended early. Only the game's own process is measured, not the
// X server drawing for it.
double Measure(bench::XSession& x, const fs::path& game, Where where, bool sound, double seconds) {
  char user_template[] = "/tmp/trotamapa_idle_XXXXXX";
  const std::string user = mkdtemp(user_template);
  std::vector<std::string> args = {game.string(), "--user-dir", user};
  if (!sound) args.push_back("--nosound");
  const pid_t pid = bench::Spawn(args, true);
  double percent = -1;
  Window w = 0;
  for (int i = 0; i < 100 && !w && bench::Alive(pid); ++i) {
    bench::Sleep(0.05);
    w = x.FindGame();
  }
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
  const fs::path game = argc > 1 ? fs::path(argv[1])
                                 : fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "shell" / "trotamapa";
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
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Row {
    Where where;
    const char* name;
    const char* with_sound;  // what plays meanwhile
  };
  const Row rows[] = {{Where::kIntro, "the intro picture", "the intro music"},
                      {Where::kMenu, "the main menu", "nothing (the music stops before the menu)"},
                      {Where::kTurn, "the turn screen", "the music of the turn screen"}};
  int code = 0;
  for (const Row& r : rows) {
    // Without sound the figure is the program's own waiting; with sound
    // the music is synthesised meanwhile, shown for comparison.
    const double quiet = Measure(x, game, r.where, false, seconds);
    const double music = Measure(x, game, r.where, true, seconds);
    if (quiet < 0 || music < 0) {
      code = 1;
      continue;
    }
    std::printf("idle CPU on %s: %.2f%% of one core over %.0f s (target: under 3%%); with sound, %s: %.2f%%\n",
                r.name, quiet, seconds, r.with_sound, music);
  }
  return code;
}
