/*
 * Shows one country's card in a window and works out which of its facts a participant may see. A
 * caller gets a FactSet from AllFacts or LearnedFacts and hands it to ShowCountryCard, which takes
 * the small map from the screen or the game state, opens the window and has DrawCard fill it once.
 * Facts left out of the set keep their label but read as unknown. LearnedFacts relies on the
 * participant's log of questions and, for the current country, on categoryDone.
 */
#include "game/country_card.h"

#include <algorithm>
#include <string>

#include "data/country_database.h"
#include "data/sprite_bundle.h"
#include "data/state.h"
#include "game/colours.h"
#include "game/state.h"
#include "platform/kit/kit.h"
#include "platform/texts.h"
#include "quiz/answer_choices.h"
#include "quiz/other_true_answers.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace game {
namespace {

using platform::Text;
using platform::TextId;

// The window and what it holds, in screen pixels.
constexpr int kLeft = 6, kTop = 2, kRight = 313, kBottom = 197;
constexpr int kFlagX = 14, kFlagY = 18;
constexpr int kMapX = 150, kMapY = 18;  // the world map at half size, 160 x 70
// Ten facts nine pixels apart put the last one at y 182, above the window's bottom edge at 197.
constexpr int kFactsY = 101, kFactStep = 9;
constexpr int kLabelX = 14, kValueX = 110;
constexpr int kValueColumns = 33;

// The facts' names by PAISES.DBF field.
constexpr std::array<TextId, data::kFields + 1> kFactNames = {
    TextId::kCardArea, TextId::kCardArea, TextId::kCardCapital, TextId::kCardDensity,
    TextId::kCardUrban, TextId::kCardGovernment, TextId::kCardEthnic, TextId::kCardReligion,
    TextId::kCardImport, TextId::kCardExport, TextId::kCardFarming};

// Whether the log holds a question of this category about this country; with doneOnly, wrong
// answers do not count.
bool InLog(const quiz::Participant& who, int country, int category, bool doneOnly) {
  for (const quiz::AskedQuestion& q : who.log)
    if (q.country == country && q.category == category && (!doneOnly || q.outcome != quiz::Outcome::kWrong))
      return true;
  return false;
}

// The world map at half size, every second pixel of every second row: the
// game's bare map when a game has taken it, else the map on the screen.
platform::Image SmallMap() {
  platform::Image big = state().mapBackground;
  if (big.empty()) {
    toolkit::MouseHide();
    platform::BlockGet(0, data::kMapTop, 319, 199, big);
    toolkit::MouseShow();
  }
  const int w = data::kMapWidth / 2, h = data::kMapHeight / 2;
  platform::Image small(4 + static_cast<size_t>(w * h));
  // The image starts with its width and height, each less one, as two bytes with the low byte
  // first. The high bytes are fixed at 0, so neither side may exceed 256 pixels.
  small[0] = static_cast<uint8_t>(w - 1), small[1] = 0;
  small[2] = static_cast<uint8_t>(h - 1), small[3] = 0;
  const int bigWidth = platform::ImageWidth(big);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      small[4 + static_cast<size_t>(y * w + x)] = big[4 + static_cast<size_t>(2 * y * bigWidth + 2 * x)];
  return small;
}

// Every field's text for the card: the quiz's own text, a second capital
// beside the first where the country has one.
std::string FactText(const data::CountryFacts& facts, int country, int field) {
  std::string text = facts[static_cast<size_t>(field)];
  if (data::CategoryOfField(field) != nullptr && data::CategoryOfField(field)->number == 2)
    for (const std::string& other : quiz::OtherTrueAnswers(country, field)) text += ", " + other;
  // Too long for the value column with the other answers added, the text goes back to the field's
  // own, which is not shortened.
  if (static_cast<int>(text.size()) > kValueColumns) text = facts[static_cast<size_t>(field)];
  return text;
}

// Looks the country's continent code up in the table; a code that is not there gives an empty line
// on the card.
std::string ContinentName(int country) {
  const int code = data::ContinentOf(country);
  for (const data::Continent& c : data::kContinentTable)
    if (c.code == code) return toolkit::ReadCaption(Text(c.label)).text;
  return "";
}

void DrawCard(int country, const FactSet& shown, const platform::Image& map) {
  const data::State& d = data::state();
  toolkit::MouseHide();
  const platform::Image flag = data::ReadFlag(country);
  platform::BlockPut(kFlagX, kFlagY, flag);
  toolkit::Bevel(kFlagX - 1, kFlagY - 1, kFlagX + platform::ImageWidth(flag), kFlagY + platform::ImageHeight(flag),
                 toolkit::Edge::kSunken);
  platform::DrawText(colour::kBlack, colour::kGrey, d.countryNames[country], kFlagX, kFlagY + 44);
  platform::DrawText(colour::kBlack, colour::kGrey, ContinentName(country), kFlagX, kFlagY + 54);

  platform::BlockPut(kMapX, kMapY, map);
  toolkit::Bevel(kMapX - 1, kMapY - 1, kMapX + platform::ImageWidth(map), kMapY + platform::ImageHeight(map),
                 toolkit::Edge::kSunken);
  // Map positions are full-size screen pixels, so they are halved like the map, after taking off
  // the rows above it. With the map's top at row 61, a country at 200, 121 is marked at 150 + 100
  // = 250 and 18 + 30 = 48.
  const int cx = kMapX + d.mapPositions[country][1] / 2, cy = kMapY + (d.mapPositions[country][2] - data::kMapTop) / 2;
  // Keeps the rings of a country near the edge from spilling over the frame. The clip window must
  // go back to the full screen before the facts are written.
  platform::SetClipWindow(kMapX, kMapY, kMapX + platform::ImageWidth(map) - 1, kMapY + platform::ImageHeight(map) - 1);
  platform::DrawCircle(colour::kBlack, cx, cy, 5);
  platform::DrawCircle(colour::kRed, cx, cy, 4);
  platform::DrawCircle(colour::kWhite, cx, cy, 3);
  platform::SetClipWindow(0, 0, 319, 199);

  const data::CountryFacts facts = data::ReadCountryDatabase()[static_cast<size_t>(country)];
  for (int f = 1; f <= data::kFields; ++f) {
    const int y = kFactsY + (f - 1) * kFactStep;
    platform::DrawText(colour::kBlack, colour::kGrey, Text(kFactNames[static_cast<size_t>(f)]) + ":", kLabelX, y);
    const std::string value =
        shown[static_cast<size_t>(f)] ? FactText(facts, country, f) : Text(TextId::kCardUnknown);
    platform::DrawText(colour::kBlack, colour::kGrey, value, kValueX, y);
  }
  toolkit::MouseShow();
}

}  // namespace

