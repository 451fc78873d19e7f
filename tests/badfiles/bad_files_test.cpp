// Every data file damaged in every way, each time in a fresh copy of the
// game's files: the real program either ends with one line naming the file
// and its problem and exit code 1, or, for the files it can do without or
// writes itself, plays on to the farewell. It never crashes or hangs, and
// it never changes a file it was not asked to write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "data/saved_journey.h"
#include "platform/platform.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

enum class Damage {
  kMissing,
  kEmpty,
  kTruncated,
  kByte,
  kShort,
  kLong,
  kFolder,
  kUnreadable,
  kPipe,
  // Only for the files they mean something for: blank lines at the end, a
  // file past the most it is read to, a link to nothing, a loop of links.
  kBlankTail,
  kOversized,
  kDanglingLink,
  kLinkLoop
};

const char* DamageName(Damage d) {
  switch (d) {
    case Damage::kMissing: return "Missing";
    case Damage::kEmpty: return "Empty";
    case Damage::kTruncated: return "Truncated";
    case Damage::kByte: return "ByteChanged";
    case Damage::kShort: return "OneByteShort";
    case Damage::kLong: return "OneByteLong";
    case Damage::kFolder: return "Folder";
    case Damage::kUnreadable: return "Unreadable";
    case Damage::kPipe: return "Pipe";
    case Damage::kBlankTail: return "BlankLinesAtTheEnd";
    case Damage::kOversized: return "Oversized";
    case Damage::kDanglingLink: return "DanglingLink";
    case Damage::kLinkLoop: return "LinkLoop";
  }
  return "?";
}

// Where the damaged file lives: the data directory, or the user directory
// of a returning player (who already has CONFIG.DAT and RECORDS.DAT there).
enum class Place { kData,
                   kUser };

// How far the script goes: the moment the file is read.
enum class Stage { kTour,
                   kGame,
                   kFlight,
                   kOptions,
                   kNoticeThenOptions,
                   kSoundCard };

#define TO_MENU "wait 40\nkey Enter\nwait 60\n"
#define FAREWELL "key S\nwait 60\nkey Enter\nwait 60\n"
// "Jugar" with one participant, ANA: the turn screen, a question answered
// with the first button and acknowledged.
#define ONE_QUESTION                                                 \
  "key J\nwait 100\nkey F1\nwait 20\ntext ANA\nkey Enter\nwait 30\n" \
  "click continue\nwait 150\nclick continue\nwait 200\n"             \
  "click questions\nwait 100\nclick answer1\nwait 60\nkey Enter\nwait 60\n"
// The exit picture of the turn screen ends the game once "Sí" confirms
// it: the records window, the participant's answers, then the results.
#define LEAVE "key Esc\nwait 60\nkey S\nwait 100\nkey Esc\nwait 100\nkey Esc\nwait 100\nkey Enter\nwait 100\n"

// From the intro through the manual, the records and the credits windows
// to the farewell picture and text.
const char* const kTour = TO_MENU
    "key I\nwait 80\nkey Esc\nwait 80\n"
    "key P\nwait 40\nkey Esc\nwait 40\n"
    "key C\nwait 40\nkey Esc\nwait 40\n" FAREWELL;
// A game: the flag, the world map, a question and its recording, the score
// offered to the records.
const char* const kGame = TO_MENU ONE_QUESTION "key Esc\nwait 60\n" LEAVE FAREWELL;
// The special password pays for the ticket to the second country of the
// list; the flight with its aeroplanes and engine, the turn there.
const char* const kFlight = "wait 10\nkey Enter\n" TO_MENU ONE_QUESTION
                            "key Esc\nwait 60\nclick travel\nwait 100\nkey Down\nwait 30\ndown panel-travel\nwait 8\nup\nwait 60\n"
                            "key Enter\nwait 1500\nkey Enter\nwait 150\nkey Esc\nwait 60\nclick continue\nwait 200\n" LEAVE FAREWELL;
