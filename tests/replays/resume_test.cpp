// A journey cut short and brought back with "Continuar viaje" ends exactly
// as the game played through does: the same records file and the same
// screens from the moment it comes back. The game is two_travellers.txt,
// whose "# saved:" lines mark where the journey is saved and how; a run is
// killed with SIGKILL at points of every turn (nothing can be saved then),
// or its window is closed in the middle of a turn, and a second run goes on
// from the menu with the rest of the replay. Between the two the options
// change, as a teacher may change them between lessons: the journey keeps
// those it began with.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

// The script in pieces: what comes before the first mark, then each mark's
// label ("turno 1 hecho", "none") with the lines up to the next.
struct Piece {
  std::string saved;
  std::vector<std::string> lines;
};
struct Split {
  std::vector<std::string> before;
  std::vector<Piece> pieces;
  int seed = 0;
};

Split SplitScript() {
  Split s;
  std::istringstream in(tests::ReadBytes(tests::SourceDir() / "tests/replays/two_travellers.txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# seed ", 0) == 0) s.seed = std::atoi(line.c_str() + 7);
    if (line.rfind("# saved: ", 0) == 0) {
      s.pieces.push_back({line.substr(9), {}});
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    (s.pieces.empty() ? s.before : s.pieces.back().lines).push_back(line);
  }
  return s;
}

std::string Join(const std::vector<std::string>& lines, size_t from = 0, size_t to = SIZE_MAX) {
  std::string out;
  for (size_t i = from; i < lines.size() && i < to; ++i) out += lines[i] + "\n";
  return out;
}

// Everything up to line `cut` of piece p (the lines of the pieces before it whole).
std::string UpTo(const Split& s, size_t p, size_t cut) {
  std::string out = Join(s.before);
  for (size_t i = 0; i < p; ++i) out += Join(s.pieces[i].lines);
  return out + Join(s.pieces[p].lines, 0, cut);
}

// The rest of the replay from line `from` of piece p.
std::string From(const Split& s, size_t p, size_t from) {
  std::string out = Join(s.pieces[p].lines, from);
  for (size_t i = p + 1; i < s.pieces.size(); ++i) out += Join(s.pieces[i].lines);
  return out;
}

// From the intro to the menu, and its "Continuar viaje" by its hot letter.
constexpr const char* kContinue = "wait 40\nkey Enter\nwait 60\nkey V\nwait 150\n";

struct Played {
  tests::RunResult run;
  std::map<std::string, std::string> shots;
};

// One run of script in dir, on the user directory user; with kill, the run
// is killed with SIGKILL once it has written the shot "held.png" and
// stopped at the "hold" after it.
Played Play(const fs::path& dir, const fs::path& user, const std::string& script, int seed, bool kill = false,
            const std::vector<std::string>& extra = {}) {
  fs::create_directories(dir);
  tests::WriteBytes(dir / "script.txt", script);
  std::atomic<pid_t> child{0};
  std::thread killer;
  tests::RunOptions options{.timeoutSeconds = 120, .asNobody = false, .cwd = dir};
  if (kill)
    options.started = [&](pid_t pid) {
      child = pid;
      killer = std::thread([&dir, pid] {
        for (int i = 0; i < 12000 && !fs::exists(dir / "held.png"); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::kill(pid, SIGKILL);
      });
    };
  Played p;
  std::vector<std::string> args = {"--headless", "--script", (dir / "script.txt").string(), "--data",
                                   tests::AssetsDir().string(), "--user-dir", user.string(), "--seed", std::to_string(seed)};
  args.insert(args.end(), extra.begin(), extra.end());
  p.run = tests::Run(args, dir, options);
  if (killer.joinable()) killer.join();
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".png" && e.path().filename() != "held.png")
      p.shots[e.path().filename().string()] = tests::ReadBytes(e.path());
  return p;
}

