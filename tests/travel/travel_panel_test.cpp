// The travel panel played from replay scripts on the headless back end, over
// the turn screen of a one-participant game with the shipped data files.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include "data/collation.h"
#include "data/country_map.h"
#include "data/settings.h"
#include "data/sprite_bundle.h"
#include "data/state.h"
#include "game/country_list.h"
#include "game/state.h"
#include "game/travel_panel.h"
#include "game/turn_control.h"
#include "game/turn_screen.h"
#include "platform/files/cp850.h"
#include "platform/state.h"
#include "tests/travel/support/travel_fixture.h"
#include "toolkit/colours.h"
#include "toolkit/input.h"
#include "travel/country_picker.h"
#include "travel/distance.h"
#include "travel/flight_path.h"

namespace {

namespace fs = std::filesystem;
using travel_test::Frame;
using travel_test::TravelTest;

constexpr int kAfganistan = 1, kArgentina = 10, kBrasil = 24, kEspana = 85, kFiyi = 57;
// Held a few retraces: the list, called first in every pass, waits two
// retraces of its own while the button is down.
constexpr const char* kViajar = "down panel-travel\nwait 8\nup\n";
constexpr const char* kCancelar = "down panel-cancel\nwait 8\nup\n";

int At(const Frame& f, int x, int y) { return f[static_cast<size_t>(y * 320 + x)]; }

// The country number of a name of the index (UTF-8).
int CountryNamed(const std::string& utf8) {
  for (int k = 1; k <= data::kCountries; ++k)
    if (data::state().countryNames[k] == platform::Utf8ToCp850(utf8)) return k;
  ADD_FAILURE() << utf8 << " is not in the index";
  return 1;
}

int ListPosition(int country) {
  const game::State& g = game::state();
  for (int i = 1; i <= g.listLength; ++i)
    if (g.countryList[i] == country) return i;
  return 0;
}

void Position(int country, int& x, int& y) {
  x = data::state().mapPositions[country][1];
  y = data::state().mapPositions[country][2];
}

class PanelTest : public TravelTest {
 protected:
  // A game of one participant in the origin country; the panel's scripts
  // are built once the game's country list exists.
  void SetUpGame(int origin = kArgentina, bool onlyOceania = false) {
    travel_test::LoadWorld();
    data::LoadGraphicsBundle();
    data::Config& c = data::state().config;
    c = data::Config{};
    for (int k = 1; k <= 10; ++k) c.flags[k] = 1;
    for (int k = 11; k <= 15; ++k) c.flags[k] = onlyOceania ? k == 15 : 1;
    c.jokersAtStart = 2;
    c.moneyAtStart = 5000;
    c.failureLimit = 3;
    c.origin = 1;
    game::StartGame(1);
    // The origin of the test, as the options screen would have set it.
    game::Participant& who = Who();
    who.visited.fill(0);
    const int o = ListPosition(origin);
    who.currentCountry.value = who.destination.value = who.route[0].value = who.route[1].value = o;
    who.visited[game::ListPosition{o}] = 1;
    who.name = "ANA";
    who.character = 1;
  }
  // The turn screen drawn, then the script plays.
  void Start(const std::string& script) {
    travel_test::StartReplay(dir_, script);
    platform::state().dataDir = (fs::path(TROTAMAPA_SOURCE_DIR) / "assets").string();
    platform::SetFont(data::state().font);
    game::DrawTurnScreen(1);
    platform::PaletteSet(data::state().panelPalette, 0, 255);
    toolkit::MouseShow();
  }
  game::Participant& Who() { return game::state().participants[1]; }
  std::string Shot(const std::string& name) { return "shot " + (dir_ / (name + ".png")).string() + "\n"; }
  Frame Read(const std::string& name) { return travel_test::ReadShot(dir_ / (name + ".png")); }
  // Keys that highlight the list position of a country: its first letter
  // jumps to the first country with that letter, then down.
  std::string Select(int country) {
    const int pos = ListPosition(country);
    const std::string& name = game::ListName(game::ListPosition{pos});
    // The list shows the names in alphabetical order: the letter jumps to
    // the first name shown with it, then Down steps through that order.
    const std::vector<int> order = data::SpanishOrder(game::state().listNames, game::state().listLength);
    std::string s = "key " + name.substr(0, 1) + "\n";
    size_t first = 1, row = 1;
    while (game::ListName(game::ListPosition{order[first]})[0] != name[0]) ++first;
    while (order[row] != pos) ++row;
    for (size_t i = first; i < row; ++i) s += "key Down\n";
    return s + "wait 10\n";
  }
};

TEST_F(PanelTest, HighlightingACountryPricesItAndEscGoesBack) {
  SetUpGame();
  Start("wait 30\n" + Shot("first") + Select(kEspana) + "wait 10\n" + Shot("spain") + "key Esc\nwait 30\n");
  const game::Participant before = Who();
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
  // Esc went no further than the panel: the turn screen's exit button
  // would have seen it next.
  EXPECT_EQ(toolkit::KeyPeek(), toolkit::kNoKey);
  EXPECT_EQ(Who().destination.value, ListPosition(kEspana));
  EXPECT_EQ(Who().money, before.money);
  EXPECT_EQ(Who().currentCountry.value, before.currentCountry.value);

  // Opening highlights the first country of the list and prices it.
  int ax = 0, ay = 0, bx = 0, by = 0, ex = 0, ey = 0;
  Position(kArgentina, ax, ay);
  Position(kAfganistan, bx, by);
  Position(kEspana, ex, ey);
  const Frame first = Read("first"), spain = Read("spain"), back = platform::state().frame;
  EXPECT_EQ(At(first, bx + 1, by), 15);  // the destination's circle
  EXPECT_EQ(At(first, ax, 61), 11);      // the crosshair
  EXPECT_EQ(At(spain, ex + 1, ey), 15);
  EXPECT_NE(At(spain, bx + 1, by), 15);  // the old route is gone
  EXPECT_EQ(travel::TicketPrice(travel::Distance(ax, ay, ex, ey)), 947);
  travel_test::ExpectGolden("travel_panel", spain);
  // Back on the turn screen: the dashboard again, with the route to Spain.
  EXPECT_EQ(At(back, 60, 10), 51);  // the countries box
  EXPECT_EQ(At(back, ex + 1, ey), 15);
}

// The wheel over the list moves the highlight as the arrow keys do, a row a
// notch; a notch over the map does not.
TEST_F(PanelTest, TheWheelScrollsTheList) {
  quiz::ListPosition byKeys;
  for (const char* steps : {"key Down\nkey Down\nkey Down\nkey Down\n",
                            "move 100 30\nwheel -2\nwheel 1\nwheel -3\nmove 100 150\nwheel -1\n"}) {
    SetUpGame();
    Start(std::string("wait 30\n") + steps + "wait 10\nkey Esc\nwait 10\n");
    EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
    if (byKeys == quiz::ListPosition()) byKeys = Who().destination;
  }
  EXPECT_EQ(Who().destination, byKeys);
  EXPECT_NE(byKeys.value, ListPosition(kArgentina));
}

// While the list has the keyboard (its focus ring shows) every letter is
// the list's: C and V jump to the first country of that letter. After Tab
// the ring goes, and the red hot letters press Cancelar and Viajar.
TEST_F(PanelTest, LettersJumpTheListUntilTabThenVAndCPressTheirButtons) {
  SetUpGame();
  Start("wait 30\nkey C\nwait 30\n" + Shot("jumped") + "key Tab\nwait 20\n" + Shot("tabbed") + "key C\nwait 30\n");
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
  EXPECT_EQ(game::ListName(Who().destination)[0], 'C') << "jumped, then cancelled";
  EXPECT_EQ(At(Read("jumped"), 51, 20), toolkit::colour::kFocusRing);
  EXPECT_EQ(At(Read("tabbed"), 51, 20), toolkit::colour::kGrey) << "the ring left with the keyboard";
  SetUpGame();
  Start("wait 30\nkey V\nwait 30\nkey Tab\nwait 20\nkey V\nwait 20\nkey Space\nwait 700\nkey Space\nwait 10\nkey Esc\nwait 10\n");
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kFlown);
  EXPECT_EQ(game::ListName(Who().currentCountry)[0], 'V') << "jumped, then flown there";
}

