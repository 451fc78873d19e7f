// The travel panel: money, the price of a ticket to the highlighted
// country, the list of the game's countries and the route on the map;
// "Viajar" flies and does the bookkeeping of the trip.
#include "game/travel_panel.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "data/collation.h"
#include "data/picture.h"
#include "data/state.h"
#include "game/colours.h"
#include "game/country_card.h"
#include "game/map_question.h"
#include "game/state.h"
#include "game/turn_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "quiz/question.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"
#include "travel/distance.h"
#include "travel/flight_animation.h"
#include "travel/flight_map.h"

namespace game {
namespace {

using platform::TextId;

const std::string kKeyF5 = toolkit::ExtendedKey(platform::scan::F5);

void MapPosition(ListPosition p, int& x, int& y) {
  const int k = CountryNumber(p);
  x = data::state().mapPositions[k][1];
  y = data::state().mapPositions[k][2];
}

int32_t PriceBetween(ListPosition from, ListPosition to) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  MapPosition(from, x1, y1);
  MapPosition(to, x2, y2);
  return travel::TicketPrice(travel::MapDistance(x1, y1, x2, y2));
}

void PutMapBackground() {
  const platform::Image& bg = state().mapBackground;
  if (!bg.empty()) platform::BlockPut(0, 61, bg);
}

// The crosshair at the current country and the line to the highlighted one.
void DrawRoute(const Participant& who) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  MapPosition(who.currentCountry, x1, y1);
  MapPosition(who.destination, x2, y2);
  platform::DrawLine(colour::kCrosshair, x1, 61, x1, 199);
  platform::DrawLine(colour::kCrosshair, 0, y1, 319, y1);
  travel::DrawRouteLine(colour::kWhite, x1, y1, x2, y2);
  platform::DrawCircle(colour::kRed, x1, y1, 1);
  platform::DrawCircle(colour::kWhite, x2, y2, 1);
}

void UpdatePanel(const Participant& who, ListPosition& lastDrawn) {
  const int32_t price = PriceBetween(who.currentCountry, who.destination);
  if (who.destination == lastDrawn) return;
  toolkit::NumberBoxLit(245, 10, 5, who.money);
  if (who.destination == who.currentCountry) {
    toolkit::NumberBoxLit(245, 25, 4, 0);
  } else {
    toolkit::NumberBoxLit(245, 25, 4, price);
    toolkit::MouseHide();
    PutMapBackground();
    DrawRoute(who);
    toolkit::MouseShow();
  }
  lastDrawn = who.destination;
}

// Every visited country boxed and ringed, and the route flown so far.
void RouteView(const Participant& who) {
  toolkit::MouseHide();
  for (int i = 1; i <= state().listLength; ++i) {
    if (who.visited[ListPosition{i}]) {
      int x = 0, y = 0;
      MapPosition(ListPosition{i}, x, y);
      platform::DrawFilledBox(colour::kWhite, x - 1, y - 1, x + 1, y + 1);
      platform::DrawCircle(colour::kRed, x, y, 2);
    }
    if (who.route[i] != ListPosition{} && who.route[i - 1] != ListPosition{}) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      MapPosition(who.route[i - 1], x1, y1);
      MapPosition(who.route[i], x2, y2);
      travel::DrawRouteLine(colour::kRed, x1, y1, x2, y2);
    }
  }
  toolkit::MouseShow();
}

// Why "Viajar" cannot buy the highlighted ticket; empty when it can.
std::string Refusal(const Participant& who, int32_t price) {
  if (who.destination == who.currentCountry) return platform::Text(TextId::kTravelHere);
  if (who.visited[who.destination]) return platform::Text(TextId::kTravelBeenThere);
  if (who.money < price) return platform::Text(TextId::kTravelNoMoney);
  return {};
}

// A small message over the map, closed with its close box or Esc. It runs
// as a screen of its own; the panel's passes then go on where they were.
void ShowNotice(const std::string& text) {
  toolkit::Message m{{80, 90, 240, 140}, platform::Text(TextId::kNoticeWaitTitle), {}, {}};
  const std::vector<std::string> lines = platform::WrapText(text, 25);
  for (size_t i = 0; i < lines.size(); ++i) m.lines.push_back({static_cast<int>(10 * i), lines[i]});
  State& g = state();
  toolkit::MessageWindow(m, g.noticeBackground, g.noticeWindow);
}

