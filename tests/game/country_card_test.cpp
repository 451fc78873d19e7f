// The country card and the Atlas as a player meets them: the card of the
// country in play shows only what can no longer be asked there, the Atlas
// reaches every country by a click on its own pixels, and both look as
// their goldens.
#include <gtest/gtest.h>

#include <vector>

#include "data/country_map.h"
#include "data/state.h"
#include "game/atlas.h"
#include "game/country_card.h"
#include "game/state.h"
#include "platform/platform.h"
#include "quiz/answer_choices.h"
#include "quiz/question_rules.h"
#include "tests/common/program.h"
#include "tests/common/script.h"
#include "tests/game/support/replay.h"
#include "travel/country_hit.h"
#include "travel/country_picker.h"

namespace {

using gametest::ReplayTest;

constexpr int kNoContinent = 87;  // the one country with no place on the map

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 3\n"; }

// The Atlas from a menu that left the panel palette on a grey screen.
void RunAtlas(const std::filesystem::path& dir, const std::string& script) {
  tests::StartScreen({.script = script, .dir = dir, .config = gametest::PlainConfig(), .panelPalette = true, .fill = 7});
  data::LoadCountryMap();
  try {
    game::Atlas();
  } catch (const platform::QuitRequested&) {
  }
}

// The pixel of raster r that a child would press for country k: one of its
// own whose neighbours are most its own too; false when it has none.
bool OwnPixel(const data::CountryRaster& r, int k, int& px, int& py) {
  int best = -1;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      if (r.At(x, y) != k) continue;
      int own = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) own += r.At(x + dx, y + dy) == k;
      if (own > best) best = own, px = x, py = y;
    }
  return best >= 0;
}

// Every country of the map by a click on its own pixels (and in the frame
// of a crowded part, a second click on its pixels in the enlarged inset);
// each opens its own card, which Esc closes.
TEST_F(ReplayTest, TheAtlasReachesEveryCountryByAClickOnItsOwnPixels) {
  tests::StartScreen({.script = "wait 100000\n", .dir = dir_});
  data::LoadCountryMap();
  const data::State& d = data::state();
  std::string script = "wait 100\n";
  std::vector<int> expected;
  for (int k = 1; k <= data::kCountries; ++k) {
    if (k == kNoContinent) continue;
    // A speck of an island too small for the world map is pressed where it
    // lies, in the frame of its crowded part.
    int x = d.mapPositions[k][1], y = d.mapPositions[k][2] - data::kMapTop;
    const bool own = OwnPixel(d.countryMap.world, k, x, y);
    script += Click(x, y + data::kMapTop);
    const int inset = travel::InsetAt(d.countryMap, x, y);
    ASSERT_TRUE(own || inset >= 0) << d.countryNames[k] << " has no pixel on the map nor a frame";
    if (inset >= 0) {
      const data::MapInset& i = d.countryMap.insets[static_cast<size_t>(inset)];
      int ix = 0, iy = 0, ox = 0, oy = 0;
      ASSERT_TRUE(OwnPixel(i.countries, k, ix, iy)) << d.countryNames[k] << " is not in " << i.name;
      travel::InsetOrigin(i, ox, oy);
      script += Click(ox + ix, oy + iy);
    }
    script += "wait 5\nkey Esc\nwait 5\n";
    expected.push_back(k);
  }
  script += "key Esc\nwait 5\n";
  tests::EndProgram();
  RunAtlas(dir_, script);
  EXPECT_EQ(game::state().cardsShown, expected);
  EXPECT_EQ(expected.size(), static_cast<size_t>(data::kCountries - 1));
}

// The list by the keyboard: arrows and Enter open a card with all ten
// facts (Angola, third in the list); a click on the map opens a crowded
// part, and a click there the card of Costa de Marfil with both capitals.
TEST_F(ReplayTest, TheAtlasAndItsCardAsTheyLook) {
  RunAtlas(dir_,
           "wait 100\nshot atlas.png\nkey Down\nwait 5\nkey Down\nwait 5\nkey Enter\nwait 30\nshot atlas_card.png\n"
           "key Esc\nwait 20\nclick 160 130\nwait 20\nclick 150 130\nwait 20\nshot atlas_two_capitals.png\n"
           "key Enter\nwait 20\nkey Esc\nwait 20\n");
  ExpectGolden("atlas");
  ExpectGolden("atlas_card");
  ExpectGolden("atlas_two_capitals");
  EXPECT_EQ(game::state().cardsShown, (std::vector<int>{5, 44}));
}