TEST_F(PanelTest, BuyingATicketFliesThereAndDoesTheBookkeeping) {
  SetUpGame();
  Start("wait 30\n" + Select(kEspana) + kViajar + "wait 20\nkey Space\nwait 700\n" + Shot("landed") +
        "key Space\nwait 10\nkey Esc\nwait 10\n");
  Who().categoryDone.fill(1);
  Who().points = 40;
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kFlown);
  const int spain = ListPosition(kEspana), argentina = ListPosition(kArgentina);
  const game::Participant& who = Who();
  EXPECT_EQ(who.money, 5000 - 947);
  EXPECT_EQ(who.points, 40 + 94);
  EXPECT_EQ(who.countriesTravelled, 1);
  EXPECT_EQ(who.currentCountry.value, spain);
  EXPECT_EQ(who.destination.value, spain);
  EXPECT_EQ(who.visited[game::ListPosition{spain}], 1);
  EXPECT_EQ(who.route[0].value, argentina);
  EXPECT_EQ(who.route[1].value, spain);
  EXPECT_EQ(who.route[2].value, 0);
  EXPECT_EQ(std::count(who.categoryDone.begin(), who.categoryDone.end(), 1), 0);

  // The flight went from Argentina to Spain: the trail starts there and the
  // north-east plane has landed on Spain.
  int ax = 0, ay = 0, ex = 0, ey = 0;
  Position(kArgentina, ax, ay);
  Position(kEspana, ex, ey);
  const Frame landed = Read("landed");
  EXPECT_EQ(At(landed, ax, ay), 15);
  const auto planes = data::ReadAeroplanes();
  const platform::Image& plane = planes[travel::kNorthEast];
  int mismatched = 0;
  for (int j = 0; j < 17; ++j)
    for (int i = 0; i < 17; ++i) {
      const int c = plane[static_cast<size_t>(4 + j * 17 + i)];
      if (c != 255) mismatched += At(landed, ex - 10 + i, ey - 6 + j) != c;
    }
  EXPECT_EQ(mismatched, 0);
  // The flight map ends on a black screen.
  EXPECT_EQ(std::count(platform::state().frame.begin(), platform::state().frame.end(), 0), 64000);
}