// The turn screen as it was before the panel opened: map and dashboard.
void RestoreTurnScreen(int p) {
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(1);
  toolkit::MouseHide();
  data::ShowPicture("PLANISF.000", 1);
  DrawDashboard(p);
  toolkit::MouseShow();
}

// The flight's bookkeeping: the participant pays, earns the flight's
// points and is in the new country.
void Land(int p) {
  Participant& who = state().participants[p];
  who.visited[who.destination] = 1;
  who.route[who.countriesTravelled + 1] = who.destination;
  const int32_t price = PriceBetween(who.currentCountry, who.destination);
  who.points = std::min(who.points + price / 10, quiz::kMostPoints);
  who.categoryDone.fill(0);
  who.money -= price;
  who.countriesTravelled += 1;
  who.currentCountry = who.destination;
}

void Fly(int p) {
  Participant& who = state().participants[p];
  toolkit::SetFocusGroup(1);
  if (data::state().sound.musicActive) platform::SoundStop(platform::kMusicDevice);

  travel::Trip trip;
  trip.from = CountryNumber(who.currentCountry);
  trip.to = CountryNumber(who.destination);
  trip.fromName = ListName(who.currentCountry);
  trip.toName = ListName(who.destination);
  for (int i = 1; i <= state().listLength; ++i)
    if (who.visited[ListPosition{i}]) trip.visited.push_back(CountryNumber(ListPosition{i}));
  travel::FlightMap(trip);
  FinishFlightUnderWay();
  // The card of the new country greets the participant over the turn
  // screen's map: on a first landing it shows only the flag, name, continent
  // and map ring. The screen goes back to black, as the flight left it.
  RestoreTurnScreen(p);
  const int here = CountryNumber(who.currentCountry);
  ShowCountryCard(here, LearnedFacts(who, here));
  toolkit::MouseHide();
  platform::FillScreen(colour::kBlack);
  toolkit::MouseShow();
}

}  // namespace

void FinishFlightUnderWay() {
  State& g = state();
  if (g.flightUnderWay == 0) return;
  Land(g.flightUnderWay);
  g.flightUnderWay = 0;
}

bool CanAffordAnyDestination(int p) {
  const Participant& who = state().participants[p];
  for (int i = 1; i <= state().listLength; ++i) {
    const ListPosition to{i};
    if (to != who.currentCountry && !who.visited[to] && PriceBetween(who.currentCountry, to) <= who.money)
      return true;
  }
  return false;
}

bool CategoryLeftHere(int p) {
  // The same count as the turn's: categories the database cannot ask in
  // this country are not left either.
  const Participant& who = state().participants[p];
  return quiz::CategoriesLeft(who, CountryNumber(who.currentCountry)) > 0;
}

bool OfferJourneyEnd() {
  const std::string sound = data::state().sound.buttonSound;
  // Going on comes first and holds the focus, so a stray Enter does not end
  // the journey.
  toolkit::Message m{{60, 66, 260, 156},
                     platform::Text(TextId::kTravelEndTitle),
                     {},
                     {{30, 66, toolkit::CentreCaption(platform::Text(TextId::kTravelGoOn), 8), sound},
                      {112, 66, toolkit::CentreCaption(platform::Text(TextId::kTravelEnd), 10), sound}}};
  // Why, in 31 characters a line, and the question under it.
  int offset = 0;
  for (const std::string& line : platform::WrapText(platform::Text(TextId::kTravelEndWhy), 31)) {
    m.lines.push_back({offset, line});
    offset += 10;
  }
  m.lines.push_back({offset + 4, platform::Text(TextId::kTravelEndAsk)});
  State& g = state();
  return toolkit::MessageWindow(m, g.noticeBackground, g.noticeWindow) == 2;
}