// The options screen reads CONFIG.DAT again and "Grabar" writes it; Esc
// closes the message of a failed write (or leaves the screen), "Ok" leaves.
#define OPTIONS "key O\nwait 100\nclick 150 186\nwait 60\nkey Esc\nwait 60\nclick 260 186\nwait 100\n"
const char* const kOptions = TO_MENU OPTIONS FAREWELL;
// The same after the notice over the menu that the user's CONFIG.DAT could
// not be read, taken as notice.png and closed by its close box.
const char* const kNoticeThenOptions = TO_MENU "shot notice.png\nclick 254 76\nwait 40\n" OPTIONS FAREWELL;

// The sound card setup: port 260H accepted writes BLASTER.BAT; its message
// and, when the file cannot be written, the error are closed with Esc (or
// the second Esc leaves the options screen), "Ok" leaves without a save, so
// BLASTER.BAT is written again for the saved port 220H.
const char* const kSoundCard = TO_MENU
    "key O\nwait 100\nclick 40 187\nwait 30\nkey 6\nwait 10\nclick 270 183\nwait 20\n"
    "key Esc\nwait 100\nkey Esc\nwait 100\nclick 270 187\nwait 100\n" FAREWELL;
constexpr const char* kBlasterSaved = "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n";

const char* ScriptFor(Stage stage) {
  switch (stage) {
    case Stage::kTour: return kTour;
    case Stage::kGame: return kGame;
    case Stage::kFlight: return kFlight;
    case Stage::kOptions: return kOptions;
    case Stage::kNoticeThenOptions: return kNoticeThenOptions;
    case Stage::kSoundCard: return kSoundCard;
  }
  return kTour;
}

struct Row {
  const char* file;
  Place place;
  Damage damage;
  Stage stage;
  // A fatal end: the start of the one line on standard error. Empty: the
  // program plays on to the farewell, and standard error holds note.
  std::string fatal;
  std::string note;
};

// The byte each file gets changed, where a change means something.
struct ByteEdit {
  const char* file;
  size_t offset;
  char value;
};
constexpr ByteEdit kByteEdits[] = {
    {"PAISES.NDX", 37, 'Z'},      // the first record's map x
    {"PAISES.DBF", 8, 'X'},       // the first capital: only a fact changes
    {"PANEL.PAL", 3, '\x40'},     // a level of 64
    {"LETRAS.SET", 0, '\x09'},    // a character width of 9
    {"GRAFICOS.DBG", 1, '\x7F'},  // the first portrait far too wide for its slot
    {"INTRO.000", 4, '9'},        // GIF89a
    {"QX7LOGO.000", 4, '9'},
    {"PLANISF.000", 4, '9'},
    {"ZQ.000", 4, '9'},
    {"MANUAL.DOC", 0, 'x'},       // only the text changes
    {"CONFIG.DAT", 1, 'x'},       // value 1 is no number
    {"RECORDS.DAT", 0, 'x'},      // the best score is no number
    {"BANDERAS.DBG", 1, '\x7F'},  // the first flag far too wide for its slot
    {"AVIONES.DBG", 1, '\x7F'},
    {"TOY.CMF", 0, 'X'},
    {"BOTON.VOC", 0, 'X'},
    {"SALIDA.VOC", 0, 'X'},
    {"PREG*.VOC", 0, 'X'},
    {"AVION.VOC", 0, 'X'},
    {"BLASTER.BAT", 16, '9'},  // another port
    {"AJUSTES.TXT", 0, 'x'},   // no settings file's first line
    {"PAISES.MAP", 400, 'Z'},  // a pixel of the world's raster: the checksum tells
    {"VIAJE.DAT", 10, 'x'},    // no saved journey's first line
};

// The user's AJUSTES.TXT before it is damaged: every setting named.
constexpr const char* kSettingsSaved = "TROTAMAPA AJUSTES 1\r\npregunta_mapa = 0\r\nbanderas = 0\r\n";

