// soak: the whole program played by a monkey for a long time. The program
// runs in this process, headless on a virtual clock, with the shipped data
// and a fresh user directory; a back end of our own feeds it random clicks
// (anywhere, and often on the places where the screens have their
// controls), keys (hot letters, Enter, Esc, Tab, arrows, F1..F5, the joker
// key, names) and now and then a drag or a long pause. When the program
// reaches its farewell it is started again. Along the way it checks that
// nothing fails, that the resident memory stays flat after a warm-up, and
// that the user's files are always whole.
//
//   soak [minutes (20)] [seed (1)]
//
// Exit code 0 when every check held; the seed is printed first, so a run
// that fails can be played again.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/config_file.h"
#include "data/state.h"
#include "game/state.h"
#include "options/state.h"
#include "platform/backend.h"
#include "platform/input/key_names.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "quiz/state.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "shell/state.h"
#include "toolkit/state.h"
#include "toolkit/window.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

std::FILE*& Report() {
  static std::FILE* f = nullptr;
  return f;
}

long ResidentKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What is wrong with the user's files, or "".
std::string FileProblem(const fs::path& user) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(user, ec)) {
    const std::string name = e.path().filename().string();
    if (name.find(".tmp") != std::string::npos) return "a temporary file was left: " + name;
  }
  try {
    data::ReadConfig((user / "CONFIG.DAT").string());
  } catch (const platform::FatalError& e) {
    return "CONFIG.DAT: " + e.message;
  }
  if (fs::exists(user / "RECORDS.DAT")) {
    // Names are capitals of code page 850: A to Z, Á É Í Ó Ú Ü and Ñ.
    static const std::regex table(
        "((\\d{5}|\\d{4} |\\d{3}  |\\d{2}   |\\d    )[A-Z\xB5\x90\xD6\xE0\xE9\x9A\xA5]{0,8}\r\n){10}");
    const std::string r = ReadBytes(user / "RECORDS.DAT");
    if (!std::regex_match(r, table)) return "RECORDS.DAT is not ten lines of scores and names:\n" + r;
  }
  if (fs::exists(user / "BLASTER.BAT")) {
    static const std::regex blaster("@ECHO OFF\r\nSET BLASTER=A2[2468]0 I(2|3|4|5|7|10) D[013] T3\r\n");
    const std::string b = ReadBytes(user / "BLASTER.BAT");
    if (!std::regex_match(b, blaster)) return "BLASTER.BAT is not a sound card setting:\n" + b;
  }
  return "";
}

struct Failure {
  std::string what;
};

// Places where the screens have controls: the menu's buttons, "CONTINUAR",
// the turn screen's buttons and exit picture, the answers and the results'
// buttons, the travel panel, the options screen's buttons, toggles,
// spinners and list, the sound card setup's buttons.
constexpr int kSpots[][2] = {
    {160, 62},
    {160, 79},
    {160, 96},
    {160, 113},
    {160, 130},
    {160, 147},
    {224, 49},
    {150, 167},
    {40, 190},
    {150, 190},
    {296, 14},
    {150, 121},
    {150, 138},
    {150, 155},
    {158, 100},
    {105, 120},
    {170, 120},
    {230, 58},
    {205, 50},
    {262, 50},
    {100, 20},
    {100, 40},
    {40, 187},
    {150, 187},
    {200, 187},
    {270, 187},
    {14, 74},
    {14, 94},
    {14, 124},
    {14, 164},
    {14, 44},
    {84, 44},
    {144, 44},
    {194, 44},
    {259, 44},
    {196, 155},
    {196, 162},
    {208, 138},
    {208, 145},
    {302, 138},
    {302, 145},
    {200, 70},
    {200, 90},
    {290, 75},
    {200, 183},
    {270, 183},
    {25, 155},
    {60, 155},
    {300, 10},
    {160, 100},
};

const char* const kNamedKeys[] = {"Enter", "Enter", "Enter", "Esc", "Esc", "Tab", "Up", "Down", "Down",
                                  "Left", "Right", "Space", "Home", "End", "F1", "F2", "F3", "F4",
                                  "F5", "PgUp", "PgDn", "Backspace"};
// No "S": it leaves the menu, and the program would mostly be starting.
const char kLetters[] = "JOIPCJJJJOOPCAEFRUNGDMVBLTZ/123456789+-";

// The checks of the whole run, looked at every few seconds from inside the
// program (while it waits for a retrace) and after every session.
struct Watcher {
  fs::path user;
  // What the monkey got to: games begun, questions judged, flights, and
  // new contents of the user's files.
  uint64_t games = 0, answers = 0, flights = 0, saves = 0;
  int last_count = 0, last_answers = 0, last_flights = 0;
  std::map<std::string, std::string> contents;
  Clock::time_point start = Clock::now();
  double total = 0, warm_up = 0, next_look = 0, next_report = 0;
  long warm_rss = -1, low = 0, high = 0, last_rss = 0;
  uint64_t sessions = 0, inputs = 0, retraces = 0;

