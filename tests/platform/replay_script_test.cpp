// Replay scripts: what a script line becomes, and the errors a bad script
// gives before anything runs.
#include <gtest/gtest.h>

#include "platform/input/replay_script.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

using platform::ParseScript;
using platform::ScriptError;
using platform::ScriptStep;

// Parses the script under the fixed file name s.txt, which is why the expected messages start with
// it. A script that is accepted comes back as "(no error)", so a case that should fail but parses
// shows up as a plain string mismatch. Only ScriptError is caught; another exception type leaves
// the helper and fails the test.
std::string ErrorOf(const std::string& script) {
  try {
    ParseScript(script, "s.txt");
  } catch (const ScriptError& e) {
    return e.message;
  }
  return "(no error)";
}

TEST(ReplayScript, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"foo", "s.txt:1: unknown command \"foo\""},
      {"# intro\n\nwait 3\n  jump 1 2\n", "s.txt:4: unknown command \"jump\""},
      {"wait\n", "s.txt:1: \"wait\" takes one argument, got 0"},
      {"wait x\n", "s.txt:1: wait needs a number of retraces, got \"x\""},
      {"wait -1\n", "s.txt:1: wait needs a number of retraces, got \"-1\""},
      {"move 320 5\n", "s.txt:1: x must be 0..319, got \"320\""},
      {"pace -2\n", "s.txt:1: pace needs a number of retraces, got \"-2\""},
      {"wait 1\r\nclick 10 200\r\n", "s.txt:2: y must be 0..199, got \"200\""},
      {"click 10\n", "s.txt:1: \"click\" takes two arguments, got 1"},
      {"key Foo\n", "s.txt:1: unknown key \"Foo\""},
      {"key\n", "s.txt:1: \"key\" takes one argument, got 0"},
      {"key €\n", "s.txt:1: cannot type \"€\" (not in code page 850)"},
      {"text\n", "s.txt:1: \"text\" needs the text to type"},
      {"text 5€\n", "s.txt:1: cannot type a character of \"5€\" (not in code page 850)"},
      {"up 3\n", "s.txt:1: \"up\" takes no arguments, got 1"},
      {"shot\n", "s.txt:1: \"shot\" needs a file name"},
      {"quit now\n", "s.txt:1: \"quit\" takes no arguments, got 1"},
      {"wheel 0\n", "s.txt:1: wheel needs notches -100..100 but not 0, got \"0\""},
      {"wheel up\n", "s.txt:1: wheel needs notches -100..100 but not 0, got \"up\""},
      {"wheel\n", "s.txt:1: \"wheel\" takes one argument, got 0"},
      {"Wait 1\n", "s.txt:1: unknown command \"Wait\""},
      {"click continue\n", "s.txt:1: no place is named \"continue\""},
      {"tap 1 ok\n", "s.txt:1: y must be 0..199, got \"ok\""},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.script), c.message) << c.script;
}

TEST(ReplayScript, LinesOfOnlyBlanksAreEmpty) {
  // Vertical tabs and form feeds separate words, so they are blanks too (a
  // line of them once read a command that was not there).
  EXPECT_EQ(ParseScript("\v\v\n\f \t\nwait 2\n\v\f\n", "s.txt").size(), 1u);
  // The vertical tabs on both sides are dropped from the quoted word, as spaces would be.
  EXPECT_EQ(ErrorOf("\vjump\v\n"), "s.txt:1: unknown command \"jump\"");
}