TEST_F(PanelTest, ViajarSaysWhyItRefuses) {
  struct Case {
    const char* what;
    int origin;
    int select;  // 0: the first country, as the panel opens
    int money;
    bool visitedSpain;
  } cases[] = {
      {"here", kAfganistan, 0, 5000, false},
      {"visited", kArgentina, kEspana, 5000, true},
      {"money", kArgentina, kEspana, 946, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpGame(c.origin);
    const std::string choose = c.select ? Select(c.select) : "";
    Start("wait 30\n" + choose + Shot("before") + kViajar + "wait 20\n" + Shot(c.what) + "key Esc\nwait 20\n" +
          Shot("after") + kCancelar + "wait 10\n");
    Who().money = c.money;
    if (c.visitedSpain) Who().visited[game::ListPosition{ListPosition(kEspana)}] = 1;
    const game::Participant before = Who();
    EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
    EXPECT_EQ(Who().money, before.money);
    EXPECT_EQ(Who().countriesTravelled, 0);
    EXPECT_EQ(Who().currentCountry.value, before.currentCountry.value);
    const Frame msg = Read(c.what), b = Read("before"), a = Read("after");
    EXPECT_EQ(At(msg, 100, 93), 152);  // the window's title bar
    EXPECT_EQ(b, a);                   // closed with Esc, the panel as it was
    if (std::string(c.what) == "money") travel_test::ExpectGolden("travel_refusal_money", msg);
  }
}

TEST_F(PanelTest, TheListHoldsExactlyTheGamesCountries) {
  std::string downs;
  for (int i = 0; i < 25; ++i) downs += "key Down\n";
  SetUpGame(kFiyi, true);
  Start("wait 30\n" + downs + "wait 10\n" + Shot("end") + "key Esc\nwait 10\n");
  ASSERT_EQ(game::state().listLength, 15);
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
  EXPECT_EQ(Who().destination.value, 15);
}

TEST_F(PanelTest, AStuckParticipantMayEndTheJourney) {
  // Every category done here and too little money for any ticket.
  SetUpGame();
  Start("wait 30\n" + Shot("offer") + "click 200 140\nwait 30\n");
  Who().categoryDone.fill(1);
  Who().money = 5;
  Who().points = 300;
  EXPECT_FALSE(game::CategoryLeftHere(1));
  EXPECT_FALSE(game::CanAffordAnyDestination(1));
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kJourneyEnded);
  EXPECT_EQ(Who().failures, 3);  // at the limit: the turn ends and the points go to the records
  EXPECT_EQ(Who().points, 300);
  EXPECT_EQ(Who().countriesTravelled, 0);
  travel_test::ExpectGolden("travel_journey_end_offer", Read("offer"));
}

