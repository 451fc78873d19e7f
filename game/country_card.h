// A country's card: a window over the screen with its flag, its name and
// continent, where it lies on the world map and its facts. During a game it
// shows only what the participant has already learned there and can no
// longer be asked; the Atlas shows every fact.
#pragma once
#include <array>

#include "data/categories.h"
#include "quiz/participant.h"

namespace game {

// Which facts a card shows, by PAISES.DBF field 1..10 (element 0 unused).
using FactSet = std::array<bool, data::kFields + 1>;

FactSet AllFacts();
// What participant who has learned in country (a country number): the facts
// of the questions judged there (answered, missed or passed) that cannot be
// asked again, since the category is done or the country left behind. Once
// every enabled category of the country is done, every fact.
FactSet LearnedFacts(const quiz::Participant& who, int country);

// Opens the card of country over whatever the screen shows (the world map
// must be in rows 61..199: the card shows it small) and waits for Esc,
// Enter, the close box or "Cerrar"; the screen is put back as it was.
void ShowCountryCard(int country, const FactSet& shown);

}  // namespace game
