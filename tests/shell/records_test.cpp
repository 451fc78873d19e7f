#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/config_file.h"
#include "data/font_file.h"
#include "data/records_file.h"
#include "data/state.h"
#include "game/records.h"
#include "platform/files/user_lock.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/program.h"
#include "tests/shell/support/shell_fixture.h"
#include "toolkit/colours.h"

namespace {

using Entries = std::vector<std::pair<int32_t, std::string>>;

// Entry i of the list goes to place i + 1, because the table counts from 1. The text lines are
// filled along with scores and names, so that the three agree before an insertion. An empty list
// leaves a default table.
data::RecordsTable Table(const Entries& e) {
  data::RecordsTable t;
  for (size_t i = 0; i < e.size(); ++i) {
    t.scores[i + 1] = e[i].first;
    t.names[i + 1] = e[i].second;
    t.lines[i + 1] = data::RecordLine(e[i].first, e[i].second);
  }
  return t;
}

// The result has kRecords entries even when the table is mostly blank, which is why the expected
// lists for an empty table are filled out to ten with {0, ""}.
Entries EntriesOf(const data::RecordsTable& t) {
  Entries e;
  for (int i = 1; i <= data::kRecords; ++i) e.emplace_back(t.scores[i], t.names[i]);
  return e;
}

const Entries kFull = {{900, "A"}, {800, "B"}, {700, "C"}, {600, "D"}, {500, "E"}, {400, "F"}, {300, "G"}, {250, "H"}, {250, "I"}, {100, "J"}};

TEST(InsertRecord, PlacesAndDrops) {
  struct Case {
    const char* what;
    Entries before;
    std::string name;
    int32_t points;
    int at;
    Entries after;
  };
  const Case cases[] = {
      {"best score goes first, the tenth drops", kFull, "NEW", 1000, 1, {{1000, "NEW"}, {900, "A"}, {800, "B"}, {700, "C"}, {600, "D"}, {500, "E"}, {400, "F"}, {300, "G"}, {250, "H"}, {250, "I"}}},
      {"equal scores stay above the new one", kFull, "EQ", 250, 10, {{900, "A"}, {800, "B"}, {700, "C"}, {600, "D"}, {500, "E"}, {400, "F"}, {300, "G"}, {250, "H"}, {250, "I"}, {250, "EQ"}}},
      {"equal to the last does not enter", kFull, "X", 100, 0, kFull},
      {"lower than all does not enter", kFull, "X", 5, 0, kFull},
      {"empty table: 0 points do not enter", {}, "X", 0, 0, Entries(10, {0, ""})},
      {"empty table: any points go first, blanks trimmed", {}, "   ANA", 1, 1, [] { Entries e(10, {0, ""}); e[0] = {1, "ANA"}; return e; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data::RecordsTable t = Table(c.before);
    EXPECT_EQ(game::InsertRecord(t, c.name, c.points), c.at);
    EXPECT_EQ(EntriesOf(t), c.after);
    // The window shows the new entry as it will be written.
    if (c.at != 0) {
      EXPECT_EQ(t.lines[c.at], data::RecordLine(c.points, c.after[c.at - 1].second));
    }
  }
}

TEST(RecordDisplayLines, ColumnsOfTheFileLines) {
  data::RecordsTable t;
  t.lines[1] = "250  ANA";
  t.lines[2] = "99999LUIS";  // five digits run into the name
  t.lines[3] = "7    PEDRO";
  t.lines[4] = "123";  // short line: no name
  t.lines[10] = "10   ZOE";
  // lines 5..9 missing from the file
  auto shown = game::RecordDisplayLines(t);
  EXPECT_EQ(shown[1], " 1- 250   ANA");
  EXPECT_EQ(shown[2], " 2- 99999 LUIS");
  EXPECT_EQ(shown[3], " 3- 7     PEDRO");
  EXPECT_EQ(shown[4], " 4- 123 ");
  EXPECT_EQ(shown[5], " 5- 0     ");
  EXPECT_EQ(shown[10], "10- 10    ZOE");
}

}  // namespace

// SaveRecord and ShowRecords on the records file of the user directory, with
// the window opened and closed by a replay.
namespace records_window {

namespace fs = std::filesystem;

class RecordsWindow : public ::testing::Test {
 protected:
  // Also runs when a failed ASSERT leaves a test halfway, so that its session does not reach the
  // next test.
  void TearDown() override { tests::EndProgram(); }
};

// An empty place is written as a 0 padded to the five score columns, with no name. The file has
// ten lines, so one real entry is followed by Zeros(9).
std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "0    \r\n";
  return s;
}

TEST_F(RecordsWindow, FileAfterSaveRecord) {
  const std::string full =  // ten entries, not in the form the program writes
      "00900A\r\n800  B\r\n700  C\r\n600  D\r\n500  E\r\n400  F\r\n300  G\r\n200  H\r\n100  I\r\n0100 J\r\n";
  struct Case {
    const char* what;
    const char* before;  // null: no file
    const char* name;
    int32_t points;
    std::string after;  // "" with before null: still no file
  };
  const Case cases[] = {
      {"no file, no score: nothing written", nullptr, "ANA", 0, ""},
      {"no file: created on the first score", nullptr, "ANA", 120, "120  ANA\r\n" + Zeros(9)},
      {"lines normalised on rewrite", "00300EVA\r\n0100 BO\r\n", "ZOE", 250,
       "300  EVA\r\n250  ZOE\r\n100  BO\r\n" + Zeros(7)},
      {"five digits run into the name", "", "MARIANELA", 12345, "12345MARIANEL\r\n" + Zeros(9)},
      {"above five digits written as 99999", "", "  X", 123456, "99999X\r\n" + Zeros(9)},
      {"equal to the last: file untouched", full.c_str(), "Z", 100, full},
      {"lower than all: file untouched", full.c_str(), "Z", 3, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = shelltest::RunDir();
    const fs::path file = dir / "user/RECORDS.DAT";
    if (c.before) tests::WriteBytes(file, c.before);
    const auto stamp = c.before ? fs::last_write_time(file) : fs::file_time_type{};
    tests::StartScreen({.script = "wait 5\nshot open.png\nkey Esc\nwait 20\n", .dir = dir, .user = dir / "user", .fill = 3});
    platform::Image background, windowBlock;
    game::SaveRecord(c.name, c.points, background, windowBlock);
    if (!c.before && c.after.empty()) {
      EXPECT_FALSE(fs::exists(file));
    } else {
      EXPECT_EQ(tests::ReadBytes(file), c.after);
      if (c.before && c.after == c.before) {
        EXPECT_EQ(fs::last_write_time(file), stamp) << "not even rewritten";
      }
    }
    // The window opened in every case and closed leaving the screen as it was.
    platform::IndexedPicture open;
    ASSERT_TRUE(platform::ReadPng((dir / "open.png").string(), open));
    EXPECT_EQ(open.pixels[33 * 320 + 110], 152) << "the title bar of POSICIONES";
    const auto& frame = platform::state().frame;
    EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](uint8_t v) { return v == 3; }));
    tests::EndProgram();
  }
}