FactSet AllFacts() {
  FactSet all{};
  all.fill(true);
  all[0] = false;
  return all;
}

// Walks the enabled categories that can be asked about the country and shows a fact once its
// question was judged and cannot return. A capital missed in the current country stays hidden
// while its category is open, and shows after the participant has flown on.
FactSet LearnedFacts(const quiz::Participant& who, int country) {
  const data::Config& config = data::state().config;
  const bool here = country == CountryNumber(who.currentCountry);
  bool seen = false;
  for (const quiz::AskedQuestion& q : who.log) seen = seen || q.country == country;
  // A country left behind is never flown to again; one not reached yet may be.
  const bool left = !here && seen;
  const quiz::CategorySet askable = quiz::AskableCategories(country);
  // Falls to false at the first category not yet done. Categories that are off or not askable are
  // skipped and cannot hold the full card back.
  bool allDone = true;
  FactSet shown{};
  for (int c = 1; c <= data::CategoryCount(); ++c) {
    const data::Category* k = data::FindCategory(c);
    if (!data::CategoryOn(config, c) || !askable[static_cast<size_t>(c)]) continue;
    const bool done = here ? who.categoryDone[static_cast<size_t>(c)] != 0 : InLog(who, country, c, true);
    allDone = allDone && done;
    const bool stillAsked = here ? !done : !left;
    // The range check protects the index into shown: a category whose field lies outside 1..10
    // still counts for allDone but has no line of its own.
    if (!stillAsked && InLog(who, country, c, false) && k->field >= 1 && k->field <= data::kFields)
      shown[static_cast<size_t>(k->field)] = true;
  }
  return allDone ? AllFacts() : shown;
}

void ShowCountryCard(int country, const FactSet& shown) {
  if (country < 1 || country > data::kCountries) return;
  const toolkit::ScreenGuard under;
  State& g = state();
  g.cardsShown.push_back(country);
  // Taken before the window opens, since SmallMap may have to read the map from the screen the
  // window is about to cover.
  const platform::Image map = SmallMap();
  platform::Image background, windowBlock;
  const std::string sound = data::state().sound.buttonSound;
  toolkit::KeyFlush();
  toolkit::SetFocusGroup(1);
  toolkit::BeginDrawingPass();
  for (;;) {
    if (toolkit::WindowFrame(kLeft, kTop, kRight, kBottom, data::state().countryNames[country], background,
                             windowBlock))
      break;
    // Enter is only peeked at here, so it stays in the key buffer; the flush after the loop keeps
    // it from acting on the screen underneath.
    if (toolkit::TextButton(8, 82, toolkit::CentreCaption(Text(TextId::kCardClose), 10), sound) ||
        toolkit::KeyPeek() == toolkit::kKeyEnter) {
      toolkit::CloseBox(background, true);
      break;
    }
    if (!toolkit::ScreenDrawn()) {
      DrawCard(country, shown, map);
      toolkit::EndDrawingPass();
    }
  }
  toolkit::KeyFlush();
}

}  // namespace game
