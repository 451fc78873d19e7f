/*
 * Copies the game state into a data::SavedJourney and back. The save functions share one snapshot,
 * built by Journey, and differ in the phase and turn details they add before data::SaveJourney.
 * PutIntoPlay goes the other way: it sets the current settings aside, then replaces settings,
 * country list, participants and random state. EndSavedSettings must follow it once the journey
 * ends, or the journey's settings stay in force.
 */
#include "game/saved_game.h"

#include "data/state.h"
#include "game/state.h"
#include "platform/platform.h"
#include "quiz/class_code.h"

namespace game {
namespace {

std::string RecordsPath() { return platform::UserFile("RECORDS.DAT"); }

data::SavedParticipant ToSaved(const Participant& r, int listLength) {
  data::SavedParticipant s;
  s.name = r.name;
  s.character = r.character;
  s.countriesTravelled = r.countriesTravelled;
  s.rightAnswers = r.rightAnswers;
  s.failures = r.failures;
  s.money = r.money;
  s.jokers = r.jokers;
  s.currentCountry = r.currentCountry.value;
  s.destination = r.destination.value;
  s.points = r.points;
  for (int i = 1; i <= listLength; ++i)
    if (r.visited[ListPosition{i}]) s.visited.push_back(i);
  // The bound is inclusive because route[0] is the origin: after 2 flights, entries 0, 1 and 2 are
  // stored.
  for (int k = 0; k <= r.countriesTravelled; ++k) s.route.push_back(r.route[static_cast<size_t>(k)].value);
  for (int c = 1; c <= data::CategoryCount(); ++c)
    if (r.categoryDone[static_cast<size_t>(c)]) s.categoriesDone.push_back(c);
  // Category 0 means no question is open; the open fields of s then keep their defaults.
  if (r.openCategory != 0) {
    s.openCountry = r.openCountry;
    s.openCategory = r.openCategory;
    s.openRight = r.openRight;
    s.openAnswers = r.openAnswers;
  }
  // Both log records are filled by position and their orders differ: the answers come last here
  // but third in FromSaved. A change to either struct must be followed in both places.
  for (const quiz::AskedQuestion& q : r.log)
    s.log.push_back({q.country, q.category, q.rightPosition, q.chosenPosition, static_cast<int>(q.outcome), q.answers});
  return s;
}

void FromSaved(const data::SavedParticipant& s, Participant& r) {
  r.name = s.name;
  r.character = s.character;
  r.countriesTravelled = s.countriesTravelled;
  r.rightAnswers = s.rightAnswers;
  r.failures = s.failures;
  r.money = s.money;
  r.jokers = s.jokers;
  r.currentCountry = ListPosition{s.currentCountry};
  r.destination = ListPosition{s.destination};
  r.points = s.points;
  r.visited.fill(0);
  for (int i : s.visited) r.visited[ListPosition{i}] = 1;
  // Emptied first, since the route view draws a leg wherever two neighbouring entries are set.
  r.route.fill(ListPosition{});
  for (size_t k = 0; k < s.route.size(); ++k) r.route[k] = ListPosition{s.route[k]};
  // A journey saved before the first flight has the origin twice, as a new one.
  if (s.countriesTravelled == 0) r.route[1] = r.route[0];
  r.categoryDone.fill(0);
  for (int c : s.categoriesDone) r.categoryDone[static_cast<size_t>(c)] = 1;
  r.openCountry = s.openCountry;
  r.openCategory = s.openCategory;
  r.openRight = s.openRight;
  r.openAnswers = s.openAnswers;
  r.log.clear();
  for (const data::SavedQuestion& q : s.log)
    r.log.push_back({q.country, q.category, q.answers, q.right, q.chosen, static_cast<quiz::Outcome>(q.outcome)});
}

data::SavedJourney Journey(int p) {
  const State& g = state();
  const data::State& d = data::state();
  data::SavedJourney j;
  j.config = d.config;
  for (const data::SettingRow& row : data::SettingRows()) {
    if (!data::ShapesJourney(row.id)) continue;
    // The class code in play, be it the saved one or this run's --clase.
    const int32_t number = row.id == data::Setting::kClassCode ? quiz::ClassCode() : data::SettingNumber(row.id);
    j.settings.push_back(
        {std::string(row.key), row.kind == data::SettingKind::kText ? data::SettingText(row.id) : std::to_string(number)});
  }
  // Position 1 goes to index 0. The order must be kept, because visited, route, current country
  // and destination are all positions in this list.
  for (int i = 1; i <= g.listLength; ++i) j.countryList.push_back(g.countryList[static_cast<size_t>(i)]);
  for (int q = 1; q <= g.participantCount; ++q) j.participants.push_back(ToSaved(g.participants[q], g.listLength));
  j.random = platform::RandomState();
  j.turn = p;
  return j;
}

}  // namespace

// The phase stays at its default, so PlayJourney resumes with the participant after p: for p = 2
// of 3 it tries 3, 1, then 2.
void SaveAfterTurn(int p) { data::SaveJourney(Journey(p)); }

void SaveDuringTurn(int p, const TurnSoFar& sofar) {
  data::SavedJourney j = Journey(p);
  j.phase = data::TurnPhase::kPlaying;
  j.questions = sofar.questions;
  j.answered = sofar.answered;
  j.shown = sofar.shown;
  j.exhausted = sofar.exhausted;
  data::SaveJourney(j);
}

void SaveTurnEnding(int p, bool leaving, bool journeyEnded) {
  data::SavedJourney j = Journey(p);
  j.phase = data::TurnPhase::kEnding;
  j.leaving = leaving;
  j.journeyEnded = journeyEnded;
  // Must be taken before the points are offered, so that a record written afterwards can change
  // the mark.
  j.recordsMark = data::FileMark(RecordsPath());
  data::SaveJourney(j);
}

bool RecordStillOwed(const std::string& recordsMark) { return data::FileMark(RecordsPath()) == recordsMark; }

// Expects a well-formed journey: at most four participants, country numbers that index
// countryNames, and number settings that std::stoi can read.
void PutIntoPlay(const data::SavedJourney& j) {
  State& g = state();
  data::State& d = data::state();
  // The settings the journey began with; the sound card's stay as they are.
  g.configAside = d.config;
  g.settingsAside = d.settings;
  g.classCodeAside = d.classCodeForRun;
  d.classCodeForRun = 0;  // the journey's own code, not this run's --clase
  d.config.flags = j.config.flags;
  d.config.jokersAtStart = j.config.jokersAtStart;
  d.config.moneyAtStart = j.config.moneyAtStart;
  d.config.failureLimit = j.config.failureLimit;
  d.config.origin = j.config.origin;
  // A setting the file does not name (it came later) has its default.
  for (const data::SettingRow& row : data::SettingRows())
    if (data::ShapesJourney(row.id)) {
      // Defaults go in before the saved values, which then overwrite them; the other order would
      // lose what was saved.
      data::SetSetting(row.id, row.number);
      data::SetSettingText(row.id, row.text);
    }
  // A key that matches no row is passed over.
  for (const auto& [key, value] : j.settings)
    for (const data::SettingRow& row : data::SettingRows())
      if (row.key == key) {
        if (row.kind == data::SettingKind::kText)
          data::SetSettingText(row.id, value);
        else
          data::SetSetting(row.id, std::stoi(value));
      }

  g.countryList.fill(0);
  g.listNames.fill({});
  g.listLength = static_cast<int>(j.countryList.size());
  for (int i = 1; i <= g.listLength; ++i) {
    const int k = j.countryList[static_cast<size_t>(i - 1)];
    g.countryList[static_cast<size_t>(i)] = k;
    g.listNames[static_cast<size_t>(i)] = d.countryNames[static_cast<size_t>(k)];
  }
  g.participantCount = static_cast<int>(j.participants.size());
  g.takenCharacters.fill(0);
  for (int p = 1; p <= kMaxParticipants; ++p) {
    Participant& r = g.participants[static_cast<size_t>(p)];
    // Places beyond the participant count are reset, so nobody from an earlier game lingers there.
    if (p > g.participantCount) {
      r = Participant{};
      continue;
    }
    FromSaved(j.participants[static_cast<size_t>(p - 1)], r);
    g.takenCharacters[static_cast<size_t>(r.character)] = 1;
  }
  platform::SetRandomState(j.random);
}

// Does nothing when nothing was set aside, and the resets at the end make a second call harmless.
void EndSavedSettings() {
  State& g = state();
  data::State& d = data::state();
  if (g.configAside) {
    // Only what PutIntoPlay replaced: nothing else changes during a game.
    const data::Config sound = d.config;
    // The whole config is put back, so the sound fields are copied out first and written over it
    // again; sound choices made during the journey survive.
    d.config = *g.configAside;
    d.config.portChoice = sound.portChoice;
    d.config.interruptChoice = sound.interruptChoice;
    d.config.dmaChoice = sound.dmaChoice;
    d.config.musicFlag = sound.musicFlag;
    d.config.effectsFlag = sound.effectsFlag;
  }
  if (g.settingsAside)
    for (const data::SettingRow& row : data::SettingRows())
      if (data::ShapesJourney(row.id)) {
        const size_t i = static_cast<size_t>(row.id);
        d.settings.numbers[i] = g.settingsAside->numbers[i];
        d.settings.texts[i] = g.settingsAside->texts[i];
      }
  // Tests whether a code was kept, not its value: a kept 0 is put back too.
  if (g.classCodeAside) d.classCodeForRun = *g.classCodeAside;
  g.configAside.reset();
  g.settingsAside.reset();
  g.classCodeAside.reset();
}

}  // namespace game