TEST_F(PanelTest, EndingTheJourneyInATurnShowsTheRecordsOverTheWholeTurnScreen) {
  SetUpGame();
  // " VIAJAR " with nothing left to ask, then "Terminar" on the offer.
  // The records, then the participant's answers.
  Start("wait 80\n" + Shot("turn") + "click travel\nwait 40\nclick 200 140\nwait 30\n" + Shot("records") +
        "key Esc\nwait 60\nkey Esc\nwait 100\n");
  Who().categoryDone.fill(1);
  Who().money = 5;
  EXPECT_EQ(game::PlayTurn(1, 1), game::TurnEnd::kPlayed);
  EXPECT_EQ(Who().failures, 3);
  const Frame turn = Read("turn"), records = Read("records");
  EXPECT_EQ(At(records, 110, 35), 152);  // the title bar of "POSICIONES"
  // The exit picture and the faces of the two buttons (inside their focus
  // rings) are back around the window.
  auto same = [&](int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (At(turn, x, y) != At(records, x, y)) return false;
    return true;
  };
  EXPECT_TRUE(same(284, 2, 319, 39));
  EXPECT_TRUE(same(9, 187, 73, 195));
  EXPECT_TRUE(same(124, 187, 175, 195));
}

TEST_F(PanelTest, DecliningTheOfferKeepsThePanel) {
  SetUpGame();
  Start("wait 30\nkey Esc\nwait 30\n" + Shot("panel") + "key Esc\nwait 10\n");
  Who().categoryDone.fill(1);
  Who().money = 5;
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
  EXPECT_EQ(Who().failures, 0);
  const Frame panel = Read("panel");
  EXPECT_EQ(At(panel, 200, 10), 7);   // the panel ground, no window over it
  EXPECT_NE(At(panel, 62, 67), 152);  // the offer's title bar is gone
}

TEST_F(PanelTest, NoOfferWhileSomethingCanBeDone) {
  for (int mode = 0; mode < 2; ++mode) {
    SetUpGame();
    Start("wait 30\n" + Shot("open") + "key Esc\nwait 10\n");
    Who().money = 5;
    Who().categoryDone.fill(1);
    if (mode == 0)
      Who().categoryDone[4] = 0;  // a question is left here
    else
      Who().money = 5000;  // a ticket is affordable
    EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
    EXPECT_NE(At(Read("open"), 62, 67), 152) << mode;
  }
}

