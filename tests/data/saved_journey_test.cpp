// VIAJE.DAT: a journey written and read back by the same code, whatever
// bytes its names and answers hold; a damaged one named with its line and
// fault, and set aside whole.
#include "data/saved_journey.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/state.h"
#include "platform/platform.h"
#include "tests/data/support/files.h"

namespace {

namespace fs = std::filesystem;
using testdata::FatalMessage;

// Two participants in a list of five countries, in the middle of BETO's
// turn: ANA has flown once and answered twice, BETO has a question open.
data::SavedJourney Journey() {
  // The values have to agree with one another, because ParseJourney checks them together: a route
  // ends in its participant's country, no two participants share a character and no failure count
  // passes the limit. A change here also moves the line numbers and ranges expected in
  // DamagedJourneysSayWhere.
  data::SavedJourney j;
  for (int f = 1; f <= 15; ++f) j.config.flags[f] = 1;
  j.config.jokersAtStart = 3;
  j.config.moneyAtStart = 500;
  // This is where the range 0..5 for a participant's failures comes from in the damaged cases.
  j.config.failureLimit = 5;
  j.config.origin = 1;
  j.config.portChoice = 1;
  j.config.interruptChoice = 4;
  j.config.dmaChoice = 2;
  j.config.musicFlag = 1;
  j.config.effectsFlag = 1;
  j.settings = {{"banderas", "1"}, {"pregunta_mapa", "0"}};
  // Participants refer to these countries by position, counted from 1, so position 2 is country 9.
  // The answered questions in the log hold the country number itself, which is why ANA's say 9
  // where her current country is 2.
  j.countryList = {3, 9, 40, 120, 187};
  // One draw after the seed puts the generator in the middle of its sequence, so a state that
  // merely restarted it would be noticed.
  platform::SeedRandom(11);
  platform::Random();
  j.random = platform::RandomState();
  // Turns count from 1, so this is BETO, the second in the list of participants.
  j.turn = 2;
  j.phase = data::TurnPhase::kPlaying;
  j.questions = 2;
  j.answered = true;
  j.shown = true;
  data::SavedParticipant ana;
  ana.name = "\xD6\xA5IGO";  // ÍÑIGO
  ana.character = 1;
  ana.countriesTravelled = 1;
  ana.rightAnswers = 1;
  ana.failures = 1;
  ana.money = 130;
  ana.jokers = 3;
  ana.currentCountry = 2;
  ana.destination = 2;
  ana.points = 82;
  ana.visited = {1, 2};
  // The last stop has to be currentCountry, or the journey is refused when read.
  ana.route = {1, 2};
  ana.categoriesDone = {2};
  // Blanks, a per cent sign, code page 850 letters and an empty answer.
  ana.log.push_back({9, 10, 1, 1, 0, {"", "Fruto de palma", "100 % cacao", "Pl\xA0tano"}});
  // The answers fill places 1 to 3 and place 0 stays empty. The empty second answer has to come
  // back as an empty text and not shift the ones after it.
  ana.log.push_back({9, 2, 3, 0, 2, {"", "Lima", "", "Quito"}});
  data::SavedParticipant beto;
  beto.name = "BETO";
  beto.character = 3;
  beto.money = 500;
  beto.jokers = 3;
  beto.currentCountry = 1;
  beto.destination = 4;
  beto.visited = {1};
  beto.route = {1};
  beto.openCountry = 3;
  beto.openCategory = 7;
  beto.openRight = 2;
  beto.openAnswers = {"", "Islam", "Catolicismo", "Budismo"};
  j.participants = {ana, beto};
  return j;
}

// One line of the journey's text changed: the line starting with `start`
// becomes `with` (nothing: removed).
std::string Edited(const std::string& start, const std::string& with) {
  // The search takes in the line end before `start`, so the words are found only at the beginning
  // of a line, and the 2 steps over that line end. This means the first line of the text cannot be
  // changed this way. The first match wins: "visitados 1" passes over ANA's line, which starts
  // "visitados 2", and finds BETO's. `start` has to begin some line of the text.
  std::string t = data::JourneyText(Journey());
  const size_t at = t.find("\r\n" + start) + 2;
  const size_t end = t.find("\r\n", at) + 2;
  return t.substr(0, at) + (with.empty() ? "" : with + "\r\n") + t.substr(end);
}

class SavedJourney : public testdata::FilesTest {
 protected:
  // Loads the journey, checks the outcome against `want` and returns what was printed on the error
  // stream. The journey itself is dropped, since callers of this helper want only the note.
  std::string LoadNote(data::JourneyFound want) {
    ::testing::internal::CaptureStderr();
    data::SavedJourney j;
    EXPECT_EQ(data::LoadJourney(j), want);
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(SavedJourney, EveryPhaseIsReadBackAsWritten) {
  data::SavedJourney j = Journey();
  for (data::TurnPhase phase : {data::TurnPhase::kDone, data::TurnPhase::kPlaying, data::TurnPhase::kEnding}) {
    j.phase = phase;
    // Leaving and the records mark belong to the ending phase. Both are set in each round because
    // the same journey is used for all three.
    j.leaving = phase == data::TurnPhase::kEnding;
    j.recordsMark = phase == data::TurnPhase::kEnding ? data::FileMark(Path("RECORDS.DAT")) : "";
    const std::string text = data::JourneyText(j);
    SCOPED_TRACE(text);
    // Letters of code page 850 and blanks inside a text are written as a per cent sign and two
    // hexadecimal digits, so the file stays plain and blanks can part the fields.
    for (char c : text) ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << "not plain ASCII";
    const data::SavedJourney back = data::ParseJourney("VIAJE.DAT", text);
    // Equal texts alone would not notice a field that the writer leaves out, so some fields are
    // also compared with their known values below.
    EXPECT_EQ(data::JourneyText(back), text);
    EXPECT_EQ(back.participants[0].name, "\xD6\xA5IGO");
    EXPECT_EQ(back.participants[0].log[0].answers[1], "Fruto de palma");
    EXPECT_EQ(back.participants[0].log[0].answers[2], "100 % cacao");
    EXPECT_EQ(back.participants[0].log[0].answers[3], "Pl\xA0tano");
    EXPECT_EQ(back.participants[0].log[1].answers[1], "Lima");
    EXPECT_EQ(back.participants[0].log[1].answers[2], "");
    EXPECT_EQ(back.participants[1].openAnswers[3], "Budismo");
    EXPECT_EQ(back.phase, phase);
  }
  // The generator goes on with the same draws.
  platform::SeedRandom(99);
  ASSERT_TRUE(platform::SetRandomState(j.random));
  const double next = platform::Random();
  // Repeats the seed and the single draw made in Journey(). The draw after them has to equal the
  // one taken from the restored state.
  platform::SeedRandom(11);
  platform::Random();
  EXPECT_EQ(platform::Random(), next);
}

TEST_F(SavedJourney, SavedLoadedAndDeletedInTheUserDirectory) {
  EXPECT_FALSE(data::JourneySaved());
  EXPECT_EQ(LoadNote(data::JourneyFound::kNone), "");
  ASSERT_TRUE(data::SaveJourney(Journey()));
  EXPECT_TRUE(data::JourneySaved());
  data::SavedJourney j;
  EXPECT_EQ(data::LoadJourney(j), data::JourneyFound::kLoaded);
  EXPECT_EQ(data::JourneyText(j), data::JourneyText(Journey()));
  data::DeleteJourney();
  EXPECT_FALSE(data::JourneySaved());
  // The journey is gone, but the lock file used while saving stays in the directory.
  EXPECT_EQ(Listing(), std::vector<std::string>{"trotamapa.lock"});
}

TEST_F(SavedJourney, DamagedJourneysSayWhere) {
  const std::string text = data::JourneyText(Journey());
  // The two beginnings tell the faults apart: a number outside its range is an overflow, while a
  // line that is malformed or contradicts another is an illegal call.
  const std::string bad = "Illegal function call: VIAJE.DAT ", over = "Overflow: VIAJE.DAT ";
  struct Case {
    std::string bytes, message;
  } cases[] = {
      {"", "Input past end of file: VIAJE.DAT"},
      {text.substr(0, text.size() / 2), "Input past end of file: VIAJE.DAT"},
      {"TROTAMAPA AJUSTES 1\r\n", bad + "is not a saved journey"},
      {"TROTAMAPA VIAJE\r\nfin\r\n", bad + "is not a saved journey"},
      {"TROTAMAPA VIAJE 2\r\n", bad + "is a saved journey of version 2"},
      {"TROTAMAPA VIAJE 1\r\nfin\r\n", "Input past end of file: VIAJE.DAT"},
      // Foreign bytes: after the end, in place of a line, in a text.
      {text + "\x1A", bad + "line 21 follows the end"},
      {Edited("azar", "azar 1 2 x"), bad + "line 6 is not the random generator's state"},
      {Edited("azar", "azar 1 2 3"), bad + "line 6 is not the random generator's state"},
      {Edited("participante BETO", "participante BE%4 3 0 0 0 500 3 1 4 0"), bad + "line 15 name is not a text"},
      {Edited("participante BETO", "participante BE%-1 3 0 0 0 500 3 1 4 0"), bad + "line 15 name is not a text"},
      {Edited("participante BETO", "participante BE%4a 3 0 0 0 500 3 1 4 0"), bad + "line 15 name is not a text"},
      {Edited("participante BETO", "participante BETO 3 0 0 0 500 3 1 4 0 7"), bad + "line 15 has more than it should"},
      {Edited("participante BETO", "participante BETO 3 0 0 0"), bad + "line 15 has no money"},
      {Edited("pregunta 9 2", "\x01\x02"), bad + "line 14 is not participante"},
      // Out of range.
      {Edited("participante BETO", "participante BETO 3 0 0 0 100000 3 1 4 0"), over + "line 15 money out of range 0..99999"},
      {Edited("participante BETO", "participante BETO 3 0 0 6 500 3 1 4 0"), over + "line 15 failures out of range 0..5"},
      {Edited("participante BETO", "participante BETO 5 0 0 0 500 3 1 4 0"), over + "line 15 character out of range 1..4"},
      {Edited("participante BETO", "participante BETO 1 0 0 0 500 3 1 4 0"), bad + "line 15 takes a character already taken"},
      {Edited("participante BETO", "participante % 3 0 0 0 500 3 1 4 0"), bad + "line 15 has no name"},
      {Edited("participante BETO", "participante BETOBETOB 3 0 0 0 500 3 1 4 0"), bad + "line 15 name is longer than 8"},
      {Edited("turno", "turno 3 hecho"), bad + "line 7 names no participant's turn"},
      {Edited("turno", "turno 2 durmiendo"), bad + "line 7 is not a turn"},
      {Edited("configuracion", "configuracion 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 3 500 0 1 1 4 2 1 1"),
       over + "line 2 failure limit out of range 1..32767"},
      {Edited("ajuste banderas", "ajuste ventana_ancho 960"), bad + "line 3 is not a setting of a journey"},
      {Edited("ajuste banderas", "ajuste banderas 2"), over + "line 3 value out of range 0..1"},
      // Wrong country numbers, list positions and categories.
      {Edited("paises", "paises 5 3 9 40 120 188"), over + "line 5 country out of range 1..187"},
      {Edited("paises", "paises 5 3 9 40 120 0"), over + "line 5 country out of range 1..187"},
      {Edited("paises", "paises 5 3 9 40 9 187"), bad + "line 5 names a country twice"},
      {Edited("paises", "paises 6 3 9 40 120 187"), bad + "line 5 has no country"},
      {Edited("visitados 1", "visitados 1 6"), over + "line 16 country out of range 1..5"},
      {Edited("ruta 2", "ruta 2 1 3"), bad + "line 10 is not the route to the participant's country"},
      {Edited("hechas 1", "hechas 1 99"), over + "line 11 category out of range 1..11"},
      {Edited("abierta 3", "abierta 3 0 2 % Islam Catolicismo Budismo"), bad + "line 19 is not a question"},
      {Edited("pregunta 9 10", "pregunta 200 10 1 1 0 % a b c"), over + "line 13 country out of range 1..187"},
      {Edited("pregunta 9 10", "pregunta 9 10 1 2 0 % a b c"), bad + "line 13 is not judged as answered"},
      {Edited("pregunta 9 10", "pregunta 9 10 1 1 0 a b"), bad + "line 13 has no answer"},
  };
  // The bytes go straight to the parser, which needs the file name only for its messages, so
  // nothing is written to disk.
  for (const Case& c : cases)
    EXPECT_EQ(FatalMessage([&] { data::ParseJourney("VIAJE.DAT", c.bytes); }), c.message) << c.bytes;
}

TEST_F(SavedJourney, ADamagedOneIsSetAsideAndOneThatCannotBeReadIsLeft) {
  // A journey set aside earlier must not stop the new one from taking its place.
  Write("VIAJE.BAD", "an older one");
  // 100000 is one more than the highest amount of money allowed.
  const std::string damaged = Edited("participante BETO", "participante BETO 3 0 0 0 100000 3 1 4 0");
  Write("VIAJE.DAT", damaged);
  EXPECT_EQ(LoadNote(data::JourneyFound::kSetAside),
            "Overflow: VIAJE.DAT line 15 money out of range 0..99999 (set aside as VIAJE.BAD; the saved journey is not "
            "offered)\n");
  // Setting the file aside also takes it from its old place, so the next load finds no journey and
  // prints nothing.
  EXPECT_FALSE(data::JourneySaved());
  EXPECT_EQ(Read("VIAJE.BAD"), damaged);
  EXPECT_EQ(LoadNote(data::JourneyFound::kNone), "") << "said once";

  // A folder under the journey's name cannot be read at all, so unlike a damaged file it is left
  // where it is and not moved to VIAJE.BAD.
  fs::create_directory(dir_ / "VIAJE.DAT");
  EXPECT_FALSE(data::JourneySaved()) << "a folder is no journey to offer";
  EXPECT_EQ(LoadNote(data::JourneyFound::kUnreadable),
            "Path/File access error: VIAJE.DAT is a directory (the saved journey is not offered)\n");
  data::DeleteJourney();
  EXPECT_TRUE(fs::is_directory(dir_ / "VIAJE.DAT")) << "only a file of the game's is removed";
  ::testing::internal::CaptureStderr();
  // Saving reports failure through its result and a note, not a fatal error, so the game can go on
  // without the file.
  EXPECT_FALSE(data::SaveJourney(Journey()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Path/File access error: VIAJE.DAT is a directory (the journey is not saved)\n");
}

}  // namespace
