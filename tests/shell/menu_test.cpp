// The program as a user drives it: replay scripts on the headless back end
// against the real executable and the game's own data files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gif_writer.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/shell/support/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using shelltest::kToMenu;
using shelltest::RunTrotamapa;
using shelltest::SameScreen;

// Whether the shot shows a full-screen picture of the data files.
bool ShowsPicture(const platform::IndexedPicture& shot, const std::string& name) {
  data::GifPicture gif = data::ReadGif((tests::AssetsDir() / name).string());
  return gif.width == shot.width && gif.height == shot.height && gif.pixels == shot.pixels;
}

// A full screen with the exit picture at (285, 3), as the manual has it (the
// options screen): the 24 x 24 image shows at (288, 6).
platform::IndexedPicture Golden(const std::string& name) {
  platform::IndexedPicture p;
  platform::ReadPng(TROTAMAPA_SOURCE_DIR "/tests/golden/shell/" + name + ".png", p);
  return p;
}

bool ShowsExitPicture(const platform::IndexedPicture& shot) {
  const platform::IndexedPicture manual = Golden("manual");
  if (manual.pixels.size() != shot.pixels.size()) return false;
  for (int y = 6; y < 30; ++y)
    for (int x = 288; x < 312; ++x)
      if (shot.pixels[static_cast<size_t>(y * 320 + x)] != manual.pixels[static_cast<size_t>(y * 320 + x)])
        return false;
  return true;
}

std::string Repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line + "\n";
  return s;
}