// A score that cannot be saved (here RECORDS.DAT is a folder) is told in
// the window, on a line under the table of a window grown to hold it.
TEST_F(RecordsWindow, AFailedSaveIsToldInTheWindow) {
  auto dir = shelltest::RunDir();
  fs::create_directories(dir / "user/RECORDS.DAT");
  tests::StartScreen({.script = "wait 5\nshot open.png\nkey Esc\nwait 20\n", .dir = dir, .user = dir / "user", .fill = 3});
  platform::Image background, windowBlock;
  ::testing::internal::CaptureStderr();
  game::SaveRecord("ANA", 120, background, windowBlock);
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_directory(dir / "user/RECORDS.DAT"));
  platform::IndexedPicture open;
  ASSERT_TRUE(platform::ReadPng((dir / "open.png").string(), open));
  EXPECT_EQ(open.pixels[33 * 320 + 66], 152) << "the title bar reaches further left";
  int red = 0;
  for (int y = 166; y < 176; ++y)
    for (int x = 60; x < 260; ++x) red += open.pixels[y * 320 + x] == toolkit::colour::kRed;
  EXPECT_GT(red, 100) << "the note's letters under the table";
  EXPECT_EQ(open.pixels[177 * 320 + 160], toolkit::colour::kGrey) << "the window holds the note";
}