// The user's VIAJE.DAT before it is damaged: ANA on her first turn in the
// first of the five continents' countries, as the game saves a journey.
std::string JourneySaved() {
  data::SavedJourney j;
  for (int f = 1; f <= 15; ++f) j.config.flags[f] = 1;
  j.config.jokersAtStart = 3;
  j.config.moneyAtStart = 500;
  j.config.failureLimit = 5;
  j.config.origin = 1;
  for (int k = 1; k <= 187; ++k)
    if (k != 87) j.countryList.push_back(k);
  platform::SeedRandom(7);
  j.random = platform::RandomState();
  data::SavedParticipant ana;
  ana.name = "ANA";
  ana.character = 1;
  ana.money = 500;
  ana.jokers = 3;
  ana.currentCountry = ana.destination = 1;
  ana.visited = ana.route = {1};
  j.participants = {ana};
  return data::JourneyText(j);
}

int LineCount(const std::string& s);

std::string Name(const std::string& file) {
  std::string n;
  for (char c : file)
    if (std::isalnum(static_cast<unsigned char>(c))) n += c;
  return n;
}

// The rows of a file the program cannot do without: every damage is fatal
// except where the file keeps its meaning (given as an empty message).
void AddRequired(std::vector<Row>& rows, const char* file, Stage stage, const std::string& empty,
                 const std::string& truncated, const std::string& byte, const std::string& one_short,
                 const std::string& one_long) {
  const std::string f = file;
  rows.push_back({file, Place::kData, Damage::kMissing, stage, "File not found: " + f, ""});
  rows.push_back({file, Place::kData, Damage::kEmpty, stage, empty, ""});
  rows.push_back({file, Place::kData, Damage::kTruncated, stage, truncated, ""});
  rows.push_back({file, Place::kData, Damage::kByte, stage, byte, ""});
  rows.push_back({file, Place::kData, Damage::kShort, stage, one_short, ""});
  rows.push_back({file, Place::kData, Damage::kLong, stage, one_long, ""});
  rows.push_back({file, Place::kData, Damage::kFolder, stage, "Path/File access error: " + f + " is a directory", ""});
  rows.push_back({file, Place::kData, Damage::kUnreadable, stage, "Permission denied: " + f, ""});
  rows.push_back({file, Place::kData, Damage::kPipe, stage, "Path/File access error: " + f + " is not a regular file", ""});
}

// The rows of a file the program plays on without (sounds): each damage
// only silences it.
void AddOptional(std::vector<Row>& rows, const char* file, Place place, Stage stage) {
  for (Damage d : {Damage::kMissing, Damage::kEmpty, Damage::kTruncated, Damage::kByte, Damage::kShort,
                   Damage::kLong, Damage::kFolder, Damage::kUnreadable, Damage::kPipe})
    rows.push_back({file, place, d, stage, "", ""});
}