TEST(ReplayScript, CommandsBecomeTimedSteps) {
  auto steps = ParseScript(
      "# a comment\n"
      "wait 5\n"
      "key Enter\n"
      "key ñ\n"
      "text Ñu a\n"
      "click 3 4\n"
      "rclick 5 6\n"
      "down 7 8\n"
      "up\n"
      "move 319 199\n"
      "shot out/a b.png\n"
      "quit\n"
      "hold\n",
      "s.txt");
  // The fields that mean nothing for a kind hold fillers, such as left = true on a wait; the loop
  // below compares only those that apply.
  struct Want {
    ScriptStep::Kind kind;
    int line, after, ch, x, y;
    bool left, right;
  };
  using S = ScriptStep;
  const Want want[] = {
      {S::kWait, 2, 5, 0, 0, 0, true, false},
      {S::kKey, 3, 10, 13, 0, 0, true, false},
      {S::kKey, 4, 10, 0xA4, 0, 0, true, false},
      {S::kKey, 5, 1, 0xA5, 0, 0, true, false},  // one character per retrace
      {S::kKey, 5, 1, 'u', 0, 0, true, false},
      {S::kKey, 5, 1, ' ', 0, 0, true, false},
      {S::kKey, 5, 10, 'a', 0, 0, true, false},  // then the pause after input
      {S::kPress, 6, 2, 0, 3, 4, true, false},   // held two retraces
      {S::kRelease, 6, 10, 0, 3, 4, true, false},
      {S::kPress, 7, 2, 0, 5, 6, false, true},
      {S::kRelease, 7, 10, 0, 5, 6, false, true},
      {S::kPress, 8, 10, 0, 7, 8, true, false},
      {S::kRelease, 9, 10, 0, 0, 0, true, true},
      {S::kMove, 10, 10, 0, 319, 199, true, false},
      {S::kShot, 11, 0, 0, 0, 0, true, false},
      {S::kQuit, 12, 0, 0, 0, 0, true, false},
      {S::kHold, 13, 0, 0, 0, 0, true, false},
  };
  // This must stop the test on a mismatch, because the loop uses the index of a step to read the
  // table as well.
  ASSERT_EQ(steps.size(), std::size(want));
  for (size_t i = 0; i < steps.size(); ++i) {
    const ScriptStep& s = steps[i];
    const Want& w = want[i];
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(s.kind, w.kind);
    EXPECT_EQ(s.line, w.line);
    EXPECT_EQ(s.retracesAfter, w.after);
    // Characters are expected as code page 850 bytes, so ñ is 0xA4 and Ñ is 0xA5, and Enter is 13.
    if (s.kind == S::kKey) {
      EXPECT_EQ(s.key.ch, w.ch);
    }
    // The release from "up" has x = 0 in the table, since that command gives no position, and so
    // its position is not compared. The releases of the clicks must repeat the position of their
    // press.
    if (s.kind == S::kPress || s.kind == S::kMove || (s.kind == S::kRelease && w.x)) {
      EXPECT_EQ(s.x, w.x);
      EXPECT_EQ(s.y, w.y);
    }
    // "up" names no button, and its release is expected to cover both.
    if (s.kind == S::kPress || s.kind == S::kRelease) {
      EXPECT_EQ(s.left, w.left);
      EXPECT_EQ(s.right, w.right);
    }
  }
  // Step 14 is the shot, after 1 wait, 2 keys, 4 characters, 4 click steps, down, up and move. Its
  // name keeps the space, so it is not split into words.
  EXPECT_EQ(steps[14].path, "out/a b.png");
}

TEST(ReplayScript, PaceSetsTheRetracesAfterEveryLaterInput) {
  auto steps = ParseScript("key a\npace 3\nkey b\ntext cd\nclick 1 2\nwait 4\npace 0\nmove 5 6\n", "s.txt");
  // "pace" gives no step of its own. The first key keeps the default of 10, and after "pace 3" key
  // b, the last character of the text and the release of the click get 3. The 1 between
  // characters, the 2 a click is held and the 4 of an explicit wait are not changed by it. With
  // "pace 0" the move is followed at once.
  const int after[] = {10, 3, 1, 3, 2, 3, 4, 0};
  ASSERT_EQ(steps.size(), std::size(after));
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].retracesAfter, after[i]) << "step " << i;
  // Off-screen positions only where the caller asks for them.
  EXPECT_THROW(ParseScript("move -50 400\n", "s.txt"), ScriptError);
  // The third argument admits positions outside the screen; it is left out above, where the same
  // line throws.
  auto off = ParseScript("move -50 400\n", "s.txt", true);
  EXPECT_EQ(off.at(0).x, -50);
  EXPECT_EQ(off.at(0).y, 400);
}