// The turn line of the saved journey ("" for none).
std::string TurnLine(const fs::path& user) {
  if (!fs::exists(user / "VIAJE.DAT")) return "";
  std::istringstream in(tests::ReadBytes(user / "VIAJE.DAT"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("turno ", 0) == 0) return line.substr(0, line.find('\r'));
  return "?";
}

// What a teacher may change between two lessons: the failure limit down to
// 1 (BETO, with a failure, would be out at once), no jokers, and the flag
// questions on.
void ChangeOptions(const fs::path& user) {
  std::string config = tests::ReadBytes(tests::AssetsDir() / "CONFIG.DAT");
  std::istringstream in(config);
  std::string out;
  int slot = 0;
  for (std::string line; std::getline(in, line);) {
    ++slot;
    if (slot == 16) line = " 0 \r";
    if (slot == 18) line = " 1 \r";
    out += line + "\n";
  }
  tests::WriteBytes(user / "CONFIG.DAT", out);
  tests::WriteBytes(user / "AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\nbanderas = 1\r\n");
}

class Resume : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    split_ = new Split(SplitScript());
    ASSERT_GT(split_->seed, 0);
    ASSERT_GE(split_->pieces.size(), 8u) << "two_travellers.txt has lost its \"# saved:\" lines";
    const fs::path dir = tests::ScratchRoot() / "resume_whole";
    fs::remove_all(dir);
    whole_ = new Played(Play(dir, dir / "user", UpTo(*split_, split_->pieces.size() - 1, SIZE_MAX), split_->seed));
    records_ = new std::string(tests::ReadBytes(dir / "user" / "RECORDS.DAT"));
  }
  static void TearDownTestSuite() {
    delete split_;
    delete whole_;
    delete records_;
  }

  // The second run's end against the whole game's.
  static void ExpectSameEnd(const fs::path& user, const Played& resumed) { ExpectSameEnd(user, resumed, *whole_, *records_); }
  static void ExpectSameEnd(const fs::path& user, const Played& resumed, const Played& whole, const std::string& records) {
    EXPECT_EQ(resumed.run.exitCode, 0) << resumed.run.err;
    EXPECT_EQ(resumed.run.err, "");
    EXPECT_NE(resumed.run.out.find("FIN DEL PROGRAMA..."), std::string::npos) << "the game did not reach the farewell";
    EXPECT_EQ(tests::ReadBytes(user / "RECORDS.DAT"), records);
    EXPECT_FALSE(fs::exists(user / "VIAJE.DAT")) << "the finished journey is still saved";
    ASSERT_TRUE(resumed.shots.count("results.png")) << "no results screen";
    for (const auto& [name, bytes] : resumed.shots) {
      ASSERT_TRUE(whole.shots.count(name)) << name;
      EXPECT_TRUE(bytes == whole.shots.at(name)) << name << " is not as in the game played through";
    }
  }

  static Split* split_;
  static Played* whole_;
  static std::string* records_;
};
Split* Resume::split_ = nullptr;
Played* Resume::whole_ = nullptr;
std::string* Resume::records_ = nullptr;

TEST_F(Resume, TheGamePlayedThroughLeavesNoJourney) {
  EXPECT_EQ(whole_->run.exitCode, 0) << whole_->run.err;
  EXPECT_EQ(whole_->run.err, "");
  EXPECT_FALSE(fs::exists(tests::ScratchRoot() / "resume_whole" / "user" / "VIAJE.DAT"));
  EXPECT_EQ(whole_->shots.size(), 7u);
}

// Killed on the next-participant screen, in the question window, in the
// travel panel or the flight, in the records window or the list of answers
// (the points are entered once): the second run goes on from the last save.
TEST_F(Resume, AfterAKillAnywhereInATurnEndsAsTheWholeGame) {
  const Split& s = *split_;
  for (size_t p = 0; p < s.pieces.size(); ++p) {
    if (s.pieces[p].saved == "none") continue;
    const size_t n = s.pieces[p].lines.size();
    // After the first command and about the middle one (never the last:
    // the next save may or may not have come by then).
    for (size_t cut : {size_t{1}, n / 2}) {
      if (cut == 0 || cut >= n - 1) continue;
      SCOPED_TRACE("killed after line " + std::to_string(cut) + " of the piece after \"" + s.pieces[p].saved + "\"");
      const fs::path dir = tests::ScratchDir();
      const Played killed = Play(dir / "killed", dir / "user", UpTo(s, p, cut) + "shot held.png\nhold\n", s.seed, true);
      ASSERT_EQ(killed.run.signal, SIGKILL) << killed.run.err;
      EXPECT_EQ(TurnLine(dir / "user").rfind("turno ", 0), 0u);
      EXPECT_EQ(TurnLine(dir / "user").rfind(s.pieces[p].saved, 0), 0u) << TurnLine(dir / "user");
      ChangeOptions(dir / "user");
      const Played resumed = Play(dir / "resumed", dir / "user", kContinue + From(s, p, 0), s.seed + 1);
      ExpectSameEnd(dir / "user", resumed);
    }
  }
}

