// The game layer's one state: the participant table and the country list
// of one game.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/state.h"
#include "platform/kit/kit.h"
#include "quiz/participant.h"

namespace game {

constexpr int kMaxParticipants = 4;
using data::kCountries;

// The record lives in the quiz layer, which changes it while asking.
using quiz::ListPosition;
using quiz::Participant;

// The game layer's one state: the participants and the country list.
struct State {
  std::array<Participant, kMaxParticipants + 1> participants{};  // 1..4
  int participantCount = 0;
  // Country list: positions 1..listLength, each a country number 1..187,
  // and the names of its countries by list position (empty past the end).
  std::array<int, kCountries + 1> countryList{};
  std::array<std::string, kCountries + 1> listNames;
  int listLength = 0;
  std::array<uint8_t, kMaxParticipants + 1> takenCharacters{};
  // The bare map under the dashboard, rows 61..199, taken before anything is
  // drawn over it; and the flag of the current country.
  platform::Image mapBackground;
  platform::Image flag;
  // The question window's two blocks; the journey-end notice and the records
  // window at the end of a participant's game use them too.
  platform::Image questionBackground;
  platform::Image questionWindow;
  // The answer-first notice's own two blocks.
  platform::Image noticeBackground;
  platform::Image noticeWindow;
  // The options' settings kept aside while a journey brought back plays
  // with those it began with (game/saved_game.h).
  std::optional<data::Config> configAside;
  std::optional<data::Settings> settingsAside;
  std::optional<int32_t> classCodeAside;
  // The participant whose ticket is bought and who has not landed yet (0:
  // none).
  int flightUnderWay = 0;
  // The countries whose card was opened, in order (what a test reads).
  std::vector<int> cardsShown;
  // The dashboard's figures as a screen reader last heard them: a change
  // is said once, not every time the figures are drawn again. Participant
  // 0 stands for none, so the first turn screen says them all.
  struct SaidFigures {
    int participant = 0;
    int country = 0;
    int32_t money = 0, points = 0;
    int jokers = 0, countries = 0, right = 0, failures = 0, limit = 0;
    bool whole = false;       // the last said was the whole dashboard
    bool turnBegins = false;  // a turn screen was built: say it whole
  } said;
};

State& state();
void ResetState();

// The country number of a list position (0 when outside the list), and the
// name the game shows for it ("" outside).
int CountryNumber(ListPosition p);
const std::string& ListName(ListPosition p);

}  // namespace game
