// The participant table and the country list of one game.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/kit.h"

namespace game {

constexpr int kMaxParticipants = 4;
constexpr int kCountries = 187;
constexpr int kCategories = 10;

struct Participant {
  std::string name;  // up to 8 capital letters
  int character = 0;  // 1..4, the portrait
  int countriesTravelled = 0;
  int rightAnswers = 0;
  int failures = 0;
  int32_t money = 0;
  int jokers = 0;
  int currentCountry = 0;  // list position
  int destination = 0;     // list position
  int32_t points = 0;
  // By list position 1..187 (element 0 unused): been there.
  std::array<uint8_t, kCountries + 1> visited{};
  // route[0] is the origin, route[k] the country reached by the k-th flight.
  std::array<int, kCountries + 1> route{};
  // By category 1..10: answered right or passed in the current country.
  std::array<uint8_t, kCategories + 1> categoryDone{};
};

// The game layer's one state: the participants and the country list.
struct State {
  std::array<Participant, kMaxParticipants + 1> participants{};  // 1..4
  int participantCount = 0;
  // Country list: positions 1..listLength, each a country number 1..187.
  std::array<int, kCountries + 1> countryList{};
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
};

State& state();
void ResetState();

// The country number of a list position (0 when outside the list).
int CountryNumber(int listPosition);

}  // namespace game
