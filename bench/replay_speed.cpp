// Headless replay speed: whole games from replay scripts played by the real
// program on its virtual clock, as a multiple of the time they would take
// on screen (70.086 retraces a second), three ways: with --audio-out (every
// sample made and written to a WAV file, as a player would hear it), with
// the sound on but no output (what plays only moves on, nothing is made)
// and with --nosound. With --audio-out it is timed three times, each with
// an empty cache folder (XDG_CACHE_HOME, a scratch folder of the
// benchmark's own) unless told: as on a fresh machine (the songs' samples
// shipped in the data folder), with a song that has no samples anywhere (a
// copy of the data folder without them: the song synthesised once in the
// run), and with that copy once an earlier run has left the song's samples
// in the cache folder. Target: at least 500 times real time with
// --audio-out.
//
//   bench_replay_speed [path/to/trotamapa] [replay scripts...]
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/x_session.h"
#include "platform/input/replay_script.h"
#include "platform/platform.h"
#include "shell/screen_places.h"

namespace fs = std::filesystem;

namespace {

// The seed a replay script names in its "# seed N" line (1 without one).
std::string SeedOf(const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# seed ", 0) == 0) return line.substr(7);
  return "1";
}

// How the sound goes: into a WAV file with the shipped samples, with none
// anywhere, with none shipped but the cache's; unheard; off.
enum class Sound { kWavShipped,
                   kWavNowhere,
                   kWavCached,
                   kUnheard,
                   kNone };

bool Heard(Sound s) { return s == Sound::kWavShipped || s == Sound::kWavNowhere || s == Sound::kWavCached; }

// Wall seconds of one headless run, and its processor seconds in cpu; -1
// when it failed. In the user directory (where the script's shots go);
// with data, the game's data folder.
double Run(const fs::path& game, const fs::path& script, const std::string& seed, const std::string& user,
           Sound sound, const std::string& data, double& cpu) {
  fs::remove_all(user);
  fs::create_directories(user);
  std::vector<std::string> args = {game.string(), "--headless", "--script", script.string(), "--user-dir", user,
                                   "--seed", seed};
  if (Heard(sound)) args.insert(args.end(), {"--audio-out", user + "/sound.wav"});
  if (sound == Sound::kNone) args.push_back("--nosound");
  if (!data.empty()) args.insert(args.end(), {"--data", data});
  const auto t0 = bench::Clock::now();
  const pid_t pid = bench::Spawn(args, true, user);
  int status = 0;
  rusage use{};
  wait4(pid, &status, 0, &use);
  const double s = bench::Since(t0);
  cpu = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
        static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
}

// Plays the intro's song to its end from the data folder without its
// samples, with its sound made, so that its samples are in the cache folder
// (unless they are there already).
void KeepTheSong(const fs::path& game, const std::string& user, const std::string& data, const std::string& cache) {
  if (fs::exists(cache + "/trotamapa")) return;
  const std::string script = user + "/../trotamapa_speed_song.txt";
  std::ofstream(script) << "wait 2500\n";
  double cpu = 0;
  Run(game, script, "1", user, Sound::kWavNowhere, data, cpu);
  fs::remove(script);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path game = bench::GamePath(argc, argv);
  std::vector<fs::path> scripts;
  for (int i = 2; i < argc; ++i) scripts.push_back(fs::absolute(argv[i]));
  if (scripts.empty()) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(TROTAMAPA_SOURCE_DIR) / "tests/replays", ec))
      if (e.path().extension() == ".txt") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
  }
  if (!fs::exists(game) || scripts.empty()) {
    std::fprintf(stderr, "need the game and at least one replay script\n");
    return 2;
  }
  char user_template[] = "/tmp/trotamapa_speed_XXXXXX";
  const std::string user = mkdtemp(user_template);
  const std::string cache = user + ".cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const std::string bare = bench::DataWithoutSongSamples(game, user + ".data");
  // One run untimed, so that the first row does not pay for the first reads
  // of the program and its files.
  double warm = 0;
  Run(game, scripts[0], "1", user, Sound::kWavShipped, "", warm);
  int code = 0;
  for (const fs::path& s : scripts) {
    std::ifstream in(s);
    std::stringstream text;
    text << in.rdbuf();
    uint64_t retraces = 0;
    for (const platform::ScriptStep& step : platform::ParseScript(text.str(), s.string(), false, shell::ScreenPlaces()))
      retraces += step.retracesAfter;
    const double screen_seconds = static_cast<double>(retraces) / platform::kRetraceHz;
    for (Sound sound : {Sound::kWavShipped, Sound::kWavNowhere, Sound::kWavCached, Sound::kUnheard, Sound::kNone}) {
      std::vector<double> walls, cpus;
      for (int i = 0; i < 3; ++i) {
        if (sound == Sound::kWavCached)
          KeepTheSong(game, user, bare, cache);
        else
          fs::remove_all(cache);
        double cpu = 0;
        const bool shipped = sound != Sound::kWavNowhere && sound != Sound::kWavCached;
        walls.push_back(Run(game, s, SeedOf(text.str()), user, sound, shipped ? "" : bare, cpu));
        cpus.push_back(cpu);
      }
      std::sort(walls.begin(), walls.end());
      std::sort(cpus.begin(), cpus.end());
      if (walls.front() < 0) {
        std::fprintf(stderr, "%s did not run to its end\n", s.filename().c_str());
        code = 1;
        continue;
      }
      const double wall = walls[1];
      const char* how = sound == Sound::kWavShipped   ? " --audio-out, a fresh machine (the song's samples shipped)"
                        : sound == Sound::kWavNowhere ? " --audio-out, the song's samples nowhere (synthesised)"
                        : sound == Sound::kWavCached  ? " --audio-out, none shipped, kept by an earlier run"
                        : sound == Sound::kUnheard    ? " (sound on, no output: nothing made)"
                                                      : " --nosound";
      std::printf(
          "replay %s%s: %.0f s of play in %.3f s, %.0f times real time (%.3f s of processor, %.0f times; "
          "target with --audio-out: at least 500)\n",
          s.filename().c_str(), how, screen_seconds, wall, screen_seconds / wall, cpus[1],
          screen_seconds / std::max(cpus[1], 1e-3));
    }
  }
  fs::remove_all(user);
  fs::remove_all(cache);
  fs::remove_all(bare);
  return code;
}
