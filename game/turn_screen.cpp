/*
 * Paints the turn screen in layers and keeps its figures current. DrawTurnScreen fades to black,
 * shows the map and hands over to DrawDashboard, which copies the bare map, then lays the boxes,
 * figures, crosshair, flag and names over the screen. The palette is still black at the end, so
 * the caller fades it in. DrawFigures also serves alone for later updates and speaks through
 * SayFigures, which compares with the figures last said in the shared game state. That state also
 * carries the flag from DrawTurnScreen to DrawDashboard.
 */
#include "game/turn_screen.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/country_sets.h"
#include "data/picture.h"
#include "data/sprite_bundle.h"
#include "data/state.h"
#include "game/colours.h"
#include "game/state.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "quiz/class_code.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/window.h"
#include "travel/flight_animation.h"

namespace game {
namespace {

// First pixel row of the map: the dashboard's boxes end at row 60.
constexpr int kMapTop = 61;

// Column 1 of mapPositions is x and column 2 is y. DrawDashboard asks for a position only after
// checking that the country number is not 0.
int MapX(ListPosition p) { return data::state().mapPositions[CountryNumber(p)][1]; }
int MapY(ListPosition p) { return data::state().mapPositions[CountryNumber(p)][2]; }

// Returns a reference, so a character outside 1 to 4 gets an empty image that lives as long as the
// program.
const platform::Image& Portrait(int character) {
  static const platform::Image none;
  if (character < 1 || character > 4) return none;
  return data::state().portraits[character];
}

void Text(int fg, int bg, const std::string& text, int x, int y) {
  platform::DrawText(fg, bg, text, x, y);
}

// Tells a screen reader what the dashboard shows: all of it for a
// participant or country it has not said yet and as a turn begins,
// otherwise only the figures that changed since it last spoke, and
// nothing when none did.
void SayFigures(int p) {
  using platform::TextId;
  const Participant& r = state().participants[p];
  // The members not listed take their defaults; storing this value at the end therefore also
  // resets turnBegins.
  State::SaidFigures now{p,
                         CountryNumber(r.currentCountry),
                         r.money,
                         r.points,
                         r.jokers,
                         r.countriesTravelled,
                         r.rightAnswers,
                         r.failures,
                         data::state().config.failureLimit};
  State::SaidFigures& was = state().said;
  const bool elsewhere = was.participant != now.participant || was.country != now.country;
  const bool changed = elsewhere || was.money != now.money || was.points != now.points || was.jokers != now.jokers ||
                       was.countries != now.countries || was.right != now.right || was.failures != now.failures ||
                       was.limit != now.limit;
  // A turn begins with the whole dashboard, unless that was the last said
  // and nothing has changed since (the landing said it a moment ago).
  const bool all = elsewhere || (was.turnBegins && !(was.whole && !changed));
  std::string said;
  // Adds one sentence when its figure differs, or regardless of that when all is set. If only the
  // money changed, the money sentence is the whole announcement.
  auto add = [&](bool differs, TextId id, std::initializer_list<std::string_view> values) {
    if (all || differs) said += (said.empty() ? "" : " ") + platform::Text(id, values);
  };
  if (all) said = platform::Text(TextId::kSayTurn, {r.name, ListName(r.currentCountry)});
  const std::string money = std::to_string(r.money), points = std::to_string(r.points);
  const std::string jokers = std::to_string(r.jokers), countries = std::to_string(r.countriesTravelled);
  const std::string right = std::to_string(r.rightAnswers), failures = std::to_string(r.failures);
  const std::string limit = std::to_string(now.limit);
  add(was.money != now.money, TextId::kSayMoney, {money});
  add(was.points != now.points, TextId::kSayPoints, {points});
  add(was.jokers != now.jokers, TextId::kSayJokers, {jokers});
  add(was.countries != now.countries, TextId::kSayCountries, {countries});
  add(was.right != now.right, TextId::kSayRight, {right});
  add(was.failures != now.failures || was.limit != now.limit, TextId::kSayFailures, {failures, limit});
  // Silence keeps whole as it was, while a partial announcement clears it. After a landing that
  // said everything, a turn starting with equal figures stays silent; had only the money been said
  // in between, the whole dashboard would be repeated.
  now.whole = all || (said.empty() && was.whole);
  // Stored even when nothing is said, so drawing the same figures again, as the four passes around
  // a window do, does not repeat them.
  was = now;
  if (!said.empty()) platform::Announce(said);
}

}  // namespace

std::string TurnInfoLine() {
  using platform::TextId;
  const int code = quiz::ClassCode();
  const data::CountrySet set = data::ChosenSet();
  // The continents are not named here, so without a class code the line is empty and DrawDashboard
  // places the country's name lower.
  if (set == data::CountrySet::kContinents)
    return code == 0 ? std::string() : platform::Text(TextId::kTurnClass, {std::to_string(code)});
  if (code == 0) return data::CountrySetName();
  // Both in the box's 28 characters: the set by its short name.
  return platform::Text(TextId::kTurnSetAndClass, {data::CountrySetShortName(set), std::to_string(code)});
}

std::string NameInBox(const std::string& name) { return name.substr(0, 8); }

// A character is 6 pixels wide, so each one missing from eight shifts the start by half a cell, 3
// pixels. With left 1, a name of three letters starts at 1 + 3 * 5 = 16 and one of eight or more
// at 1.
int NameX(int left, const std::string& name) {
  return left + 3 * (8 - static_cast<int>(NameInBox(name).size()));
}

void DrawTurnScreen(int p) {
  State& g = state();
  const Participant& r = g.participants[p];
  data::State& d = data::state();
  const int country = CountryNumber(r.currentCountry);
  // Country 0 has no flag; the empty image replaces the one kept from an earlier turn.
  g.flag = country ? data::ReadFlag(country) : platform::Image{};
  toolkit::MouseHide();
  // From here on the painting goes unseen, until the caller fades the panel palette in.
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  platform::FillScreen(colour::kGrey);
  // The map has to be on the screen before DrawDashboard runs, because that copies it from there.
  data::ShowPicture("PLANISF.000", 0);
  // A turn begins: a screen reader hears the whole dashboard again.
  g.said.turnBegins = true;
  DrawDashboard(p);
}

void DrawFigures(int p) {
  const Participant& r = state().participants[p];
  SayFigures(p);
  toolkit::NumberBoxLit(114, 6, 4, r.countriesTravelled);
  toolkit::NumberBoxLit(114, 28, 4, r.rightAnswers);
  toolkit::NumberBoxLit(92, 48, 2, r.failures);
  toolkit::NumberBoxLit(126, 48, 2, data::state().config.failureLimit);
  toolkit::NumberBoxLit(147, 20, 5, r.points);
  // The money and the jokers left, on a panel of their own over the map's
  // bottom right, beside the buttons, one figure a line.
  platform::DrawFilledBox(colour::kGrey, 235, 180, 318, 198);
  toolkit::Bevel(234, 179, 319, 199, toolkit::Edge::kRaised);
  // Thirteen characters of 6 pixels take 78, from 238 to 315, which stays inside the box ending at
  // 318.
  Text(colour::kBlack, colour::kGrey,
       toolkit::CentreText(platform::Text(platform::TextId::kTurnMoney, {std::to_string(r.money)}), 13), 238, 180);
  Text(colour::kBlack, colour::kGrey,
       toolkit::CentreText(platform::Text(platform::TextId::kTurnJokers, {std::to_string(r.jokers)}), 13), 238, 189);
}

void DrawFiguresAroundWindow(int p) {
  toolkit::MouseHide();
  // Each pass draws all the figures and the clipping lets through only what lies in that band, so
  // the figures need no knowledge of where the window is.
  for (int side = 1; side <= 4; ++side) {
    toolkit::ClipToWindowSide(side);
    DrawFigures(p);
  }
  toolkit::MouseShow();
  // Without this the clip of the fourth band would stay in force for later drawing.
  toolkit::ClipToWindowSide(0);
}

void DrawDashboard(int p) {
  State& g = state();
  const Participant& r = g.participants[p];
  // Taken before the money panel, crosshair and route cover parts of the map, so the block holds
  // the map without them.
  platform::BlockGet(0, kMapTop, 319, 199, g.mapBackground);

  platform::DrawFilledBox(colour::kCountriesBox, 50, 0, 144, 21);
  platform::DrawFilledBox(colour::kAnswersBox, 50, 22, 144, 43);
  platform::DrawFilledBox(colour::kFailuresBox, 50, 44, 144, 60);
  // These edges lie on the outermost pixels of the boxes, so they must follow the fills.
  toolkit::Bevel(50, 0, 144, 21, toolkit::Edge::kRaised);
  toolkit::Bevel(50, 22, 144, 43, toolkit::Edge::kRaised);
  toolkit::Bevel(50, 44, 144, 60, toolkit::Edge::kRaised);
  // The boxes' labels, 15 characters a line, ten pixels apart.
  auto label = [](int ground, platform::TextId id, int y) {
    // y is the lambda's own copy: a label of two lines starting at 1 takes rows 1 and 11.
    for (const std::string& line : platform::WrapText(platform::Text(id), 15)) {
      Text(colour::kBlack, ground, line, 52, y);
      y += 10;
    }
  };
  label(colour::kCountriesBox, platform::TextId::kTurnCountries, 1);
  label(colour::kAnswersBox, platform::TextId::kTurnRight, 23);
  label(colour::kFailuresBox, platform::TextId::kTurnFailures, 48);
  Text(colour::kBlack, colour::kFailuresBox, platform::Text(platform::TextId::kTurnFailuresOf), 112, 48);

  toolkit::Bevel(145, 0, 182, 39, toolkit::Edge::kRaised);
  platform::DrawFilledBox(colour::kPointsBox, 146, 1, 181, 38);
  Text(colour::kBlack, colour::kPointsBox, platform::Text(platform::TextId::kTurnPoints), 146, 10);
  // Comes after the box fills, which would otherwise paint over the numbers.
  DrawFigures(p);

  // Country 0 has no place on the map, so neither crosshair nor route is drawn.
  if (CountryNumber(r.currentCountry) != 0) {
    const int x = MapX(r.currentCountry), y = MapY(r.currentCountry);
    // Starts at the map's top so that the line does not cross the dashboard.
    platform::DrawLine(colour::kCrosshair, x, kMapTop, x, 199);
    platform::DrawLine(colour::kCrosshair, 0, y, 319, y);
    if (CountryNumber(r.destination) != 0) {
      const int dx = MapX(r.destination), dy = MapY(r.destination);
      // The route goes first so that the circles at both ends stay visible on top of it.
      travel::DrawRouteLine(colour::kWhite, x, y, dx, dy);
      platform::DrawCircle(colour::kRed, x, y, 1);
      platform::DrawCircle(colour::kWhite, dx, dy, 1);
    } else {
      platform::DrawCircle(colour::kRed, x, y, 1);
    }
  }

  platform::BlockPut(183, 0, g.flag);
  toolkit::Bevel(183, 0, 278, 39, toolkit::Edge::kRaised);

  platform::DrawFilledBox(colour::kCountryNameBox, 146, 41, 318, 59);
  // With a line under it, the name moves up to make room.
  const std::string info = TurnInfoLine();
  // Both lines share one centre: 22 characters from 167 and 28 from 149 each have their middle at
  // x 233.
  Text(colour::kBlack, colour::kCountryNameBox,
       toolkit::CentreText(ListName(r.currentCountry), 22),
       167, info.empty() ? 45 : 42);
  if (!info.empty()) Text(colour::kBlack, colour::kCountryNameBox, toolkit::CentreText(info, 28), 149, 51);
  toolkit::Bevel(145, 40, 319, 60, toolkit::Edge::kRaised);

  platform::DrawFilledBox(colour::kPortraitGround, 0, 0, 49, 48);
  // Pixels of the key colour are left out, so the ground filled just before shows around the
  // portrait.
  platform::BlockPutTransparent(colour::kKey, 0, 0, Portrait(r.character));

  platform::DrawFilledBox(colour::kNameBox, 0, 49, 49, 60);
  Text(colour::kBlack, colour::kNameBox, NameInBox(r.name), NameX(1, r.name), 50);
  toolkit::Bevel(0, 49, 49, 60, toolkit::Edge::kRaised);
}

}  // namespace game