// The window closed in BETO's first turn, with two questions answered and
// the third shown: that turn goes on where it was, the third question is
// the same and the fourth request ends it, as three a turn allows.
TEST_F(Resume, AfterTheWindowClosedInATurnThatTurnGoesOn) {
  const Split& s = *split_;
  size_t p = 0;
  while (p < s.pieces.size() && s.pieces[p].saved != "turno 1 hecho") ++p;
  ASSERT_LT(p + 1, s.pieces.size());
  ASSERT_EQ(s.pieces[p + 1].saved, "turno 2 hecho");
  const fs::path dir = tests::ScratchDir();
  // The piece: continue, questions, two answers acknowledged, then the third.
  Played closed = Play(dir / "closed", dir / "user", UpTo(s, p, 12) + "quit\n", s.seed);
  EXPECT_EQ(closed.run.exitCode, 0) << closed.run.err;
  EXPECT_EQ(TurnLine(dir / "user"), "turno 2 jugando 3 1 1 0");
  ChangeOptions(dir / "user");
  const std::string third = "click continue\nwait 200\nclick questions\nwait 100\n" + Join(s.pieces[p].lines, 12);
  const Played resumed = Play(dir / "resumed", dir / "user", kContinue + third + From(s, p + 1, 0), s.seed + 1);
  ExpectSameEnd(dir / "user", resumed);
}

// The window closed while ANA's aeroplane flies: the ticket was bought, so
// she has landed, her turn is over and BETO's comes next.
TEST_F(Resume, AfterTheWindowClosedInAFlightTheParticipantHasLanded) {
  const Split& s = *split_;
  size_t p = 0;
  while (p < s.pieces.size() && s.pieces[p].saved != "turno 0 hecho") ++p;
  ASSERT_LT(p + 1, s.pieces.size());
  ASSERT_EQ(s.pieces[p + 1].saved, "turno 1 hecho");
  const std::vector<std::string>& lines = s.pieces[p].lines;
  const size_t flight = std::find(lines.begin(), lines.end(), "wait 1500") - lines.begin();
  ASSERT_LT(flight, lines.size());
  const fs::path dir = tests::ScratchDir();
  const Played closed = Play(dir / "closed", dir / "user", UpTo(s, p, flight) + "wait 30\nquit\n", s.seed);
  EXPECT_EQ(closed.run.exitCode, 0) << closed.run.err;
  EXPECT_EQ(TurnLine(dir / "user"), "turno 1 hecho");
  const Played resumed = Play(dir / "resumed", dir / "user", kContinue + From(s, p + 1, 0), s.seed + 1);
  ExpectSameEnd(dir / "user", resumed);
}

// A class's game (--clase 42) cut short in ANA's first turn comes back
// with its code and its countries, though the next run has no --clase and
// its saved settings name another code and a country set.
TEST_F(Resume, AClassGameComesBackWithItsCode) {
  const Split& s = *split_;
  size_t p = 0;
  while (p < s.pieces.size() && s.pieces[p].saved != "turno 0 hecho") ++p;
  ASSERT_LT(p, s.pieces.size());
  const fs::path dir = tests::ScratchDir();
  const std::vector<std::string> code = {"--clase", "42"};
  const Played whole = Play(dir / "whole", dir / "whole_user", UpTo(s, s.pieces.size() - 1, SIZE_MAX), s.seed, false, code);
  ASSERT_EQ(whole.run.exitCode, 0) << whole.run.err;
  EXPECT_NE(whole.shots.at("results.png"), whole_->shots.at("results.png")) << "the code changed nothing";
  const Played killed = Play(dir / "killed", dir / "user", UpTo(s, p, 5) + "shot held.png\nhold\n", s.seed, true, code);
  ASSERT_EQ(killed.run.signal, SIGKILL) << killed.run.err;
  EXPECT_EQ(TurnLine(dir / "user"), s.pieces[p].saved);
  tests::WriteBytes(dir / "user" / "AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\nclase = 7\r\nconjunto_paises = 1\r\n");
  const Played resumed = Play(dir / "resumed", dir / "user", kContinue + From(s, p, 0), s.seed + 1);
  ExpectSameEnd(dir / "user", resumed, whole, tests::ReadBytes(dir / "whole_user" / "RECORDS.DAT"));
}

}  // namespace