std::vector<Row> Rows() {
  std::vector<Row> r;
  const std::string past = "Input past end of file: ";
  const std::string bad = "Illegal function call: ";
  AddRequired(r, "PAISES.NDX", Stage::kTour, past + "PAISES.NDX", past + "PAISES.NDX",
              bad + "PAISES.NDX record 1 map x is not a number", "", "");
  // Start-up checks the database's size; its records are read by the questions.
  AddRequired(r, "PAISES.DBF", Stage::kGame, past + "PAISES.DBF record 1", past + "PAISES.DBF record 7", "",
              past + "PAISES.DBF record 187", "");
  AddRequired(r, "PANEL.PAL", Stage::kTour, past + "PANEL.PAL", past + "PANEL.PAL",
              bad + "PANEL.PAL entry 1", past + "PANEL.PAL", "");
  AddRequired(r, "LETRAS.SET", Stage::kTour, past + "LETRAS.SET", past + "LETRAS.SET",
              bad + "LETRAS.SET character width 9", past + "LETRAS.SET", "");
  AddRequired(r, "GRAFICOS.DBG", Stage::kTour, past + "GRAFICOS.DBG", past + "GRAFICOS.DBG",
              bad + "GRAFICOS.DBG image 1", past + "GRAFICOS.DBG", "");
  for (const char* picture : {"INTRO.000", "QX7LOGO.000", "PLANISF.000", "ZQ.000"}) {
    const std::string p = picture;
    AddRequired(r, picture, Stage::kTour, bad + p + " is not GIF87a", bad + p + " cannot be decoded",
                bad + p + " is not GIF87a", "", "");
  }
  // Start-up checks the flags and aeroplanes whole, before the intro.
  AddRequired(r, "BANDERAS.DBG", Stage::kFlight, past + "BANDERAS.DBG flag 1", past + "BANDERAS.DBG flag 1",
              bad + "BANDERAS.DBG flag 1", past + "BANDERAS.DBG flag 187", "");
  AddRequired(r, "AVIONES.DBG", Stage::kFlight, past + "AVIONES.DBG image 1", past + "AVIONES.DBG image 4",
              bad + "AVIONES.DBG image 1", past + "AVIONES.DBG image 8", "");
  // The country map is read whole while the window opens.
  AddRequired(r, "PAISES.MAP", Stage::kTour, past + "PAISES.MAP", past + "PAISES.MAP",
              bad + "PAISES.MAP is damaged", past + "PAISES.MAP", bad + "PAISES.MAP is damaged");
  // The manual is optional: the viewer says in its window that it is not
  // there, standard error names the file, the program goes on.
  AddOptional(r, "MANUAL.DOC", Place::kData, Stage::kTour);
  for (Row& row : r) {
    if (std::string(row.file) != "MANUAL.DOC") continue;
    const std::string why[] = {"File not found: MANUAL.DOC", past + "MANUAL.DOC", "",
                               "", "", "",
                               "Path/File access error: MANUAL.DOC is a directory", "Permission denied: MANUAL.DOC",
                               "Path/File access error: MANUAL.DOC is not a regular file"};
    const std::string& w = why[static_cast<int>(row.damage)];
    if (!w.empty()) row.note = w + " (the manual is not shown)\n";
  }
  // The shipped CONFIG.DAT matters on a first run, when it is copied for the
  // user; a bad copy falls back on the shipped file, which is bad too.
  AddRequired(r, "CONFIG.DAT", Stage::kTour, past + "CONFIG.DAT", past + "CONFIG.DAT",
              bad + "CONFIG.DAT value 1 is not a number", "", "");
  // The user's own CONFIG.DAT: when it cannot be read the shipped settings
  // are played with (at start-up and again on the options screen), a notice
  // over the menu says so once, and "Grabar" replaces the file where it can.
  const std::string shipped = " (the shipped settings are used)\n";
  auto twice = [](const std::string& s) { return s + s; };
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kMissing, Stage::kOptions, "", ""});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kEmpty, Stage::kNoticeThenOptions, "", twice(past + "CONFIG.DAT" + shipped)});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kTruncated, Stage::kNoticeThenOptions, "",
               twice(past + "CONFIG.DAT" + shipped)});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kByte, Stage::kNoticeThenOptions, "",
               twice(bad + "CONFIG.DAT value 1 is not a number" + shipped)});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kShort, Stage::kOptions, "", ""});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kLong, Stage::kOptions, "", ""});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kFolder, Stage::kNoticeThenOptions, "",
               twice("Path/File access error: CONFIG.DAT is a directory" + shipped)});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kUnreadable, Stage::kNoticeThenOptions, "",
               twice("Permission denied: CONFIG.DAT" + shipped)});
  r.push_back({"CONFIG.DAT", Place::kUser, Damage::kPipe, Stage::kNoticeThenOptions, "",
               twice("Path/File access error: CONFIG.DAT is not a regular file" + shipped)});
  // RECORDS.DAT, shipped (copied on a first run) and the user's: the table
  // shows what can be read of it, and the game's score enters it.
  AddOptional(r, "RECORDS.DAT", Place::kData, Stage::kTour);
  AddOptional(r, "RECORDS.DAT", Place::kUser, Stage::kFlight);  // 51 points enter an empty table
  const std::string empty_table = " (the table is shown empty)\n", not_saved = " (the new score is not saved)\n";
  for (Row& row : r) {
    if (std::string(row.file) != "RECORDS.DAT" || row.place != Place::kUser) continue;
    std::string why;
    if (row.damage == Damage::kFolder) why = "Path/File access error: RECORDS.DAT is a directory";
    if (row.damage == Damage::kUnreadable) why = "Permission denied: RECORDS.DAT";
    if (row.damage == Damage::kPipe) why = "Path/File access error: RECORDS.DAT is not a regular file";
    // Read when the score is offered, then by the window that shows it.
    if (!why.empty()) row.note = why + empty_table + why + not_saved + why + empty_table;
  }
  // Three scores and a line of blanks, as an editor leaves them: the table
  // reads, and the new score enters it. A file beyond the 64 kB a table or
  // the settings are read to, a link to nothing and a loop of links are
  // told by what they are, and never written over.
  const std::string huge = " is too large (more than 65536 bytes)", dangling = " is a link to a missing file",
                    loop = " is a link loop";
  r.push_back({"RECORDS.DAT", Place::kUser, Damage::kBlankTail, Stage::kFlight, "", ""});
  for (const auto& [d, why] : {std::pair{Damage::kOversized, huge}, {Damage::kDanglingLink, dangling}, {Damage::kLinkLoop, loop}}) {
    const std::string records = "Path/File access error: RECORDS.DAT" + why;
    r.push_back({"RECORDS.DAT", Place::kUser, d, Stage::kFlight, "",
                 records + empty_table + records + not_saved + records + empty_table});
    r.push_back({"CONFIG.DAT", Place::kUser, d, Stage::kNoticeThenOptions, "",
                 twice("Path/File access error: CONFIG.DAT" + why + shipped)});
  }
  r.push_back({"CONFIG.DAT", Place::kData, Damage::kOversized, Stage::kTour, "Path/File access error: CONFIG.DAT" + huge, ""});
  // The lock a save takes: a lock file that cannot be opened gives way to a
  // lock on the user directory itself, and the score is saved.
  for (Damage d : {Damage::kFolder, Damage::kUnreadable, Damage::kPipe, Damage::kDanglingLink, Damage::kLinkLoop})
    r.push_back({"trotamapa.lock", Place::kUser, d, Stage::kFlight, "", ""});
  // Sounds: the intro music, the button and exit clicks, the questions'
  // recordings (all ten alike), the engine of the flight.
  for (const char* sound : {"TOY.CMF", "BOTON.VOC", "SALIDA.VOC"}) AddOptional(r, sound, Place::kData, Stage::kTour);
  AddOptional(r, "PREG*.VOC", Place::kData, Stage::kGame);
  AddOptional(r, "AVION.VOC", Place::kData, Stage::kFlight);
  // The flight is played with sound: a recording that cannot be loaded is
  // said once, however often the flight asks for it.
  for (Row& row : r) {
    if (std::string(row.file) != "AVION.VOC") continue;
    const std::string why[] = {"File not found: AVION.VOC", bad + "AVION.VOC is not a VOC recording", "",
                               bad + "AVION.VOC is not a VOC recording", "", "",
                               "Path/File access error: AVION.VOC is a directory",
                               "Path/File access error: AVION.VOC cannot be read",
                               "Path/File access error: AVION.VOC is not a regular file"};
    const std::string& w = why[static_cast<int>(row.damage)];
    if (!w.empty()) row.note = w + " (it is not heard)\n";
  }
  // BLASTER.BAT is only written: the setup replaces whatever is there, and
  // a folder in its place gets the setup's error message.
  AddOptional(r, "BLASTER.BAT", Place::kUser, Stage::kSoundCard);
  // AJUSTES.TXT, read at start-up: without it the game plays with the
  // defaults; a damaged one is set aside as AJUSTES.BAD, one that cannot be
  // read is left where it is, and both are noted.
  AddOptional(r, "AJUSTES.TXT", Place::kUser, Stage::kTour);
  const std::string aside = " (set aside as AJUSTES.BAD; the default settings are used)\n",
                    left = " (the default settings are used)\n";
  for (Row& row : r) {
    if (std::string(row.file) != "AJUSTES.TXT") continue;
    switch (row.damage) {
      case Damage::kEmpty: row.note = past + "AJUSTES.TXT" + aside; break;
      case Damage::kTruncated: row.note = bad + "AJUSTES.TXT line 2 is not a setting" + aside; break;
      case Damage::kByte: row.note = bad + "AJUSTES.TXT is not a settings file" + aside; break;
      case Damage::kLong: row.note = bad + "AJUSTES.TXT line 4 is not a setting" + aside; break;
      case Damage::kFolder: row.note = "Path/File access error: AJUSTES.TXT is a directory" + left; break;
      case Damage::kUnreadable: row.note = "Permission denied: AJUSTES.TXT" + left; break;
      case Damage::kPipe: row.note = "Path/File access error: AJUSTES.TXT is not a regular file" + left; break;
      default: break;  // missing: the defaults; one byte short: the last line end
    }
  }
  // VIAJE.DAT, looked at during start-up: a damaged one is set aside as
  // VIAJE.BAD, one that cannot be read is left, and the menu goes on
  // without it; both are noted.
  AddOptional(r, "VIAJE.DAT", Place::kUser, Stage::kTour);
  const std::string journey_aside = " (set aside as VIAJE.BAD; the saved journey is not offered)\n",
                    journey_left = " (the saved journey is not offered)\n";
  for (Row& row : r) {
    if (std::string(row.file) != "VIAJE.DAT") continue;
    switch (row.damage) {
      case Damage::kEmpty:
      case Damage::kTruncated: row.note = past + "VIAJE.DAT" + journey_aside; break;
      case Damage::kByte: row.note = bad + "VIAJE.DAT is not a saved journey" + journey_aside; break;
      case Damage::kLong:
        row.note = bad + "VIAJE.DAT line " + std::to_string(LineCount(JourneySaved()) + 1) + " follows the end" + journey_aside;
        break;
      case Damage::kFolder: row.note = "Path/File access error: VIAJE.DAT is a directory" + journey_left; break;
      case Damage::kUnreadable: row.note = "Permission denied: VIAJE.DAT" + journey_left; break;
      case Damage::kPipe: row.note = "Path/File access error: VIAJE.DAT is not a regular file" + journey_left; break;
      default: break;  // missing: no journey; one byte short: the last line end
    }
  }
  return r;
}