// Three copies of the game adding a score at the same moment, under the
// lock: every score is in the table afterwards. What the lock file is must
// not matter: a folder, a pipe, a link to nothing or a loop of links in its
// place gives way to a lock on the user directory, never to no lock.
TEST(RecordsLock, ThreeCopiesKeepEveryScoreWhateverTheLockFileIs) {
  auto dir = shelltest::RunDir();
  platform::ResetState();
  const fs::path user = dir / "user", lock = user / "trotamapa.lock";
  platform::state().userDir = user.string();
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a lock file", [&] { tests::WriteBytes(lock, ""); }},
      {"a folder", [&] { fs::create_directory(lock); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
      {"a link to nothing", [&] { fs::create_symlink("gone", lock); }},
      {"a loop of links", [&] {
         fs::create_symlink("loop", lock);
         fs::create_symlink("trotamapa.lock", user / "loop");
       }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(user);
    fs::create_directories(user);
    make();
    for (int round = 0; round < 10; ++round) {
      fs::remove(user / "RECORDS.DAT");
      int go[2];
      ASSERT_EQ(::pipe(go), 0);
      pid_t children[3];
      for (int c = 0; c < 3; ++c) {
        children[c] = fork();
        if (children[c] == 0) {
          char start;
          ::close(go[1]);
          if (::read(go[0], &start, 1) != 1) _exit(2);  // all start together
          const bool saved = data::UpdateRecords(
              [&](data::RecordsTable& t) { return game::InsertRecord(t, "ANA", 100 * (c + 1) + round) != 0; });
          _exit(saved ? 0 : 1);
        }
      }
      ::close(go[0]);
      ASSERT_EQ(::write(go[1], "ggg", 3), 3);
      ::close(go[1]);
      for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": not saved";
      }
      const data::RecordsTable t = data::LoadRecords();
      for (int c = 0; c < 3; ++c) ASSERT_EQ(t.scores[3 - c], 100 * (c + 1) + round) << "round " << round << ": a score was lost";
    }
  }
  platform::ResetState();
}

// A lock another copy holds is waited for a few seconds, then the save is
// given up with a line on standard error and the table stays as it was;
// the first run's copies of the shipped files wait for the lock too, and a
// table another copy saved meanwhile is never replaced by the shipped one.
TEST(RecordsLock, AHeldLockIsWaitedForAFewSecondsAndTheFirstRunCopiesUnderIt) {
  auto dir = shelltest::RunDir();
  platform::ResetState();
  const fs::path user = dir / "user", file = user / "RECORDS.DAT";
  platform::state().userDir = user.string();
  fs::create_directories(user);
  tests::WriteBytes(file, "300  BEA\r\n");
  const int fd = ::open((user / "trotamapa.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // another copy of the game, saving

  ::testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  const bool saved =
      data::UpdateRecords([](data::RecordsTable& t) { return game::InsertRecord(t, "ANA", 500) != 0; });
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Path/File access error: trotamapa.lock is held by another copy of the game for more than 3 seconds "
            "(nothing is saved)\n");
  EXPECT_FALSE(saved);
  EXPECT_GE(waited, platform::kUserLockWaitMillis / 1000.0 - 0.1);
  EXPECT_LT(waited, platform::kUserLockWaitMillis / 1000.0 + 2);
  EXPECT_EQ(tests::ReadBytes(file), "300  BEA\r\n");

  // A first run starts while the other copy holds the lock; the other copy
  // saves its table and lets go: the copy finds the table there and keeps it.
  fs::remove(file);
  platform::state().dataDir = tests::AssetsDir().string();
  const pid_t first = fork();
  if (first == 0) {
    ::close(fd);  // the lock stays with the other copy's description
    data::CopyShippedFiles();
    _exit(0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(file)) << "copied without the lock";
  tests::WriteBytes(file, "112  EVA\r\n");
  ::close(fd);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(tests::ReadBytes(file), "112  EVA\r\n") << "the saved table stays";
  EXPECT_EQ(tests::ReadBytes(user / "CONFIG.DAT"), tests::ReadBytes(tests::AssetsDir() / "CONFIG.DAT"));
  platform::ResetState();
}

// A damaged table (control bytes and symbols where names were) shows those
// lines empty, never their bytes as a name, and the window says so; the
// lines that read well stay.
TEST_F(RecordsWindow, DamagedLinesShowEmptyAndTheWindowSaysSo) {
  auto dir = shelltest::RunDir();
  fs::create_directories(dir / "user");
  std::string table = "1200 MAGALLAN\r\n900  \x01\x02\x1b[2J\r\n800  \xDB\xDB\xB2\xB1\r\n\x07\x08ABC\r\n";
  for (int i = 5; i <= 10; ++i) table += "100  CABOTO\r\n";
  tests::WriteBytes(dir / "user/RECORDS.DAT", table);
  const data::RecordsTable t = data::ReadRecords((dir / "user/RECORDS.DAT").string());
  EXPECT_TRUE(t.damaged);
  EXPECT_EQ(t.names[1], "MAGALLAN");
  for (int i : {2, 3, 4}) {
    EXPECT_EQ(t.scores[i], 0) << i;
    EXPECT_EQ(t.names[i], "") << i;
  }
  EXPECT_EQ(t.names[5], "CABOTO");
  shelltest::StartSession(dir, "wait 5\nshot open.png\nkey Esc\nwait 20\n");
  ASSERT_EQ(platform::DetectAdapter(), 1);
  platform::EnterGraphicsMode();
  platform::FillScreen(3);
  data::LoadFont();
  platform::SetFont(data::state().font);
  platform::Image background, windowBlock;
  game::ShowRecords(background, windowBlock);
  platform::IndexedPicture open;
  ASSERT_TRUE(platform::ReadPng((dir / "open.png").string(), open));
  int red = 0;
  for (int y = 166; y < 176; ++y)
    for (int x = 30; x < 290; ++x) red += open.pixels[y * 320 + x] == toolkit::colour::kRed;
  EXPECT_GT(red, 100) << "the note's letters under the table";
  const data::RecordsTable sound = data::ReadRecords(tests::AssetsDir().string() + "/RECORDS.DAT");
  EXPECT_FALSE(sound.damaged) << "the shipped table reads whole";
}

// Two copies of the game ending at the same moment on one user directory:
// each adds its score under the lock, on the table as the other left it, so
// both scores are there every time. A lock whose holder was killed is free.
TEST(RecordsLock, TwoCopiesAddingAtOnceKeepBothScores) {
  auto dir = shelltest::RunDir();
  // No session is started: the user directory is the only state the test sets before it loads,
  // updates and locks the records.
  platform::ResetState();
  platform::state().userDir = (dir / "user").string();
  fs::create_directories(dir / "user");
  const fs::path file = dir / "user/RECORDS.DAT";
  for (int round = 0; round < 100; ++round) {
    // Each round starts without a file, so the two new scores must take places 1 and 2.
    fs::remove(file);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
      children[c] = fork();
      if (children[c] == 0) {
        char start;
        ::close(go[1]);
        // Each child blocks here until the parent writes two bytes, one for each. Exit code 2
        // means the start signal failed, 1 that the update did.
        if (::read(go[0], &start, 1) != 1) _exit(2);  // both start together
        // ANA gets 100 + round and BEA 200 + round. In the last round that is 199 and 299, so BEA
        // is first whichever child gets the lock first.
        const int32_t points = 100 * (c + 1) + round;
        const bool saved = data::UpdateRecords(
            [&](data::RecordsTable& t) { return game::InsertRecord(t, c ? "BEA" : "ANA", points) != 0; });
        _exit(saved ? 0 : 1);
      }
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    ::close(go[1]);
    // Both children must have finished before the table is loaded, or a score still being written
    // would look lost.
    for (pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const data::RecordsTable t = data::LoadRecords();
    ASSERT_EQ(t.scores[1], 200 + round) << "round " << round;
    ASSERT_EQ(t.scores[2], 100 + round) << "round " << round << ": a score was lost";
  }

  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    platform::UserDirLock lock;
    // The byte is sent only once the lock object is built, so the parent's read returns when the
    // lock is already held.
    if (::write(held[1], "h", 1) != 1) _exit(2);
    ::pause();
    _exit(0);
  }
  char h;
  ASSERT_EQ(::read(held[0], &h, 1), 1);
  const int fd = ::open((dir / "user/trotamapa.lock").c_str(), O_RDWR);
  // A flock belongs to the open file, so this separate open competes with the holder's. LOCK_NB
  // makes the call fail at once; a plain lock would wait for a process that is itself only
  // waiting.
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "held while its holder runs";
  ::kill(holder, SIGKILL);
  // SIGKILL runs no destructor, so the release comes from the system closing the dead process's
  // files. Waiting for its end makes sure that has happened.
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "free once its holder was killed";
  ::close(fd);
  platform::ResetState();
}

}  // namespace records_window

namespace clear_records {

namespace fs = std::filesystem;

// "Borrar puntuaciones" of the page for teachers and families, reached from
// the manual and from the credits: the table is emptied only after "Sí";
// "No", Esc or the page closed keep every score.
TEST(ClearRecords, EmptiesTheTableOnlyAfterYes) {
  struct Case {
    const char* what;
    const char* toPage;  // from the menu to the page
    const char* answer;  // in the confirmation
    bool cleared;
  };
  const Case cases[] = {
      {"manual, Sí", "key I\nwait 80\nkey D\nwait 20\n", "key S\nwait 20\nshot told.png\nkey Esc\n", true},
      {"credits, Sí", "key C\nwait 5\nkey D\nwait 20\n", "click 190 115\nwait 20\nkey Enter\n", true},
      {"manual, No", "key I\nwait 80\nkey D\nwait 20\n", "key N\n", false},
      {"credits, Esc", "key C\nwait 5\nkey D\nwait 20\n", "key Esc\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = shelltest::RunDir();
    const fs::path file = dir / "user/RECORDS.DAT";
    auto run = shelltest::RunTrotamapa(
        dir, std::string(shelltest::kToMenu) + c.toPage + "shot page.png\nkey B\nwait 20\nshot ask.png\n" + c.answer +
                 "wait 20\nshot back.png\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string shipped = tests::ReadBytes(tests::AssetsDir() / "RECORDS.DAT");
    std::string empty;
    for (int i = 0; i < data::kRecords; ++i) empty += "0    \r\n";
    EXPECT_EQ(tests::ReadBytes(file), c.cleared ? empty : shipped);
    const std::string from = std::string(c.what).substr(0, std::string(c.what).find(','));
    tests::ExpectGolden("shell/families_" + from, run.Shot("page.png"));
    tests::ExpectGolden("shell/clear_ask_" + from, run.Shot("ask.png"));
    if (std::string(c.what) == "manual, Sí") tests::ExpectGolden("shell/cleared", run.Shot("told.png"));
    // The page is back after the confirmation, whatever the answer.
    EXPECT_TRUE(shelltest::SameScreen(run.Shot("back.png"), run.Shot("page.png")));
  }
}

}  // namespace clear_records