// A place's name stands for its pixel wherever a position goes.
TEST(ReplayScript, APlaceNameStandsForItsPixel) {
  const platform::ScreenPlace places[] = {{"ok", 10, 20}, {"answer-2", 30, 40}};
  // The false keeps the screen limits in force while the places are passed. Both scripts have the
  // same commands in the same order, so their steps can be compared pair by pair.
  const auto named = ParseScript("click ok\ntap answer-2\nmove ok\ndown ok\nrclick answer-2\n", "s.txt", false, places);
  const auto pixels = ParseScript("click 10 20\ntap 30 40\nmove 10 20\ndown 10 20\nrclick 30 40\n", "s.txt");
  ASSERT_EQ(named.size(), pixels.size());
  for (size_t i = 0; i < named.size(); ++i) {
    EXPECT_EQ(named[i].kind, pixels[i].kind) << "step " << i;
    EXPECT_EQ(named[i].x, pixels[i].x) << "step " << i;
    EXPECT_EQ(named[i].y, pixels[i].y) << "step " << i;
    EXPECT_EQ(named[i].touch, pixels[i].touch) << "step " << i;
    EXPECT_EQ(named[i].right, pixels[i].right) << "step " << i;
  }
}

TEST(ReplayScript, TheProgramRefusesABadScriptWithCode2BeforeRunning) {
  auto dir = tests::ScratchDir();
  // The mistake is on the last line, after a wait and a shot that are valid, so a program that ran
  // lines as it read them would already have acted on those.
  tests::WriteBytes(dir / "bad.txt", "wait 2\nshot first.png\n\nkey Enterr\n");
  auto r = tests::Run(
      {"--headless", "--script", (dir / "bad.txt").string(), "--user-dir", (dir / "user").string()}, dir);
  EXPECT_EQ(r.exitCode, 2);
  // The whole of the error output is compared: one line, with the path as given on the command
  // line.
  EXPECT_EQ(r.err, (dir / "bad.txt").string() + ":4: unknown key \"Enterr\"\n");
  EXPECT_FALSE(std::filesystem::exists("first.png")) << "nothing of the script ran";
  // A folder or a missing file is no script either.
  std::filesystem::create_directory(dir / "folder");
  for (const char* name : {"folder", "missing.txt"}) {
    const std::string path = (dir / name).string();
    auto refused = tests::Run({"--headless", "--script", path, "--user-dir", (dir / "user").string()}, dir);
    EXPECT_EQ(refused.exitCode, 2) << name;
    // There is no line number here, as no line was read.
    EXPECT_EQ(refused.err, path + ": cannot read the script\n");
  }
  // A script's control and escape characters reach the terminal escaped:
  // no colour change, no cleared screen, no line of its own.
  tests::WriteBytes(dir / "odd.txt",
                    "\x1b[2J\x07\xc2\x9b"
                    "31m\n");
  auto odd = tests::Run({"--headless", "--script", (dir / "odd.txt").string(), "--user-dir", (dir / "user").string()}, dir);
  EXPECT_EQ(odd.exitCode, 2);
  // Escape is written as \e and the other control bytes as \x with two capital hex digits. The two
  // bytes C2 9B are the UTF-8 form of a control character and are escaped one by one, while the
  // printable "[2J" and "31m" stay as they are.
  EXPECT_EQ(odd.err, (dir / "odd.txt").string() + ":1: unknown command \"\\e[2J\\x07\\xC2\\x9B31m\"\n");
}

}  // namespace