void PrintTo(const Row& r, std::ostream* os) {
  *os << (r.place == Place::kUser ? "the user's " : "") << r.file << " " << DamageName(r.damage);
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  const Row& r = info.param;
  return std::string(r.place == Place::kUser ? "User" : "") + Name(r.file) + "_" + DamageName(r.damage);
}

void Damage_(const fs::path& path, Damage d, const std::string& file) {
  const std::string bytes = tests::ReadBytes(path);
  switch (d) {
    case Damage::kMissing: fs::remove(path); break;
    case Damage::kEmpty: tests::WriteBytes(path, ""); break;
    case Damage::kTruncated: tests::WriteBytes(path, bytes.substr(0, std::min<size_t>(bytes.size() / 2, 1000))); break;
    case Damage::kShort: tests::WriteBytes(path, bytes.substr(0, bytes.size() - 1)); break;
    case Damage::kLong: tests::WriteBytes(path, bytes + "\x1A"); break;
    case Damage::kByte: {
      const ByteEdit* e = std::find_if(std::begin(kByteEdits), std::end(kByteEdits),
                                       [&](const ByteEdit& b) { return file == b.file; });
      ASSERT_NE(e, std::end(kByteEdits)) << "no byte edit for " << file;
      ASSERT_LT(e->offset, bytes.size());
      std::string changed = bytes;
      ASSERT_NE(changed[e->offset], e->value);
      changed[e->offset] = e->value;
      tests::WriteBytes(path, changed);
      break;
    }
    case Damage::kFolder:
      fs::remove(path);
      fs::create_directory(path);
      break;
    case Damage::kUnreadable: fs::permissions(path, fs::perms::none); break;
    case Damage::kPipe:
      fs::remove(path);
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
      break;
    case Damage::kBlankTail: tests::WriteBytes(path, "300  ANA\r\n200  BEA\r\n100  COL\xE0N\r\n     "); break;
    case Damage::kOversized: tests::WriteBytes(path, bytes + std::string((64 << 10) + 1 - bytes.size(), ' ')); break;
    case Damage::kDanglingLink:
      fs::remove(path);
      fs::create_symlink("GONE", path);
      break;
    case Damage::kLinkLoop:
      fs::remove(path);
      fs::create_symlink("LOOP", path);
      fs::create_symlink(path.filename(), path.parent_path() / "LOOP");
      break;
  }
}

