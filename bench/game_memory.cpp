// Resident memory in a game: the real SDL game on a virtual X display is
// taken into a one-participant game with keys and clicks, a question
// window opened; its resident set is read then, and its peak. The same
// game headless (replay scripts of whole games) gives the peak without a
// window. Target: under 40 MB.
//
//   bench_game_memory [path/to/trotamapa] [replay scripts...]
#include <sys/resource.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/x_session.h"

namespace fs = std::filesystem;

namespace {

// Peak resident set in kB of a headless run of the script.
long HeadlessPeak(const fs::path& game, const fs::path& script, const std::string& user) {
  std::ifstream in(script);
  std::string seed = "1";
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# seed ", 0) == 0) seed = line.substr(7);
  const pid_t pid =
      bench::Spawn({game.string(), "--headless", "--script", script.string(), "--user-dir", user, "--seed", seed}, true,
                   user);
  int status = 0;
  rusage use{};
  wait4(pid, &status, 0, &use);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? use.ru_maxrss : -1;
}

// A total of /proc/PID/smaps_rollup in kB.
long SmapsKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}

// Resident kB of the mappings whose file names hold any of the parts.
long MappedKb(pid_t pid, const std::vector<std::string>& parts) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  long kb = 0;
  bool counted = false;
  for (std::string line; std::getline(in, line);) {
    // A mapping's first line is its address range; its fields follow.
    const size_t dash = line.find('-'), blank = line.find(' ');
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && dash < blank) {
      counted = std::any_of(parts.begin(), parts.end(),
                            [&](const std::string& p) { return line.find(p) != std::string::npos; });
    } else if (counted && line.rfind("Rss:", 0) == 0) {
      kb += std::atol(line.c_str() + 4);
    }
  }
  return kb;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path game = bench::GamePath(argc, argv);
  std::vector<fs::path> scripts;
  for (int i = 2; i < argc; ++i) scripts.push_back(fs::absolute(argv[i]));
  if (scripts.empty()) {
    const fs::path replays = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/replays";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(replays, ec))
      if (e.path().extension() == ".txt") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
  }
  if (!fs::exists(game)) {
    std::fprintf(stderr, "game not found: %s\n", game.c_str());
    return 2;
  }
  char user_template[] = "/tmp/trotamapa_memory_XXXXXX";
  const std::string user = mkdtemp(user_template);

  for (const fs::path& s : scripts) {
    fs::remove_all(user);
    fs::create_directories(user);
    const long peak = HeadlessPeak(game, s, user);
    if (peak < 0)
      std::fprintf(stderr, "%s did not run to its end\n", s.filename().c_str());
    else
      std::printf("headless game %s: peak resident %.1f MB\n", s.filename().c_str(), peak / 1024.0);
  }

  bench::XSession x;
  if (!x.ok()) {
    std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
    return 2;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int code = 1;
  for (bool sound : {false, true}) {
    fs::remove_all(user);
    std::vector<std::string> args = {game.string(), "--user-dir", user};
    if (!sound) args.push_back("--nosound");
    const pid_t pid = bench::Spawn(args, true);
    const Window w = x.WaitForGame(pid);
    if (w) {
      bench::Sleep(1.5);
      x.Focus(w);
      x.Key(w, XK_Return);
      bench::Sleep(1.5);
      const long menu = bench::StatusKb(pid, "VmRSS");
      bench::StartOneTraveller(x, w);
      bench::Sleep(2.5);
      x.Click(w, 40, 190);  // " PREGUNTAS ": the question window, its recording
      bench::Sleep(2);
      const long rss = bench::StatusKb(pid, "VmRSS"), hwm = bench::StatusKb(pid, "VmHWM");
      const long anon = bench::StatusKb(pid, "RssAnon"), file = bench::StatusKb(pid, "RssFile");
      const long pss = SmapsKb(pid, "Pss"), gl = MappedKb(pid, {"libLLVM", "/dri/", "libGL", "mesa"});
      if (menu > 0 && rss > 0 && bench::Alive(pid)) {
        std::printf(
            "SDL game%s: resident %.1f MB on the menu, %.1f MB with a question open, peak %.1f MB "
            "(target: under 40 MB)\n",
            sound ? " with sound" : ", no sound", menu / 1024.0, rss / 1024.0, hwm / 1024.0);
        std::printf(
            "  of which %.1f MB private (heap, stacks, buffers), %.1f MB mapped files; %.1f MB are the "
            "OpenGL driver's libraries; proportional share %.1f MB\n",
            anon / 1024.0, file / 1024.0, gl / 1024.0, pss / 1024.0);
        code = 0;
      }
    }
    bench::Stop(pid);
    bench::Sleep(0.3);
  }
  fs::remove_all(user);
  return code;
}