  double Elapsed() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
  // Looked at on every retrace: cheap reads of the game's table.
  void Tally() {
    const game::State& g = game::state();
    int answered = 0, travelled = 0;
    for (int p = 1; p <= g.participantCount && p <= game::kMaxParticipants; ++p) {
      answered += g.participants[p].rightAnswers + g.participants[p].failures;
      travelled += g.participants[p].countriesTravelled;
    }
    if (g.participantCount != last_count || answered < last_answers || travelled < last_flights) {
      if (g.participantCount > 0) ++games;
      last_answers = last_flights = 0;
    }
    answers += static_cast<uint64_t>(std::max(0, answered - last_answers));
    flights += static_cast<uint64_t>(std::max(0, travelled - last_flights));
    last_count = g.participantCount, last_answers = answered, last_flights = travelled;
  }
  // Throws Failure when a check fails; true when the time is up.
  bool Look() {
    const double t = Elapsed();
    if (t < next_look) return t >= total;
    next_look = t + 5;
    if (std::string p = FileProblem(user); !p.empty()) throw Failure{p};
    for (const char* name : {"CONFIG.DAT", "RECORDS.DAT", "BLASTER.BAT"}) {
      const std::string bytes = ReadBytes(user / name);
      if (!bytes.empty() && contents[name] != bytes) {
        if (contents.count(name)) ++saves;
        contents[name] = bytes;
      }
    }
    const long rss = ResidentKb();
    last_rss = rss;
    if (t >= warm_up) {
      if (warm_rss < 0) warm_rss = low = high = rss;
      low = std::min(low, rss);
      high = std::max(high, rss);
      if (high - low > 2048)
        throw Failure{"resident memory moved from " + std::to_string(low) + " kB to " + std::to_string(high) + " kB"};
    }
    if (t >= next_report) {
      std::fprintf(Report(), "  %5.0f s: %llu sessions, %.1f hours of play, resident %.1f MB\n", t,
                   static_cast<unsigned long long>(sessions),
                   static_cast<double>(retraces + platform::state().retraces) / platform::kRetraceHz / 3600,
                   rss / 1024.0);
      std::fflush(Report());
      next_report = t + 60;
    }
    return t >= total;
  }
};

Watcher& W() {
  static Watcher w;
  return w;
}

// The end of the run's time: the program is stopped as if its window closed.
struct TimeUp {};

class Monkey : public platform::Backend {
 public:
  explicit Monkey(uint64_t seed) : rng_(seed), audio_(platform::MakeVirtualAudioOut("")) {}

  bool Open() override { return true; }
  void Close() override {}
  void Present(const uint8_t*, const uint8_t*) override {}
  void Pump(platform::State& s) override {
    for (const Input& in : pending_) {
      switch (in.kind) {
        case Input::kKey: platform::PushKey(s, in.key); break;
        case Input::kMove:
          s.mouseX = std::clamp(in.x, s.areaX1, s.areaX2);
          s.mouseY = std::clamp(in.y, s.areaY1, s.areaY2);
          break;
        case Input::kPress:
          s.mouseX = std::clamp(in.x, s.areaX1, s.areaX2);
          s.mouseY = std::clamp(in.y, s.areaY1, s.areaY2);
          s.mouseLeft = true;
          break;
        case Input::kRelease: s.mouseLeft = false; break;
      }
    }
    pending_.clear();
  }
  uint64_t NowMicros() override { return now_; }
  void WaitUntilMicros(uint64_t t) override {
    now_ = std::max(now_, t);
    while (due_ <= now_) Next();
    audio_->AdvanceTo(now_);
    W().Tally();
    if (++waits_ % 256 == 0 && W().Look()) throw TimeUp{};
  }
  platform::AudioOut* Audio() override { return audio_.get(); }

  uint64_t inputs() const { return inputs_; }

 private:
  struct Input {
    enum Kind { kKey,
                kMove,
                kPress,
                kRelease } kind;
    platform::Key key{};
    int x = 0, y = 0;
  };

  int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  uint64_t Retraces(int n) { return static_cast<uint64_t>(n * platform::kRetraceMicros); }

  // The menu window (where Esc and the close box end the program) is left
  // alone most of the time, so the monkey gets into the screens behind it.
  static bool OnMenu() {
    return toolkit::WindowRect() == toolkit::Rect{90, 43, 230, 163};
  }

