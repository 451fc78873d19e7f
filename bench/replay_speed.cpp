// Headless replay speed: whole games from replay scripts played by the real
// program on its virtual clock, as a multiple of the time they would take
// on screen (70.086 retraces a second), three ways: with --audio-out (every
// sample made and written to a WAV file, as a player would hear it), with
// the sound on but no output (what plays only moves on, nothing is made)
// and with --nosound. Each process starts afresh, so its songs are
// synthesised once each. Target: at least 500 times real time with
// --audio-out.
//
//   bench_replay_speed [path/to/trotamapa] [replay scripts...]
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/x_session.h"
#include "platform/platform.h"
#include "platform/replay_script.h"

namespace fs = std::filesystem;

namespace {

// The seed a replay script names in its "# seed N" line (1 without one).
std::string SeedOf(const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# seed ", 0) == 0) return line.substr(7);
  return "1";
}

// Wall seconds of one headless run, in the user directory (where the
// script's shots go); -1 when it failed.
enum class Sound { kWav, kUnheard, kNone };

double Run(const fs::path& game, const fs::path& script, const std::string& seed, const std::string& user,
           Sound sound) {
  fs::remove_all(user);
  fs::create_directories(user);
  std::vector<std::string> args = {game.string(), "--headless", "--script", script.string(), "--user-dir", user,
                                   "--seed", seed};
  if (sound == Sound::kWav) args.insert(args.end(), {"--audio-out", user + "/sound.wav"});
  if (sound == Sound::kNone) args.push_back("--nosound");
  const auto t0 = bench::Clock::now();
  const pid_t pid = bench::Spawn(args, true, user);
  int status = 0;
  waitpid(pid, &status, 0);
  const double s = bench::Since(t0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path game = argc > 1 ? fs::absolute(argv[1])
                                 : fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "shell" / "trotamapa";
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
  int code = 0;
  for (const fs::path& s : scripts) {
    std::ifstream in(s);
    std::stringstream text;
    text << in.rdbuf();
    uint64_t retraces = 0;
    for (const platform::ScriptStep& step : platform::ParseScript(text.str(), s.string())) retraces += step.retracesAfter;
    const double screen_seconds = static_cast<double>(retraces) / platform::kRetraceHz;
    for (Sound sound : {Sound::kWav, Sound::kUnheard, Sound::kNone}) {
      std::vector<double> walls;
      for (int i = 0; i < 3; ++i) walls.push_back(Run(game, s, SeedOf(text.str()), user, sound));
      std::sort(walls.begin(), walls.end());
      if (walls.front() < 0) {
        std::fprintf(stderr, "%s did not run to its end\n", s.filename().c_str());
        code = 1;
        continue;
      }
      const double wall = walls[1];
      const char* how = sound == Sound::kWav       ? " --audio-out (the sound made)"
                        : sound == Sound::kUnheard ? " (sound on, no output: nothing made)"
                                                   : " --nosound";
      std::printf("replay %s%s: %.0f s of play in %.3f s, %.0f times real time (target with --audio-out: at "
                  "least 500)\n",
                  s.filename().c_str(), how, screen_seconds, wall, screen_seconds / wall);
    }
  }
  fs::remove_all(user);
  return code;
}
