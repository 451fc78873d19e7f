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
#include <tuple>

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
    // Nothing on standard error but the reports saved.
    std::istringstream err(resumed.run.err);
    for (std::string line; std::getline(err, line);) EXPECT_EQ(line.rfind("Report written: ", 0), 0u) << line;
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

// The classroom: a journey begun with a country set and a class code,
// cut short and brought back after the teacher changed Opciones (another
// set, another code, other money), ends as the one played through, and
// both pupils' reports ("Guardar informe" on each one's answers) name the
// set and the code it began with. The same game with the pupils' names
// swapped plays them in the other order: every question a pupil is asked
// in a country and category has the same answers in the same places as
// every other pupil's there, resumed or not.

// The script with each participant's answers saved as a report: in the
// pieces that end a turn, the records window is closed (its shot, Esc and
// a wait) and the review comes next.
Split WithReports(Split s) {
  for (Piece& p : s.pieces)
    if (p.saved.find("terminando") != std::string::npos) {
      EXPECT_EQ(p.lines.at(1), "key Esc") << p.saved;
      p.lines.insert(p.lines.begin() + 3, {"click review-save", "wait 100", "key Esc", "wait 60"});
    }
  return s;
}

// The same game with ANA and BETO's names swapped: BETO plays first.
Split Swapped(Split s) {
  auto swap = [](std::vector<std::string>& lines) {
    for (std::string& l : lines)
      if (l == "text ANA")
        l = "text BETO";
      else if (l == "text BETO")
        l = "text ANA";
  };
  swap(s.before);
  for (Piece& p : s.pieces) swap(p.lines);
  return s;
}

// A saved report without its date and time (the clock's, not the game's):
// the text's second line, and the second and third fields of the CSV.
struct Report {
  std::string text, csv;
};
std::map<std::string, std::vector<Report>> Reports(const fs::path& user) {
  std::map<std::string, std::vector<Report>> out;
  for (const auto& e : fs::directory_iterator(user)) {
    if (e.path().extension() != ".csv") continue;
    Report r;
    std::istringstream csv(tests::ReadBytes(e.path()));
    std::string name;
    for (std::string line; std::getline(csv, line);) {
      std::vector<std::string> fields;
      std::stringstream row(line);
      for (std::string f; std::getline(row, f, ',');) fields.push_back(f);
      if (fields.size() > 3) {
        name = fields[0];
        fields.erase(fields.begin() + 1, fields.begin() + 3);
      }
      for (const std::string& f : fields) r.csv += f + ",";
      r.csv += "\n";
    }
    fs::path text = e.path();
    text.replace_extension(".txt");
    std::istringstream in(tests::ReadBytes(text));
    int n = 0;
    for (std::string line; std::getline(in, line);)
      if (++n != 2) r.text += line + "\n";
    out[name].push_back(r);
  }
  return out;
}

// The rows of a report's CSV as (country, category, times asked there
// before) -> (the first answer shown, the right one); every pupil clicks
// the first answer, so "yours" is the answer in the first place.
using Asked = std::map<std::tuple<std::string, std::string, int>, std::pair<std::string, std::string>>;
Asked AskedIn(const Report& r) {
  Asked out;
  std::istringstream in(r.csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream row(line);
    for (std::string x; std::getline(row, x, ',');) f.push_back(x);
    if (f.size() < 6) continue;
    // name, number, country, category, yours, right, ...
    int before = 0;
    while (out.count({f[2], f[3], before})) ++before;
    out[{f[2], f[3], before}] = {f[4], f[5]};
  }
  return out;
}

struct ClassCase {
  const char* what;
  std::string begun;              // AJUSTES.TXT of the first run
  std::vector<std::string> args;  // its command line
  bool swapped;                   // BETO plays first
  std::string killedAfter;        // the mark of the piece it is killed in
  size_t cut;                     // after this many lines of it
  std::string changed;            // AJUSTES.TXT of the second run
  int money;                      // the money of its CONFIG.DAT
  const char* setName;            // what the reports name
  int code;
};

const std::string kEuropa = "TROTAMAPA AJUSTES 1\r\nconjunto_paises = 2\r\nclase = 4242\r\n";
const std::string kLista = "TROTAMAPA AJUSTES 1\r\nconjunto_paises = 5\r\nmi_lista = 1 4 9 10 11 14 21 30 40 42 45 52\r\n";

const ClassCase kClassCases[] = {
    {"killed in BETO's question window, then the set of Latin America and code 7", kEuropa, {}, false, "turno 1 hecho", 6, "TROTAMAPA AJUSTES 1\r\nconjunto_paises = 3\r\nclase = 7\r\n", 1000, "Unión Europea", 4242},
    {"killed as ANA buys her ticket, then no set and no code", kEuropa, {}, false, "turno 0 hecho", 20, "TROTAMAPA AJUSTES 1\r\n", 100, "Unión Europea", 4242},
    {"BETO first, killed in ANA's records window, then Mi lista", kEuropa, {}, true, "turno 1 terminando", 1, kLista, 900, "Unión Europea", 4242},
    {"BETO first, killed on his review after his report", kEuropa, {}, true, "turno 2 terminando", 6, "TROTAMAPA AJUSTES 1\r\nconjunto_paises = 4\r\nclase = 1\r\n", 50, "Unión Europea", 4242},
    {"Mi lista and --clase, killed in ANA's first question, then the EU", kLista, {"--clase", "99"}, false, "turno 0 hecho", 5, kEuropa, 1000, "Mi lista", 99},
};