TEST_F(PanelTest, F5ShowsTheCountriesVisitedAndTheRoute) {
  SetUpGame();
  Start("wait 30\nkey F5\nwait 10\n" + Shot("route") + "key Esc\nwait 10\n");
  game::Participant& who = Who();
  const int ar = ListPosition(kArgentina), br = ListPosition(kBrasil), es = ListPosition(kEspana);
  who.route = {};
  who.route[0].value = ar;
  who.route[1].value = br;
  who.route[2].value = es;
  who.visited[game::ListPosition{br}] = who.visited[game::ListPosition{es}] = 1;
  who.countriesTravelled = 2;
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
  const Frame route = Read("route");
  for (int k : {kArgentina, kBrasil, kEspana}) {
    int x = 0, y = 0;
    Position(k, x, y);
    EXPECT_EQ(At(route, x, y), 15) << k;
    EXPECT_EQ(At(route, x + 2, y), 4) << k;
    EXPECT_EQ(At(route, x - 2, y), 4) << k;
  }
  int fx = 0, fy = 0;
  Position(kFiyi, fx, fy);
  EXPECT_NE(At(route, fx + 2, fy), 4);
}

// The map is round: from Samoa the route to Papua New Guinea leaves the
// left edge and comes back at the right one, priced the short
// way; the F5 view draws a route flown that way the same.
TEST_F(PanelTest, TheRouteAcrossThePacificTakesTheShortWay) {
  travel_test::LoadWorld();
  const int samoa = CountryNamed("Samoa"), png = CountryNamed("Papúa Nueva Guinea");
  SetUpGame(samoa);
  Start("wait 30\n" + Select(png) + "wait 10\n" + Shot("pacific") + kViajar + "wait 20\nkey Space\nwait 400\n" +
        Shot("landed") + "key Space\nwait 10\nkey Esc\nwait 10\n");
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kFlown);
  EXPECT_EQ(Who().money, 5000 - 432);
  int ax = 0, ay = 0, bx = 0, by = 0;
  Position(png, ax, ay);
  Position(samoa, bx, by);
  ASSERT_GT(ax - bx, 160) << "the two are no longer far apart on the map";
  auto crossed = [](const Frame& f, int colour, int y1, int y2) {
    int edges = 0, middle = 0;
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      edges += At(f, 0, y) == colour && At(f, 319, y) == colour ? 1 : 0;
      middle += At(f, 160, y) == colour;
    }
    return edges > 0 && middle == 0;
  };
  const Frame pacific = Read("pacific");
  EXPECT_TRUE(crossed(pacific, 15, ay, by));
  EXPECT_TRUE(crossed(Read("landed"), 15, ay, by)) << "the trail";
  travel_test::ExpectGolden("travel_pacific", pacific);

  // Flown: the F5 view's red line crosses the edge as well.
  Start("wait 30\nkey F5\nwait 10\n" + Shot("route") + "key Esc\nwait 10\n");
  EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kCancelled);
  EXPECT_TRUE(crossed(Read("route"), 4, ay, by));
}

}  // namespace

