// One participant's record: the figures of the dashboard and the tables of
// where the participant has been. The game owns the table of four; the
// question step reads and changes the record of the participant in turn.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/state.h"
#include "quiz/journey_log.h"

namespace quiz {

using data::kCountries;       // list positions 1..187 exist
using data::kMostCategories;  // question categories 1..CategoryCount()

// By category 1..kMostCategories (element 0 unused).
using CategorySet = std::array<bool, kMostCategories + 1>;

// A position in a game's country list, 1..n (0 for none). It is not a
// country number: only game::CountryNumber turns one into the other, and
// the two do not mix by accident.
struct ListPosition {
  int value = 0;
  constexpr ListPosition() = default;
  constexpr explicit ListPosition(int v) : value(v) {}
  constexpr bool operator==(const ListPosition&) const = default;
};

// A table by list position 1..187 (element 0 unused).
template <class T>
class ByListPosition {
 public:
  T& operator[](ListPosition p) { return items_[static_cast<size_t>(p.value)]; }
  const T& operator[](ListPosition p) const { return items_[static_cast<size_t>(p.value)]; }
  void fill(const T& v) { items_.fill(v); }

 private:
  std::array<T, kCountries + 1> items_{};
};

struct Participant {
  std::string name;   // up to 8 capital letters
  int character = 0;  // 1..4, the portrait
  int countriesTravelled = 0;
  int rightAnswers = 0;
  int failures = 0;
  int32_t money = 0;
  int jokers = 0;
  ListPosition currentCountry;
  ListPosition destination;
  int32_t points = 0;
  // Been there.
  ByListPosition<uint8_t> visited;
  // route[0] is the origin, route[k] the country reached by the k-th flight.
  std::array<ListPosition, kCountries + 1> route{};
  // By category: answered right or passed in the current country.
  std::array<uint8_t, kMostCategories + 1> categoryDone{};
  // The question drawn and neither answered nor passed yet (category 0:
  // none): a closed question window brings it back as it was, in the same
  // country.
  int openCountry = 0;  // a country number
  int openCategory = 0;
  int openRight = 0;                         // the right answer's position 1..3
  std::array<std::string, 4> openAnswers{};  // by position 1..3
  // Every question judged in this game, in order.
  JourneyLog log;
};

}  // namespace quiz
