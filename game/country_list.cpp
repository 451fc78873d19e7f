/*
 * Builds a game's country list from the configuration and sets every participant at the common
 * origin. StartGame must run before Active, which compares a participant's progress with the
 * list's length and the failure limit.
 */
#include "game/country_list.h"

#include "game/state.h"
#include "quiz/class_code.h"

namespace game {

std::vector<int> CountryListFor(const data::Config& config) { return data::AdmittedCountries(config); }

void StartGame(int n) {
  State& g = state();
  data::State& d = data::state();
  const data::Config& config = d.config;
  const std::vector<int> list = CountryListFor(config);

  g.countryList.fill(0);
  g.listNames.fill({});
  g.listLength = static_cast<int>(list.size());
  // The list counts from 1 while the vector counts from 0.
  for (int i = 1; i <= g.listLength; ++i) {
    g.countryList[i] = list[i - 1];
    g.listNames[i] = d.countryNames[list[i - 1]];
  }

  g.participantCount = n;
  // A class code gives the whole class one origin, whatever each
  // computer's options say.
  const int code = quiz::ClassCode();
  const ListPosition origin{code != 0 ? quiz::ClassOrigin(code, g.listLength)
                                      : data::OriginPosition(config, g.listLength)};
  for (int p = 1; p <= kMaxParticipants; ++p) {
    Participant& r = g.participants[p];
    r.visited.fill(0);
    r.route.fill(ListPosition{});
    r.log.clear();
    // Records beyond n have only their visited, route and log cleared; their other fields keep old
    // values.
    if (p > n) continue;
    r.countriesTravelled = 0;
    r.rightAnswers = 0;
    r.failures = 0;
    r.money = config.moneyAtStart;
    r.jokers = config.jokersAtStart;
    r.currentCountry = origin;
    r.destination = origin;
    r.points = 0;
    r.route[0] = origin;
    r.route[1] = origin;
    r.categoryDone.fill(0);
  }
  for (int p = 1; p <= kMaxParticipants; ++p) g.participants[p].visited[origin] = 1;
}

// With 20 countries in the list, a participant is active at 19 travelled and finished at 20. A
// failure limit of 0 leaves nobody active.
bool Active(int p) {
  const State& g = state();
  if (p < 1 || p > g.participantCount) return false;
  const Participant& r = g.participants[p];
  return r.countriesTravelled < g.listLength && r.failures < data::state().config.failureLimit;
}

}  // namespace game