  // The next thing the monkey does, and when it does the one after.
  void Next() {
    ++inputs_;
    if (OnMenu() && !release_ && Pick(4) != 0) {
      // One of the menu's buttons by its hot letter.
      if (auto k = platform::CharKey(static_cast<unsigned char>("JJJOOIPC"[Pick(8)])))
        pending_.push_back({Input::kKey, *k});
      due_ += Retraces(20 + Pick(40));
      return;
    }
    int gap = 2 + Pick(30);
    if (release_) {
      pending_.push_back({Input::kRelease});
      release_ = false;
    } else {
      const int r = Pick(100);
      if (r < 25) {
        pending_.push_back({Input::kPress, {}, Pick(320), Pick(200)});
        release_ = true;
        gap = 2;
      } else if (r < 50) {
        const auto& spot = kSpots[Pick(static_cast<int>(std::size(kSpots)))];
        pending_.push_back({Input::kPress, {}, spot[0] + Pick(5) - 2, spot[1] + Pick(5) - 2});
        release_ = true;
        gap = 2 + (Pick(10) == 0 ? 10 + Pick(40) : 0);  // sometimes held: arrows, spinners
      } else if (r < 53) {
        pending_.push_back({Input::kPress, {}, Pick(320), Pick(200)});  // a drag
        pending_.push_back({Input::kMove, {}, Pick(320), Pick(200)});
        release_ = true;
        gap = 5 + Pick(20);
      } else if (r < 78) {
        if (auto k = platform::NamedKey(kNamedKeys[Pick(static_cast<int>(std::size(kNamedKeys)))]))
          pending_.push_back({Input::kKey, *k});
      } else if (r < 97) {
        if (auto k = platform::CharKey(static_cast<unsigned char>(kLetters[Pick(sizeof kLetters - 1)])))
          pending_.push_back({Input::kKey, *k});
      } else if (r < 98) {
        if (Pick(5) == 0)
          if (auto k = platform::CharKey('S')) pending_.push_back({Input::kKey, *k});
      } else {
        gap = 200 + Pick(2000);  // a long look at the screen (flights, music)
      }
    }
    due_ += Retraces(gap);
  }

  std::mt19937_64 rng_;
  std::unique_ptr<platform::VirtualAudioOut> audio_;
  std::vector<Input> pending_;
  uint64_t now_ = 0, due_ = 0, inputs_ = 0, waits_ = 0;
  bool release_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const double minutes = argc > 1 ? std::atof(argv[1]) : 20.0;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  // The program's text screen goes nowhere; the soak's report keeps the
  // original standard output.
  Report() = fdopen(dup(STDOUT_FILENO), "w");
  if (!Report() || !std::freopen("/dev/null", "w", stdout)) return 2;
  std::fprintf(Report(), "soak: seed %llu, %.1f minutes\n", static_cast<unsigned long long>(seed), minutes);
  std::fflush(Report());
  char user_template[] = "/tmp/trotamapa_soak_XXXXXX";
  Watcher& w = W();
  w.user = mkdtemp(user_template);
  w.total = minutes * 60;
  w.warm_up = std::min(120.0, w.total / 5);
  const std::string data = (fs::path(TROTAMAPA_SOURCE_DIR) / "assets").string();

  std::string failure;
  bool time_up = false;
  while (!time_up && failure.empty()) {
    shell::ResetProgram();
    ++w.sessions;
    platform::State& s = platform::state();
    s.dataDir = data;
    s.userDir = w.user.string();
    s.screenshotDir = (w.user / "screenshots").string();
    auto monkey = std::make_unique<Monkey>(seed * 1000003 + w.sessions);
    Monkey* m = monkey.get();
    s.backend = std::move(monkey);
    try {
      shell::RunSettings settings;
      settings.seed = seed + w.sessions;
      if (!shell::StartUp(settings)) throw Failure{"no display"};
      shell::MainLoop();  // until "Salir del juego"
      shell::ShutDown();
      if (std::string p = FileProblem(w.user); !p.empty()) throw Failure{p};
    } catch (const TimeUp&) {
      time_up = true;
    } catch (const platform::FatalError& e) {
      failure = "the program ended with: " + e.message;
    } catch (const platform::QuitRequested&) {
      failure = "the program was asked to quit";
    } catch (const Failure& f) {
      failure = f.what;
    }
    w.inputs += m->inputs();
    w.retraces += platform::state().retraces;
    if (!time_up && failure.empty() && w.Elapsed() >= w.total) time_up = true;
  }
  shell::ResetProgram();
  fs::remove_all(w.user);
  std::fprintf(Report(), "soak: %llu sessions, %llu inputs, %.1f hours of play in %.1f minutes\n",
               static_cast<unsigned long long>(w.sessions), static_cast<unsigned long long>(w.inputs),
               static_cast<double>(w.retraces) / platform::kRetraceHz / 3600, w.Elapsed() / 60);
  std::fprintf(Report(), "soak: %llu games begun, %llu answers judged, %llu flights, %llu new contents of the user's files\n",
               static_cast<unsigned long long>(w.games), static_cast<unsigned long long>(w.answers),
               static_cast<unsigned long long>(w.flights), static_cast<unsigned long long>(w.saves));
  std::fprintf(Report(), "soak: resident memory after the warm-up %.1f MB, lowest %.1f MB, highest %.1f MB, last %.1f MB\n",
               w.warm_rss / 1024.0, w.low / 1024.0, w.high / 1024.0, w.last_rss / 1024.0);
  if (!failure.empty()) {
    std::fprintf(Report(), "soak FAILED (seed %llu, session %llu): %s\n", static_cast<unsigned long long>(seed),
                 static_cast<unsigned long long>(w.sessions), failure.c_str());
    return 1;
  }
  std::fprintf(Report(), "soak passed\n");
  return 0;
}