// During a game: one right answer and one wrong, then FICHA. The card shows
// the capital answered and hides the category missed, which can still be
// asked here.
TEST_F(ReplayTest, TheCardInAGameShowsWhatWasLearnedThere) {
  data::Config config = gametest::PlainConfig();
  const auto plan = gametest::PlanQuestions(5, config, 1, "rw");
  std::string script = "wait 100\n" + tests::Key("F1", 20) + "text ANA\n" + tests::Key("Enter", 30) +
                       tests::Click("continue", 150) + tests::Click("continue", 200) + tests::Click("questions", 100);
  for (const auto& q : plan) script += gametest::AnswerOk(q);
  script += tests::Key("Esc", 60) + tests::Click("card", 60) + "shot game_card.png\n" + tests::Key("Esc", 60) +
            "shot back.png\n";
  Play(script, 5, config);
  ExpectGolden("game_card");
  ASSERT_EQ(game::state().cardsShown.size(), 1u);
}

// Whatever a participant answers, the card of the country in play never
// shows a fact the game can still ask there; it shows each one judged and
// done, everything once all is done, and after the flight what was learned
// in the country left behind.
TEST_F(ReplayTest, ACardNeverShowsAFactStillToBeAsked) {
  tests::StartScreen({.script = "wait 100000\n", .dir = dir_, .config = gametest::PlainConfig(), .seed = 3});
  game::State& g = game::state();
  g.listLength = 3;
  g.countryList[1] = 1, g.countryList[2] = 8, g.countryList[3] = 44;
  quiz::Participant who;
  const quiz::Outcome outcomes[] = {quiz::Outcome::kRight, quiz::Outcome::kWrong, quiz::Outcome::kJoker};
  for (int position = 1; position <= 3; ++position) {
    who.currentCountry = quiz::ListPosition(position);
    who.categoryDone.fill(0);
    const int country = g.countryList[static_cast<size_t>(position)];
    const quiz::CategorySet askable = quiz::AskableCategories(country);
    for (int step = 0; step < 40; ++step) {
      const int c = quiz::ChooseCategory(who, askable);
      if (c == 0) break;
      const quiz::Outcome o = outcomes[(step * 7 + position) % 3];
      quiz::AskedQuestion q;
      q.country = country, q.category = c, q.outcome = o;
      who.log.push_back(q);
      quiz::ScoreAnswer(who, c, o);
      const game::FactSet shown = game::LearnedFacts(who, country);
      const bool allDone = quiz::CategoriesLeft(who, country) == 0;
      for (int k = 1; k <= data::CategoryCount(); ++k) {
        const int f = data::FindCategory(k)->field;
        if (f < 1) continue;
        const bool stillAsked = data::CategoryOn(data::state().config, k) && askable[static_cast<size_t>(k)] &&
                                !who.categoryDone[static_cast<size_t>(k)];
        SCOPED_TRACE("country " + std::to_string(country) + " step " + std::to_string(step) + " category " +
                     std::to_string(k));
        if (stillAsked) EXPECT_FALSE(shown[static_cast<size_t>(f)]);
        if (who.categoryDone[static_cast<size_t>(k)]) EXPECT_TRUE(shown[static_cast<size_t>(f)]);
        if (allDone) EXPECT_TRUE(shown[static_cast<size_t>(f)]);
      }
    }
    // Not reached yet: nothing shows.
    if (position < 3) EXPECT_EQ(game::LearnedFacts(who, g.countryList[3]), game::FactSet{});
  }
  // A country left behind shows every fact judged there, right or not.
  const game::FactSet left = game::LearnedFacts(who, 1);
  for (const quiz::AskedQuestion& q : who.log)
    if (q.country == 1) EXPECT_TRUE(left[static_cast<size_t>(data::FindCategory(q.category)->field)]);
}

}  // namespace