TEST(Intro, EndsWithAKeyOrALeftClickNeverARightClick) {
  const char* ways[] = {"key Enter", "key x", "click 10 10"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    auto dir = shelltest::RunDir();
    auto run = RunTrotamapa(dir, std::string("wait 40\nshot intro.png\nrclick 160 100\nwait 40\n"
                                             "shot still.png\n") +
                                     way + "\nwait 60\nshot menu.png\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto intro = run.Shot("intro.png");
    EXPECT_TRUE(ShowsPicture(intro, "INTRO.000"));
    EXPECT_TRUE(SameScreen(intro, run.Shot("still.png"))) << "the right click ended the intro";
    tests::ExpectGolden("shell/menu", run.Shot("menu.png"));
  }
}

// What each menu entry leads to, reached by its hot letter, by the arrow
// keys and Enter, and by the mouse.
TEST(MainMenu, EveryEntryByHotLetterArrowsAndMouse) {
  struct Entry {
    const char* letter;
    const char* screen;  // golden, the picture it shows, or "exit" for a
                         // full screen of another layer with the exit picture
  };
  const Entry entries[] = {
      {"", ""},
      {"J", "exit"},  // the character selection
      {"O", "exit"},  // the options
      {"I", "manual"},
      {"P", "records"},
      {"C", "credits"},
      {"A", "atlas"},
      {"S", "ZQ.000"},
  };
  const int rowY[] = {0, 16, 33, 50, 67, 84, 101, 118};
  std::vector<std::vector<uint8_t>> screens;
  for (int i = 1; i <= 7; ++i) {
    const std::string click =
        "click " + std::to_string(90 + 60) + " " + std::to_string(43 + rowY[i] + 8);
    const std::string ways[] = {std::string("key ") + entries[i].letter,
                                Repeat("key Down", i - 1) + "key Enter", click};
    for (const std::string& way : ways) {
      SCOPED_TRACE(way);
      auto dir = shelltest::RunDir();
      auto run = RunTrotamapa(dir, std::string(kToMenu) + way + "\nwait 80\nshot after.png\n");
      EXPECT_EQ(run.exitCode, 0) << run.err;
      auto after = run.Shot("after.png");
      const std::string screen = entries[i].screen;
      if (screen.find('.') != std::string::npos)
        EXPECT_TRUE(ShowsPicture(after, screen));
      else if (screen == "exit")
        EXPECT_TRUE(ShowsExitPicture(after));
      else
        tests::ExpectGolden("shell/" + screen, after);
      // The three ways lead to the same screen.
      if (way == ways[0])
        screens.push_back(after.pixels);
      else
        EXPECT_EQ(after.pixels, screens.back());
    }
  }
  for (size_t a = 0; a < screens.size(); ++a)
    for (size_t b = a + 1; b < screens.size(); ++b)
      EXPECT_NE(screens[a], screens[b]) << "entries " << a + 1 << " and " << b + 1 << " show the same screen";
}

// Full screens are left with their exit picture and the menu fades in
// again. The press is held a few retraces, as a hand does: a list polled
// after the button waits two retraces whenever the left button is down.
TEST(MainMenu, FullScreensComeBackToTheMenuWithAFade) {
  const char* letters[] = {"J", "O", "I"};
  for (const char* letter : letters) {
    SCOPED_TRACE(letter);
    auto dir = shelltest::RunDir();
    auto run = RunTrotamapa(dir, std::string(kToMenu) + "key " + letter +
                                     "\nwait 80\nshot screen.png\ndown 297 15\nwait 5\nup\nwait 3\nshot leaving.png\n"
                                     "wait 80\nshot menu.png\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ShowsExitPicture(run.Shot("screen.png")));
    EXPECT_NE(run.Shot("leaving.png").rgb, run.Shot("screen.png").rgb) << "fading out";
    tests::ExpectGolden("shell/menu", run.Shot("menu.png"));
  }
}

TEST(MainMenu, UpFromTheFirstEntryWrapsToTheLast) {
  auto dir = shelltest::RunDir();
  auto run = RunTrotamapa(dir, std::string(kToMenu) + "key Up\nkey Enter\nwait 60\nshot after.png\n");
  EXPECT_TRUE(ShowsPicture(run.Shot("after.png"), "ZQ.000"));
}

TEST(MainMenu, ClosingTheMenuWindowLeavesTheGame) {
  auto dir = shelltest::RunDir();
  // The close box of the window (90, 43)-(230, 163).
  auto run = RunTrotamapa(dir, std::string(kToMenu) + "click 224 49\nwait 60\nshot after.png\n");
  EXPECT_TRUE(ShowsPicture(run.Shot("after.png"), "ZQ.000"));
}

// A game cut short (the window closed on the turn screen) is offered as
// "Continuar viaje" after "Jugar"; "Jugar" asks before a new game replaces
// it, "No" (or Esc) keeps it, and the journey comes back on the same turn
// screen, by its hot letter or the arrows.
TEST(MainMenu, ASavedJourneyIsOfferedAndNotReplacedWithoutAsking) {
  const std::string game =
      "key J\nwait 100\nkey F1\nwait 20\ntext ANA\nkey Enter\nwait 30\nclick continue\nwait 150\n"
      "click continue\nwait 200\nshot turn.png\n";
  auto dir = shelltest::RunDir();
  auto first = RunTrotamapa(dir, std::string(kToMenu) + game);
  EXPECT_EQ(first.exitCode, 0) << first.err;
  ASSERT_TRUE(fs::exists(dir / "user" / "VIAJE.DAT"));
  const auto turn = first.Shot("turn.png");

  for (const char* way : {"key V", "key Down\nkey Enter", "click journey"}) {
    SCOPED_TRACE(way);
    auto again = RunTrotamapa(dir, std::string(kToMenu) +
                                       "shot menu.png\nkey J\nwait 30\nshot ask.png\nkey Esc\nwait 30\n"
                                       "shot kept.png\n" +
                                       way +
                                       "\nwait 150\nclick continue\nwait 200\n"
                                       "shot turn.png\n");
    EXPECT_EQ(again.exitCode, 0) << again.err;
    tests::ExpectGolden("shell/menu_journey", again.Shot("menu.png"));
    tests::ExpectGolden("shell/replace_journey", again.Shot("ask.png"));
    EXPECT_TRUE(SameScreen(again.Shot("kept.png"), again.Shot("menu.png")));
    EXPECT_TRUE(SameScreen(again.Shot("turn.png"), turn)) << "not the turn it was saved in";
  }
  // "Sí" leads to the character selection; left there, no new game has
  // begun and the saved one stays.
  auto replaced = RunTrotamapa(dir, std::string(kToMenu) + "key J\nwait 30\nkey S\nwait 100\nshot selection.png\n");
  EXPECT_TRUE(ShowsExitPicture(replaced.Shot("selection.png")));
  EXPECT_TRUE(fs::exists(dir / "user" / "VIAJE.DAT"));
  // A new game begun replaces it.
  auto other = RunTrotamapa(dir, std::string(kToMenu) +
                                     "key J\nwait 30\nkey S\nwait 100\nkey F2\nwait 20\ntext LUIS\n"
                                     "key Enter\nwait 30\nclick continue\nwait 150\n");
  EXPECT_NE(tests::ReadBytes(dir / "user" / "VIAJE.DAT").find("participante LUIS"), std::string::npos);
  EXPECT_EQ(tests::ReadBytes(dir / "user" / "VIAJE.DAT").find("participante ANA"), std::string::npos);
}

// The records and credits windows open over the menu, move with their title
// bar as a picture, and put the menu back exactly, without a fade.
TEST(MenuWindows, OpenDragAndCloseWithoutAFade) {
  struct Case {
    int entry;
    const char* golden;
    int x1, y1, x2, y2;
    bool closeBox;  // else Esc
    int dx, dy;     // the drag, which keeps the window on screen
  };
  const Case cases[] = {
      {5, "credits", 12, 30, 308, 176, false, -8, 20},
      {4, "records", 102, 30, 218, 170, true, 40, 20},
  };
  for (const Case& c : cases) {
    const int dx = c.dx, dy = c.dy;
    SCOPED_TRACE(c.golden);
    auto dir = shelltest::RunDir();
    const int gx = c.x1 + 20, gy = c.y1 + 6;  // on the title bar
    // The focus ring goes to the entry first, so the menu under the window
    // is the one shot here.
    std::string script = std::string(kToMenu) + Repeat("key Down", c.entry - 1) +
                         "shot menu.png\nkey Enter\nwait 5\nshot open.png\n" + "down " + std::to_string(gx) + " " +
                         std::to_string(gy) + "\nmove " + std::to_string(gx + dx / 2) + " " +
                         std::to_string(gy + dy / 2) + "\nmove " + std::to_string(gx + dx) + " " +
                         std::to_string(gy + dy) + "\nup\nwait 5\nshot dragged.png\n";
    script += c.closeBox ? "click " + std::to_string(c.x2 + dx - 6) + " " + std::to_string(c.y1 + dy + 6) + "\n"
                         : std::string("key Esc\n");
    script += "wait 3\nshot closed.png\n";
    auto run = RunTrotamapa(dir, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto menu = run.Shot("menu.png"), open = run.Shot("open.png"), dragged = run.Shot("dragged.png");
    tests::ExpectGolden(std::string("shell/") + c.golden, open);
    int moved = 0, uncovered = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        const size_t at = static_cast<size_t>(y * 320 + x);
        const bool inMoved = x >= c.x1 + dx && x <= c.x2 + dx && y >= c.y1 + dy && y <= c.y2 + dy;
        if (inMoved)
          moved += dragged.pixels[at] != open.pixels[static_cast<size_t>((y - dy) * 320 + (x - dx))];
        else
          uncovered += dragged.pixels[at] != menu.pixels[at];
      }
    EXPECT_EQ(moved, 0) << "the window moved as a picture";
    EXPECT_EQ(uncovered, 0) << "the menu shows again where the window was";
    // Closed at once: the menu is drawn again in its colours, without a fade.
    tests::ExpectGolden("shell/menu", run.Shot("closed.png"));
  }
}

TEST(ManualViewer, ScrollsToTheLastEntryAndLeavesWithAFade) {
  auto dir = shelltest::RunDir();
  // The list's down box, held: one step every two retraces down to the
  // manual's last line, where the list ends.
  auto run = RunTrotamapa(dir, std::string(kToMenu) +
                                   "key I\nwait 60\nshot top.png\n"
                                   "key Down\nkey Down\nshot two.png\n"
                                   "move 100 100\nwheel -1\nshot wheel.png\nkey Up\nkey Up\nkey Up\nshot back.png\n"
                                   "down 277 168\nwait 900\nup\nwait 5\nshot end.png\n"
                                   "key Esc\nwait 5\nshot leaving.png\nwait 60\nshot menu.png\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  auto top = run.Shot("top.png");
  tests::ExpectGolden("shell/manual", top);
  tests::ExpectGolden("shell/manual_down2", run.Shot("two.png"));
  // A notch of the wheel over the text scrolls three lines.
  EXPECT_FALSE(shelltest::SameScreen(run.Shot("two.png"), run.Shot("wheel.png")));
  EXPECT_TRUE(shelltest::SameScreen(run.Shot("two.png"), run.Shot("back.png")));
  tests::ExpectGolden("shell/manual_end", run.Shot("end.png"));
  EXPECT_NE(run.Shot("leaving.png").rgb, top.rgb) << "the manual fades out";
  tests::ExpectGolden("shell/menu", run.Shot("menu.png"));
}

}  // namespace