namespace {

// A whole turn: a question passed with the joker, " VIAJAR ", Spain, the
// flight, and the participant continues from there.
TEST_F(PanelTest, ATurnBuysATicketAndLandsInTheNewCountry) {
  SetUpGame();
  // The turn screen fades out and in again before " PREGUNTAS " answers.
  std::string script = "wait 80\nclick questions\nwait 60\nkey /\nwait 60\nkey Enter\nwait 60\nkey Esc\nwait 60\n";
  script += "click travel\nwait 40\n" + Select(kEspana) + kViajar + "wait 30\nkey Space\nwait 700\n";
  script += "key Space\nwait 30\nkey Esc\nwait 30\n";
  Start(script);
  EXPECT_EQ(game::PlayTurn(1, 1), game::TurnEnd::kPlayed);
  const game::Participant& who = Who();
  EXPECT_EQ(who.jokers, 1);
  EXPECT_EQ(who.rightAnswers, 1);
  EXPECT_EQ(who.money, 5000 + 250 - 947);
  EXPECT_EQ(who.points, 20 + 94);
  EXPECT_EQ(who.countriesTravelled, 1);
  EXPECT_EQ(who.currentCountry.value, ListPosition(kEspana));
  EXPECT_EQ(who.failures, 0);  // the game goes on
  EXPECT_TRUE(game::Active(1));
}

// "¿Dónde está?" before the ticket: the destination pressed on the map at
// the first try earns 10 points, a wrong country is named and a second try
// given, two misses show it; the ticket is bought and flown the same.
TEST_F(PanelTest, WhereIsItBeforeTheTicket) {
  int bx = 0, by = 0, ex = 0, ey = 0;
  struct Way {
    const char* what;
    std::vector<std::string> presses;  // each a click, a wait after it
    int bonus;
  } ways[] = {
      {"right", {"spain_frame", "spain_inset"}, 10},
      {"second", {"brazil", "spain_frame", "spain_inset"}, 0},
      {"missed", {"brazil", "sea"}, 0},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TearDown();
    SetUp();
    SetUpGame();
    data::LoadCountryMap();
    data::SetSetting(data::Setting::kMapQuestion, 1);
    Position(kBrasil, bx, by);
    Position(kEspana, ex, ey);
    // Spain lies in Europe's frame: its press opens the inset, where Spain
    // is pressed on its own land.
    const data::MapInset& europe = data::state().countryMap.insets[1];
    int ix = 0, iy = 0;
    travel::InsetOrigin(europe, ix, iy);
    int sx = 0, sy = 0, most = -1;
    for (int y = 0; y < europe.countries.height; ++y)
      for (int x = 0; x < europe.countries.width; ++x) {
        int own = 0;
        for (int dy = -3; dy <= 3; ++dy)
          for (int dx = -3; dx <= 3; ++dx) own += europe.countries.At(x + dx, y + dy) == kEspana;
        if (own > most) most = own, sx = ix + x, sy = iy + y;
      }
    const std::map<std::string, std::string> at = {
        {"spain_frame", "click " + std::to_string(ex) + " " + std::to_string(ey) + "\nwait 10\n"},
        {"spain_inset", "click " + std::to_string(sx) + " " + std::to_string(sy) + "\nwait 10\n"},
        {"brazil", "click " + std::to_string(bx) + " " + std::to_string(by) + "\nwait 10\n"},
        {"sea", "click 20 150\nwait 10\n"},
    };
    std::string script = "wait 30\n" + Select(kEspana) + kViajar + "wait 20\n" + Shot("ask");
    for (const std::string& p : w.presses) script += at.at(p) + Shot(p);
    script += "wait 80\n" + Shot("told") + "key Space\nwait 20\nkey Space\nwait 700\nkey Space\nwait 10\nkey Esc\nwait 10\n";
    Start(script);
    Who().points = 40;
    data::state().sound.buttonSound = "PC";  // the effects by the speaker, so its tones are logged
    EXPECT_EQ(game::TravelPanel(1), game::PanelEnd::kFlown);
    const std::vector<std::string> sounds = travel_test::SoundRequests();
    const bool chimed = std::find(sounds.begin(), sounds.end(), "tone 784 2") != sounds.end() &&
                        std::find(sounds.begin(), sounds.end(), "tone 1047 3") != sounds.end();
    EXPECT_EQ(chimed, std::string(w.what) != "missed") << "a chime when it is found";
    EXPECT_EQ(Who().money, 5000 - 947) << "the price never changes";
    EXPECT_EQ(Who().points, 40 + 94 + w.bonus);
    EXPECT_EQ(Who().currentCountry.value, ListPosition(kEspana));
    const Frame ask = Read("ask"), told = Read("told");
    EXPECT_NE(At(ask, ex + 1, ey), 15) << "the route on the map would give it away";
    if (std::string(w.what) == "right") {
      travel_test::ExpectGolden("map_question", ask);
      travel_test::ExpectGolden("map_question_inset", Read("spain_frame"));
      travel_test::ExpectGolden("map_question_right", told);
    }
    if (std::string(w.what) == "second") travel_test::ExpectGolden("map_question_second", Read("brazil"));
    if (std::string(w.what) == "missed") {
      travel_test::ExpectGolden("map_question_missed", told);
      EXPECT_EQ(At(told, ex, ey), 15) << "the destination is lit";
    }
  }
}

}  // namespace