// Ten lines as the program writes them: a score of up to five digits
// padded to five columns, a name of capitals, CR LF.
bool IsRecordsTable(const std::string& bytes) {
  // Names in capitals, the Spanish ones (code page 850 Ñ Á É Í Ó Ú Ü) too.
  static const std::regex line("(\\d{5}|\\d{4} |\\d{3}  |\\d{2}   |\\d    )[A-Z\xA5\xB5\x90\xD6\xE0\xE9\x9A]{0,8}\r\n");
  if (bytes.size() < 10) return false;
  size_t at = 0;
  for (int i = 0; i < 10; ++i) {
    const size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos || !std::regex_match(bytes.substr(at, end + 2 - at), line)) return false;
    at = end + 2;
  }
  return at == bytes.size();
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
int LineCount(const std::string& s) { return Lines(s); }

class BadFiles : public ::testing::TestWithParam<Row> {};

TEST_P(BadFiles, EndClearlyOrPlayOn) {
  const Row& row = GetParam();
  const fs::path dir = tests::ScratchDir();
  const fs::path data = dir / "data", user = dir / "user";
  fs::copy(tests::AssetsDir(), data);
  const std::string file = row.file;
  // The shipped CONFIG.DAT and RECORDS.DAT are only read on a first run.
  const bool first_run = row.place == Place::kData && (file == "CONFIG.DAT" || file == "RECORDS.DAT");
  if (!first_run) {
    fs::create_directory(user);
    for (const char* own : {"CONFIG.DAT", "RECORDS.DAT"}) fs::copy_file(data / own, user / own);
    if (file == "BLASTER.BAT") tests::WriteBytes(user / file, "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n");
    if (file == "trotamapa.lock") tests::WriteBytes(user / file, "");
    if (file == "AJUSTES.TXT") tests::WriteBytes(user / file, kSettingsSaved);
    if (file == "VIAJE.DAT") tests::WriteBytes(user / file, JourneySaved());
  }
  // "PREG*.VOC" stands for the ten files of that name, damaged alike.
  std::vector<std::string> names = {file};
  if (const size_t star = file.find('*'); star != std::string::npos) {
    names.clear();
    for (int i = 1; i <= 10; ++i) names.push_back(file.substr(0, star) + std::to_string(i) + file.substr(star + 1));
  }
  for (const std::string& name : names) {
    Damage_((row.place == Place::kData ? data : user) / name, row.damage, file);
    if (HasFatalFailure()) return;
  }
  // The shot goes into the run's own folder.
  std::string script = ScriptFor(row.stage);
  if (const size_t at = script.find("shot notice.png"); at != std::string::npos)
    script.replace(at + 5, 10, (dir / "notice.png").string());
  tests::WriteBytes(dir / "script.txt", script);
  const bool as_nobody = row.damage == Damage::kUnreadable && geteuid() == 0;
  if (as_nobody) {
    tests::GiveToNobody(dir);
    // Root reads every file: only another user sees one that is unreadable.
    if (!tests::NobodyCanUse(dir))
      GTEST_SKIP() << "user nobody cannot reach " << dir << " (a closed folder on the way), so no run can find "
                   << file << " unreadable";
  }

  const auto data_before = tests::Snapshot(data);
  const auto user_before = tests::Snapshot(user);
  const tests::RunResult run =
      tests::Run({"--headless", "--script", (dir / "script.txt").string(), "--data", data.string(),
                  "--user-dir", user.string(), "--seed", "7", row.stage == Stage::kFlight ? "tiza" : "--nosound"},
                 dir, {.timeoutSeconds = 120, .asNobody = as_nobody});

  ASSERT_FALSE(run.timedOut) << "the program hung";
  ASSERT_EQ(run.signal, 0) << "the program was killed by signal " << run.signal << "\n"
                           << run.err;
  if (!row.fatal.empty()) {
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_EQ(run.err.rfind(row.fatal, 0), 0u) << "standard error: " << run.err;
    EXPECT_NE(run.err.find(file.substr(0, file.find('*'))), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("FIN DEL PROGRAMA"), std::string::npos);
    // A shipped file that ends the first run is not copied to stand for
    // the user's own on the next.
    if (first_run) EXPECT_FALSE(fs::exists(user / file)) << file << " was copied";
  } else {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("FIN DEL PROGRAMA..."), std::string::npos) << "the script did not reach the farewell";
    EXPECT_EQ(run.err, row.note);
    if (row.stage == Stage::kNoticeThenOptions) tests::ExpectGoldenFile("badfiles/config_damaged", dir / "notice.png");
  }

  // Nothing in the data directory changes. The user directory may receive
  // copies of the shipped CONFIG.DAT and RECORDS.DAT where it has none; a
  // game may rewrite RECORDS.DAT with a table in the program's form,
  // "Grabar" CONFIG.DAT with the settings in play (the shipped ones here),
  // the sound card setup BLASTER.BAT with its setting, and a save leaves
  // the empty lock file, a damaged AJUSTES.TXT or VIAJE.DAT is set aside
  // whole as AJUSTES.BAD or VIAJE.BAD; nothing else in it changes.
  EXPECT_EQ(tests::Snapshot(data), data_before) << "the data directory was changed";
  const auto user_after = tests::Snapshot(user);
  const bool plays = row.stage == Stage::kGame || row.stage == Stage::kFlight;
  for (const auto& [name, bytes] : user_after) {
    auto was = user_before.find(name);
    if (was != user_before.end() && bytes == was->second) continue;
    // A game played may enter its score, also into a copy made at start-up.
    if (name == "RECORDS.DAT" && plays && (was != user_before.end() || bytes != data_before.at(name))) {
      EXPECT_TRUE(IsRecordsTable(bytes)) << "RECORDS.DAT was left as:\n"
                                         << bytes;
    } else if (name == "CONFIG.DAT" && (row.stage == Stage::kOptions || row.stage == Stage::kNoticeThenOptions || was == user_before.end())) {
      EXPECT_EQ(bytes, data_before.at("CONFIG.DAT")) << "CONFIG.DAT is not the shipped settings";
    } else if (name == "BLASTER.BAT" && row.stage == Stage::kSoundCard) {
      EXPECT_EQ(bytes, kBlasterSaved) << "BLASTER.BAT is not the saved setting";
    } else if (name == "AJUSTES.BAD" && file == "AJUSTES.TXT" && was == user_before.end()) {
      EXPECT_EQ(bytes, user_before.at("AJUSTES.TXT")) << "AJUSTES.BAD is not the damaged file";
      EXPECT_FALSE(user_after.count("AJUSTES.TXT")) << "a damaged AJUSTES.TXT was left in place";
    } else if (name == "VIAJE.BAD" && file == "VIAJE.DAT" && was == user_before.end()) {
      EXPECT_EQ(bytes, user_before.at("VIAJE.DAT")) << "VIAJE.BAD is not the damaged file";
      EXPECT_FALSE(user_after.count("VIAJE.DAT")) << "a damaged VIAJE.DAT was left in place";
    } else if (name == "trotamapa.lock" && bytes.empty()) {
      // The lock a save takes: an empty file, left for the next save.
    } else if (name == "RECORDS.DAT" && was == user_before.end()) {
      EXPECT_EQ(bytes, data_before.count(name) ? data_before.at(name) : "") << name << " is not the shipped copy";
    } else {
      ADD_FAILURE() << name << (was == user_before.end() ? " was created" : " was changed");
    }
  }
  for (const auto& [name, bytes] : user_before)
    EXPECT_TRUE(user_after.count(name) || (name == "AJUSTES.TXT" && user_after.count("AJUSTES.BAD")) ||
                (name == "VIAJE.DAT" && user_after.count("VIAJE.BAD")))
        << name << " was removed";
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadFiles, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
