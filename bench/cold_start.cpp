// Cold start: from starting the game's process to the intro picture's first
// frame on screen. Two measurements, each the median of several runs:
//  - the real SDL game on a virtual X display, until the middle of its
//    window first shows anything but black (the intro fades in from black),
//    without sound, with SDL's dummy audio driver, and with SDL's own
//    choice of driver where no sound server can be reached (a plain machine
//    without one: SDL tries every driver, and each fails, unless there is a
//    sound card for ALSA; the game's "Sin sonido" line tells which);
//  - the headless game, until its first retrace (a replay shot at retrace 1,
//    stamped by the file system): start-up without any window or sound card.
// Target: under 150 ms.
//
//   bench_cold_start [path/to/trotamapa] [runs]
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "bench/sound_server.h"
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

enum class Audio { kNone,
                   kDummy,
                   kNoServer,
                   kServer };

// The environment for each way of sound.
void SetAudio(Audio a, const std::string& empty_dir) {
  if (a == Audio::kServer) return;  // bench::SoundServer has set it
  if (a == Audio::kDummy) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return;
  }
  unsetenv("SDL_AUDIODRIVER");
  // Where the sound servers' sockets would be: nowhere.
  setenv("XDG_RUNTIME_DIR", empty_dir.c_str(), 1);
  setenv("PULSE_SERVER", (empty_dir + "/none").c_str(), 1);
}

// Seconds from the start of the process to the first non-black frame; lost
// tells whether the game found no audio device.
double SdlRun(bench::XSession& x, const fs::path& game, Audio audio, const std::string& user, bool& lost) {
  std::vector<std::string> args = {game.string(), "--user-dir", user};
  if (audio == Audio::kNone) args.push_back("--nosound");
  const auto t0 = bench::Clock::now();
  const pid_t pid = bench::Spawn(args, true, "", user + "/errors.txt");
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
  bench::Sleep(0.5);  // the device has been tried by now
  bench::Stop(pid);
  std::ifstream errors(user + "/errors.txt");
  std::stringstream text;
  text << errors.rdbuf();
  lost = text.str().find("Sin sonido") != std::string::npos;
  bench::Sleep(0.3);  // the server forgets the window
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
  const fs::path game = bench::GamePath(argc, argv);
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
  const std::string empty_dir = TempDir();
  struct Way {
    Audio audio;
    const char* name;
  };
  for (const Way& w : {Way{Audio::kNone, "no sound (--nosound)"}, Way{Audio::kDummy, "sound on SDL's dummy driver"},
                       Way{Audio::kNoServer, "sound, no sound server (SDL's own drivers)"},
                       Way{Audio::kServer, "sound through a private PulseAudio server (null sink)"}}) {
    std::unique_ptr<bench::SoundServer> server;
    if (w.audio == Audio::kServer) {
      server = std::make_unique<bench::SoundServer>("pulseaudio");
      if (!server->ok()) {
        std::printf("cold start with a sound server: not measured (the pulseaudio package is missing)\n");
        continue;
      }
    }
    SetAudio(w.audio, empty_dir);
    std::vector<double> sdl;
    int lost = 0;
    // One user folder for the runs: the first makes the player's files, the
    // others start as a player's every later start does.
    const std::string user = TempDir();
    for (int i = 0; i < runs; ++i) {
      bool l = false;
      sdl.push_back(SdlRun(x, game, w.audio, user, l));
      lost += l;
    }
    fs::remove_all(user);
    if (*std::min_element(sdl.begin(), sdl.end()) < 0) {
      std::fprintf(stderr, "the SDL game never showed its intro\n");
      return 1;
    }
    std::printf(
        "cold start, SDL window on Xvfb, %s, to the intro's first visible frame: %.1f ms (median of %d, "
        "worst %.1f; target: under 60 ms)%s\n",
        w.name, 1000 * Median(sdl), runs, 1000 * *std::max_element(sdl.begin(), sdl.end()),
        w.audio == Audio::kNoServer ? (lost == runs ? "; no audio device was found"
                                                    : "; an audio device was found (a sound card)")
                                    : "");
  }
  fs::remove_all(empty_dir);
  return 0;
}