class ClassResume : public Resume {
 protected:
  // The game played through with these settings, its shots and reports.
  struct Whole {
    Played played;
    std::string records;
    std::map<std::string, std::vector<Report>> reports;
  };
  static const Whole& WholeGame(const ClassCase& c) {
    static std::map<std::string, Whole> games;
    std::string key = c.begun + (c.swapped ? "swapped" : "");
    for (const std::string& a : c.args) key += " " + a;
    auto found = games.find(key);
    if (found != games.end()) return found->second;
    const fs::path dir = tests::ScratchDir();
    fs::create_directories(dir / "user");
    if (!c.begun.empty()) tests::WriteBytes(dir / "user" / "AJUSTES.TXT", c.begun);
    const Split s = Script(c);
    Whole w;
    w.played = Play(dir / "whole", dir / "user", UpTo(s, s.pieces.size() - 1, SIZE_MAX), s.seed, false, c.args);
    EXPECT_EQ(w.played.run.exitCode, 0) << w.played.run.err;
    w.records = tests::ReadBytes(dir / "user" / "RECORDS.DAT");
    w.reports = Reports(dir / "user");
    return games.emplace(key, std::move(w)).first->second;
  }
  static Split Script(const ClassCase& c) { return WithReports(c.swapped ? Swapped(*split_) : *split_); }
};

TEST_F(ClassResume, AClassJourneyEndsAsPlayedThroughWhateverOpcionesSayWhenItComesBack) {
  std::vector<std::map<std::string, std::vector<Report>>> all;
  for (const ClassCase& c : kClassCases) {
    SCOPED_TRACE(c.what);
    const Whole& whole = WholeGame(c);
    ASSERT_EQ(whole.reports.size(), 2u) << "both pupils' reports";
    for (const auto& [name, reports] : whole.reports) {
      ASSERT_EQ(reports.size(), 1u) << name;
      EXPECT_NE(reports[0].text.find(std::string("\nPaíses: ") + c.setName + "\nCódigo de clase: " + std::to_string(c.code) +
                                     "\n"),
                std::string::npos)
          << reports[0].text;
    }
    all.push_back(whole.reports);

    const Split s = Script(c);
    size_t p = 0;
    while (p < s.pieces.size() && s.pieces[p].saved != c.killedAfter) ++p;
    ASSERT_LT(p, s.pieces.size());
    ASSERT_LT(c.cut, s.pieces[p].lines.size() - 1);
    const fs::path dir = tests::ScratchDir();
    fs::create_directories(dir / "user");
    tests::WriteBytes(dir / "user" / "AJUSTES.TXT", c.begun);
    const Played killed =
        Play(dir / "killed", dir / "user", UpTo(s, p, c.cut) + "shot held.png\nhold\n", s.seed, true, c.args);
    ASSERT_EQ(killed.run.signal, SIGKILL) << killed.run.err;
    EXPECT_EQ(TurnLine(dir / "user").rfind(c.killedAfter, 0), 0u) << TurnLine(dir / "user");

    // Another set, another code, other money; a report of the first run
    // (killed after it was saved) goes, so only the second's are seen.
    tests::WriteBytes(dir / "user" / "AJUSTES.TXT", c.changed);
    std::string config = tests::ReadBytes(tests::AssetsDir() / "CONFIG.DAT");
    const size_t money = config.find(" 500 \r");
    ASSERT_NE(money, std::string::npos);
    config.replace(money, 6, " " + std::to_string(c.money) + " \r");
    tests::WriteBytes(dir / "user" / "CONFIG.DAT", config);
    for (const auto& e : fs::directory_iterator(dir / "user"))
      if (e.path().extension() == ".csv") fs::remove(e.path());
    const Played resumed = Play(dir / "resumed", dir / "user", kContinue + From(s, p, 0), s.seed + 1);
    ExpectSameEnd(dir / "user", resumed, whole.played, whole.records);
    // The reports saved after it came back are the whole game's.
    const auto reports = Reports(dir / "user");
    for (const auto& [name, saved] : reports)
      for (const Report& r : saved) {
        ASSERT_TRUE(whole.reports.count(name)) << name;
        EXPECT_EQ(r.text, whole.reports.at(name)[0].text) << name;
        EXPECT_EQ(r.csv, whole.reports.at(name)[0].csv) << name;
      }
    EXPECT_GE(reports.size(), c.killedAfter == "turno 2 terminando" ? 1u : 2u);
    all.push_back(reports);
  }

  // Every pupil of the code and set, in either order, resumed or not, has
  // the same answers for a country and category as every other.
  std::map<std::tuple<std::string, std::string, int>, std::pair<std::string, std::string>> seen;
  size_t compared = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (std::string(kClassCases[i / 2].setName) != "Unión Europea") continue;
    for (const auto& [name, reports] : all[i])
      for (const Report& r : reports)
        for (const auto& [key, answers] : AskedIn(r)) {
          const auto [at, fresh] = seen.emplace(key, answers);
          if (fresh) continue;
          ++compared;
          EXPECT_EQ(at->second, answers) << std::get<0>(key) << " - " << std::get<1>(key) << " asked of " << name;
        }
  }
  EXPECT_GE(compared, 20u) << "the pupils met too few of the same questions";
}

}  // namespace