PanelEnd TravelPanel(int p) {
  Participant& who = state().participants[p];
  data::State& d = data::state();
  const int n = state().listLength;
  const std::string& sound = d.sound.buttonSound;

  // Exactly the countries of the game's list, shown in alphabetical order
  // (row r shows list position order[r]); the marks are the visited flags.
  const std::vector<int> order = data::SpanishOrder(state().listNames, n);
  std::vector<int> rowOf(static_cast<size_t>(n) + 1, 1);
  std::vector<std::string> items(static_cast<size_t>(n) + 1);
  std::vector<uint8_t> marks(static_cast<size_t>(n) + 1, 0);
  for (int r = 1; r <= n; ++r) {
    const int i = order[static_cast<size_t>(r)];
    rowOf[static_cast<size_t>(i)] = r;
    items[static_cast<size_t>(r)] = state().listNames[i];
  }

  toolkit::MouseHide();
  PutMapBackground();
  platform::DrawFilledBox(colour::kGrey, 50, 0, 319, 59);
  platform::DrawLine(colour::kDarkGrey, 50, 60, 319, 60);
  platform::DrawText(colour::kBlack, colour::kGrey, platform::Text(TextId::kMoneyLabel), 200, 10);
  platform::DrawText(colour::kBlack, colour::kGrey, platform::Text(TextId::kTravelTicket), 200, 25);
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(4);
  ListPosition lastDrawn;
  bool offered = false;

  for (;;) {
    for (int r = 1; r <= n; ++r)
      marks[static_cast<size_t>(r)] = who.visited[ListPosition{order[static_cast<size_t>(r)]}];
    const int at = who.destination.value;
    int row = at >= 1 && at <= n ? rowOf[static_cast<size_t>(at)] : 1;
    toolkit::ListBox({.x = 50, .y = 0, .width = 22, .rows = 4, .items = items, .count = n, .title = platform::Text(TextId::kCountryListTitle), .marks = marks, .letterJump = true},
                     row);
    if (row >= 1 && row <= n) who.destination = ListPosition{order[static_cast<size_t>(row)]};
    if (d.sound.musicActive && platform::SoundStatus(platform::kMusicDevice) == 0) {
      int status = 0;
      platform::SoundLoad(platform::kMusicDevice, "TOY.CMF", status);
      platform::SoundStart(platform::kMusicDevice);
    }
    UpdatePanel(who, lastDrawn);

    if (toolkit::TextButton(200, 43, platform::Text(TextId::kTravelGo), sound)) {
      const std::string why = Refusal(who, PriceBetween(who.currentCountry, who.destination));
      if (why.empty()) {
        // The ticket is bought: from here on the flight happens, even if
        // the window closes before the aeroplane lands.
        state().flightUnderWay = p;
        if (data::SettingOn(data::Setting::kMapQuestion)) MapQuestion(p);
        Fly(p);
        return PanelEnd::kFlown;
      }
      ShowNotice(why);
    }

    const std::string key = toolkit::KeyPeek();
    if (toolkit::TextButton(255, 43, platform::Text(TextId::kButtonCancel), sound) || key == toolkit::kKeyEsc) {
      // The Esc stops here: left pending it would press the turn screen's
      // exit button and end the participant's game.
      toolkit::KeyFlush();
      RestoreTurnScreen(p);
      return PanelEnd::kCancelled;
    }
    if (toolkit::KeyPeek() == kKeyF5) {
      RouteView(who);
      toolkit::KeyFlush();
    }

    if (!toolkit::ScreenDrawn()) {
      toolkit::MouseShow();
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      // Nothing to answer here and no ticket within reach: the participant
      // may end the journey instead of being stuck in this country.
      if (!offered && !CategoryLeftHere(p) && !CanAffordAnyDestination(p)) {
        offered = true;
        if (OfferJourneyEnd()) {
          who.failures = d.config.failureLimit;
          RestoreTurnScreen(p);
          return PanelEnd::kJourneyEnded;
        }
        // The offer was a screen of its own: draw the panel's widgets again.
        toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
        toolkit::SetFocusGroup(4);
      }
    }
  }
}

}  // namespace game
