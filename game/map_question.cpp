#include "game/map_question.h"

#include <algorithm>

#include "data/state.h"
#include "game/state.h"
#include "platform/kit/kit.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "quiz/question_rules.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/wait_for_key.h"
#include "travel/country_picker.h"
#include "travel/flight_animation.h"

namespace game {
namespace {

namespace colour = toolkit::colour;
using platform::Text;
using platform::TextId;

constexpr int kTries = 2;

// The panel above the map with up to two lines and the line that asks for
// a key.
void Panel(const std::string& first, const std::string& second) {
  toolkit::MouseHide();
  platform::DrawFilledBox(colour::kGrey, 1, 1, 318, 59);
  toolkit::Bevel(0, 0, 319, 60, toolkit::Edge::kRaised);
  platform::DrawText(colour::kBlack, colour::kGrey, toolkit::CentreText(first, 52), 4, 12);
  platform::DrawText(colour::kBlack, colour::kGrey, toolkit::CentreText(second, 52), 4, 24);
  platform::DrawText(colour::kBlack, colour::kGrey, toolkit::CentreText(Text(TextId::kMapPressKey), 52), 4, 44);
  toolkit::MouseShow();
}

// A short rising chime, with the effects on.
void Chime() {
  if (data::state().sound.buttonSound.empty()) return;
  platform::SpeakerTone(784, 2);
  platform::SpeakerTone(1047, 3);
}

void Position(int k, int& x, int& y) {
  x = data::state().mapPositions[k][1];
  y = data::state().mapPositions[k][2];
}

}  // namespace

bool MapQuestion(int p) {
  Participant& who = state().participants[p];
  const data::State& d = data::state();
  const int k = CountryNumber(who.destination), from = CountryNumber(who.currentCountry);
  const std::string& name = ListName(who.destination);
  // The map without the travel panel's route, which would give it away.
  toolkit::MouseHide();
  if (!state().mapBackground.empty()) platform::BlockPut(0, 61, state().mapBackground);
  platform::Image clean;
  platform::BlockGet(0, 61, 319, 199, clean);
  toolkit::MouseShow();

  std::vector<std::string> prompt = {Text(TextId::kMapWhere, {name})};
  int foundAt = 0;  // the try that found it, 0 for none
  for (int attempt = 1; attempt <= kTries && foundAt == 0; ++attempt) {
    const int picked = travel::PickCountry({prompt, from, false});
    if (picked == k) {
      foundAt = attempt;
      break;
    }
    // The country pressed stays lit in red for the second try.
    if (picked > 0) travel::LightCountry(picked, colour::kRed);
    prompt = {picked > 0 ? Text(TextId::kMapThatIs, {d.countryNames[picked]}) : Text(TextId::kMapNoCountry),
              Text(TextId::kMapWhere, {name})};
  }

  toolkit::MouseHide();
  platform::BlockPut(0, 61, clean);
  toolkit::MouseShow();
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Position(from, x1, y1);
  Position(k, x2, y2);
  const bool first = foundAt == 1;
  if (foundAt > 0) {
    if (first) who.points = std::min<int32_t>(who.points + kMapBonus, quiz::kMostPoints);
    Panel(first ? Text(TextId::kMapRight, {name, std::to_string(kMapBonus)}) : Text(TextId::kMapFoundLater, {name}),
          "");
    Chime();
    travel::LightCountry(k, colour::kWhite);
  } else {
    Panel(Text(TextId::kMapShown, {name}), "");
    // The destination blinks, then the route to it is drawn.
    for (int i = 0; i < 3; ++i) {
      travel::LightCountry(k, colour::kWhite);
      platform::WaitRetrace(12);
      toolkit::MouseHide();
      platform::BlockPut(0, 61, clean);
      toolkit::MouseShow();
      platform::WaitRetrace(8);
    }
    travel::LightCountry(k, colour::kWhite);
    toolkit::MouseHide();
    travel::DrawRouteLine(colour::kWhite, x1, y1, x2, y2);
    toolkit::MouseShow();
  }
  toolkit::WaitForKeyOrClick();
  toolkit::MouseHide();
  platform::BlockPut(0, 61, clean);
  toolkit::MouseShow();
  return first;
}

}  // namespace game
