// Every notice is a screen of its own: once it closes, the screen under it
// answers the keyboard as before it opened, Tab moving the focus from group
// to group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/script.h"
#include "tests/game/support/replay.h"

namespace {

using gametest::PlainConfig;
using gametest::ReplayTest;
using tests::Click;
using tests::Key;

std::string Start() {
  return "wait 100\n" + Key("F1", 20) + "text ANA\n" + Key("Enter", 30) + Click("continue", 150) +
         Click("continue", 200);
}

// How many pixels of two pictures differ.
int Differing(const platform::IndexedPicture& a, const platform::IndexedPicture& b) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// The turn screen after a notice opened and closed, then after one, two and
// three presses of Tab.
struct TabShots {
  std::vector<platform::IndexedPicture> shots;
};

class NoticeTab : public ReplayTest {
 protected:
  TabShots Run(const std::string& notice) {
    TearDown();
    SetUp();
    std::string script = Start() + notice + "shot tab0.png\n";
    return Tabs(script);
  }
  // The travel panel, opened after a right answer, with a notice of its own.
  TabShots RunInPanel(const std::string& notice) {
    TearDown();
    SetUp();
    const auto plan = gametest::PlanQuestions(3, PlainConfig(), 1, "r");
    std::string script = Start() + Click("questions", 100) + gametest::AnswerOk(plan.at(0)) + Key("Esc", 60) +
                         Click("travel", 100) + notice + "shot tab0.png\n";
    return Tabs(script);
  }
  TabShots Tabs(std::string script) {
    for (int i = 1; i <= 3; ++i) script += Key("Tab", 60) + "shot tab" + std::to_string(i) + ".png\n";
    script += "quit\n";
    Play(script, 3, PlainConfig());
    TabShots out;
    for (int i = 0; i <= 3; ++i) out.shots.push_back(Shot("tab" + std::to_string(i) + ".png"));
    return out;
  }
};

// Tab moves the ring between the text buttons and the exit picture, one
// press at a time, on the turn screen as it comes and after each notice;
// opened from the keyboard, a notice leaves the ring where it was, and a
// click leaves it on the button clicked.
TEST_F(NoticeTab, TabMovesTheFocusAfterEveryNotice) {
  const TabShots plain = Run("");
  struct Case {
    const char* what;
    std::string notice;  // opens a notice on the turn screen and closes it
    bool asPlain;        // the ring where it is on the plain turn screen
  } cases[] = {
      {"no notice", "", true},
      {"\"Un momento...\" closed with Esc", Click("travel", 60) + Key("Esc", 60), false},
      {"\"Un momento...\" closed with its close box", Click("travel", 60) + Click("214 77", 60), false},
      {"\"Un momento...\" opened with V", Key("V", 60) + Key("Esc", 60), false},
      {"\"Un momento...\" twice", Click("travel", 60) + Key("Esc", 60) + Click("travel", 60) + Key("Esc", 60), false},
      {"\"Salir\" answered No with Enter", Key("Esc", 60) + Key("Enter", 60), true},
      {"\"Salir\" closed with Esc", Key("Esc", 60) + Key("Esc", 60), true},
      {"\"Salir\" from the exit picture", Click("exit", 60) + Key("Esc", 60), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TabShots after = Run(c.notice);
    for (size_t i = 0; i + 1 < after.shots.size(); ++i)
      EXPECT_GT(Differing(after.shots[i], after.shots[i + 1]), 0) << "press " << i + 1 << " of Tab moves the ring";
    for (size_t i = 0; i + 2 < after.shots.size(); ++i)
      EXPECT_EQ(Differing(after.shots[i], after.shots[i + 2]), 0) << "two presses bring it back";
    if (c.asPlain)
      for (size_t i = 0; i < plain.shots.size(); ++i)
        EXPECT_EQ(Differing(after.shots[i], plain.shots[i]), 0) << "after " << i << " presses of Tab";
  }
}

// The panel's own notice ("Ya estás en ese país": the list opens on the
// country of the participant) is a screen of its own as well.
TEST_F(NoticeTab, TabMovesTheFocusInThePanelAfterItsNotice) {
  const std::string viajar = "down panel-travel\nwait 8\nup\nwait 20\n";
  for (const std::string& notice : {std::string(), viajar + Key("Esc", 60), viajar + Click("234 97", 60)}) {
    SCOPED_TRACE(notice);
    const TabShots after = RunInPanel(notice);
    for (size_t i = 0; i + 1 < after.shots.size(); ++i)
      EXPECT_GT(Differing(after.shots[i], after.shots[i + 1]), 0) << "press " << i + 1 << " of Tab moves the ring";
  }
}

}  // namespace
