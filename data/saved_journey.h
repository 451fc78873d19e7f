// VIAJE.DAT: the journey in progress, in the user directory, so that a game
// closed (or cut short) goes on where it was. A text of CR LF lines:
//   TROTAMAPA VIAJE 1
//   configuracion 1 1 1 ... 1          the 24 CONFIG.DAT values it began with
//   ajuste banderas 0                  each setting that shapes a game
//   paises 186 1 2 3 ...               the country list: length, numbers
//   azar 123 456 ...                   the random generator's state
//   turno 2 jugando 1 1 1 0            whose turn, and how far it went
//   participante ANA 1 0 3 1 1750 2 5 5 60
//   visitados 1 5 / ruta 1 5 / hechas 2 1 2
//   abierta 0 0 0 % % %               the question left open, if any
//   pregunta 12 2 3 3 0 Madrid Lima Quito
//   ...
//   fin
// Words are separated by one blank; in a text every byte outside 0x21..0x7E
// and '%' is written %XX (so the file is plain ASCII whatever code page 850
// letters a name or an answer holds), and an empty text is a lone "%". The version is the first line's number; a file of another
// version is not read. Nothing may follow "fin".
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/state.h"

namespace data {

constexpr std::string_view kJourneyFile = "VIAJE.DAT";
constexpr std::string_view kJourneySetAside = "VIAJE.BAD";
constexpr int kJourneyVersion = 1;

// One judged question of a participant's log.
struct SavedQuestion {
  int country = 0;                       // 1..187
  int category = 0;                      // 1..kMostCategories
  int right = 0;                         // 1..3
  int chosen = 0;                        // 1..3, 0 for a joker
  int outcome = 0;                       // 0 right, 1 wrong, 2 joker
  std::array<std::string, 4> answers{};  // by position 1..3
};

struct SavedParticipant {
  std::string name;
  int character = 0;
  int countriesTravelled = 0;
  int rightAnswers = 0;
  int failures = 0;
  int32_t money = 0;
  int jokers = 0;
  int currentCountry = 0;  // list positions
  int destination = 0;
  int32_t points = 0;
  std::vector<int> visited;         // list positions been to
  std::vector<int> route;           // route[0..countriesTravelled]
  std::vector<int> categoriesDone;  // in the current country
  // The question drawn and not yet answered (category 0: none).
  int openCountry = 0, openCategory = 0, openRight = 0;
  std::array<std::string, 4> openAnswers{};
  std::vector<SavedQuestion> log;
};

// How far the turn of the participant `turn` had gone when it was saved.
enum class TurnPhase {
  kDone,     // over: the next active participant after `turn` plays next
  kPlaying,  // under way (saved when the window was closed during it)
  kEnding,   // played out; its end (the records, the answers) still to show
};

struct SavedJourney {
  Config config;
  // Every setting that shapes a game (ShapesJourney): its file name and
  // its value (a number in decimal, or a text).
  std::vector<std::pair<std::string, std::string>> settings;
  std::vector<int> countryList;                // country numbers of list positions 1..n
  std::vector<SavedParticipant> participants;  // 1..4 of them
  std::string random;
  int turn = 0;  // 0 before the first turn
  TurnPhase phase = TurnPhase::kDone;
  // kPlaying: what the turn had done.
  int questions = 0;
  bool answered = false, shown = false, exhausted = false;
  // kEnding: how it ended, and RECORDS.DAT's mark (FileMark) before the
  // points were offered, so they are offered once.
  bool leaving = false, journeyEnded = false;
  std::string recordsMark;
};

// Whether a setting shapes a game (the questions and the places), so a
// journey keeps it as it began; the window's size and the like do not.
bool ShapesJourney(Setting s);

// The file's text, and the text read back; a fatal error naming the file
// (label) and the fault when it is damaged: "Input past end of file:
// VIAJE.DAT" (empty, or cut before "fin"), "Illegal function call:
// VIAJE.DAT is not a saved journey", "... VIAJE.DAT is a saved journey of
// version 2", "... VIAJE.DAT line 4 is not ...", "Overflow: VIAJE.DAT line
// 9 money out of range 0..99999".
std::string JourneyText(const SavedJourney& j);
SavedJourney ParseJourney(const std::string& label, std::string_view bytes);

// What LoadJourney found.
enum class JourneyFound { kNone,          // no file (or no user directory)
                          kLoaded,        // read into the journey
                          kSetAside,      // damaged: renamed VIAJE.BAD, said on standard error
                          kUnreadable };  // there but not readable: left, said
// VIAJE.DAT of the user directory, under the user directory's lock.
JourneyFound LoadJourney(SavedJourney& out);
// Whether a saved journey is there to be offered (a regular file it may
// read).
bool JourneySaved();
// Writes the journey atomically under the lock; false, said once on
// standard error, when it cannot (the game goes on without).
bool SaveJourney(const SavedJourney& j);
// Removes the saved journey under the lock (nothing when there is none).
void DeleteJourney();

// A short mark of a file's bytes ("-" when it cannot be read): whether a
// file changed between two moments.
std::string FileMark(const std::string& path);

}  // namespace data
