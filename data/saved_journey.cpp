/*
 * Writes a game in progress as lines of words, one blank apart, and reads it back with a check on
 * the values before they are accepted. JourneyText and ParseJourney mirror each other in keywords,
 * order and fields, so a change to one needs the same change in the other. While reading, Expect
 * takes the lines in turn through a shared position and Line hands out the words of one line.
 * LoadJourney and SaveJourney tie that text to the file in the user directory and turn a failure
 * into a return value with a note on standard error.
 */
#include "data/saved_journey.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <set>

#include <unistd.h>

#include "data/records_file.h"
#include "data/settings.h"
#include "data/text_file.h"
#include "platform/files/atomic_file.h"
#include "platform/files/user_lock.h"
#include "platform/platform.h"

namespace data {
namespace {

constexpr std::string_view kHeader = "TROTAMAPA VIAJE ";
// Indexed by the number of a TurnPhase in both directions, so the order must follow that enum. The
// words are part of the file's form.
constexpr std::string_view kPhases[] = {"hecho", "jugando", "terminando"};
// Far beyond any game, so a damaged count cannot ask for the memory.
constexpr int kMostLogEntries = 20000;

// Makes a text one word without blanks, so that a line can be split at its blanks: "ANA B" becomes
// "ANA%20B", and % itself becomes "%25". An empty text is a lone "%", which no escape can be
// confused with, as those have two digits after the sign.
std::string Escaped(std::string_view t) {
  if (t.empty()) return "%";
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char ch : t) {
    // Made unsigned first: a code page 850 letter above 7F could be a negative char, and its
    // shifted value would index hex below zero.
    const auto c = static_cast<unsigned char>(ch);
    if (c > 0x20 && c < 0x7F && c != '%') {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Number(int64_t v) { return std::to_string(v); }

// The words of one line, read in order with their checks.
class Line {
 public:
  // Splits at each single blank, so two in a row leave an empty word between them, which Int
  // refuses. An empty line still gives one empty word, so Keyword has a front to return.
  Line(const std::string& label, int number, std::string_view text) : label_(label), number_(number) {
    size_t at = 0;
    while (at <= text.size()) {
      const size_t end = std::min(text.find(' ', at), text.size());
      words_.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  std::string_view Keyword() const { return words_.front(); }
  [[noreturn]] void Bad(const std::string& what) const {
    platform::Fatal("Illegal function call: " + label_ + " line " + std::to_string(number_) + " " + what);
  }
  std::string_view Next(const char* what) {
    if (next_ >= words_.size()) Bad(std::string("has no ") + what);
    return words_[next_++];
  }
  // The result is cut to 32 bits at the end, so lo and hi must themselves fit int32_t.
  int32_t Int(const char* what, int64_t lo, int64_t hi) {
    const std::string_view w = Next(what);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The conversion must use up the whole word, so "12x" and "+5" are no numbers. Digits too many
    // for 64 bits do pass this test, and the next one reports them as out of range.
    if (w.empty() || ec == std::errc::invalid_argument || end != w.data() + w.size())
      Bad(std::string(what) + " is not a number");
    if (ec != std::errc() || v < lo || v > hi)
      platform::Fatal("Overflow: " + label_ + " line " + std::to_string(number_) + " " + what + " out of range " +
                      Number(lo) + ".." + Number(hi));
    return static_cast<int32_t>(v);
  }
  bool Flag(const char* what) { return Int(what, 0, 1) == 1; }
  // Undoes Escaped. The limit counts decoded bytes: "ANA%20B" has a length of 5.
  std::string Text(const char* what, size_t longest) {
    const std::string_view w = Next(what);
    if (w == "%") return "";
    std::string out;
    for (size_t i = 0; i < w.size(); ++i) {
      if (w[i] != '%') {
        out += w[i];
        continue;
      }
      // Two hexadecimal digits, as Escaped writes them.
      const auto digit = [&](size_t k) -> int {
        // Past the end of the word a blank stands in, which is no hexadecimal digit, so a cut
        // escape such as "A%4" is refused instead of read beyond the word. Small letters are
        // refused too, since Escaped writes capitals.
        const char c = k < w.size() ? w[k] : ' ';
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        Bad(std::string(what) + " is not a text");
      };
      out += static_cast<char>(digit(i + 1) * 16 + digit(i + 2));
      i += 2;
    }
    if (out.size() > longest) Bad(std::string(what) + " is longer than " + std::to_string(longest));
    return out;
  }
  // A count, then that many numbers within lo..hi.
  std::vector<int> List(const char* what, int most, int lo, int hi) {
    // The count is checked against most before any number is read. A count larger than the words
    // that follow fails in Next, a smaller one in End.
    const int n = Int(what, 0, most);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Int(what, lo, hi));
    return out;
  }
  // Needed after the last field of a line, or surplus words would pass unnoticed. The "azar" line
  // does without it because its rest is taken whole.
  void End() const {
    if (next_ != words_.size()) Bad("has more than it should");
  }

 private:
  // A reference, and the words are views: the label and the bytes of the line must both outlive
  // the Line.
  const std::string& label_;
  int number_;
  std::vector<std::string_view> words_;
  size_t next_ = 1;  // past the keyword
};

// Needs the configuration and the country list read before it, since they set the bounds. The
// current country and the destination go up to the length of the journey's list, while the country
// of an open or logged question goes up to kCountries.
void ReadParticipant(Line& l, SavedParticipant& p, int listLength, int failureLimit) {
  p.name = l.Text("name", 8);
  if (p.name.empty()) l.Bad("has no name");
  p.character = l.Int("character", 1, 4);
  p.countriesTravelled = l.Int("countries", 0, listLength);
  p.rightAnswers = l.Int("right answers", 0, INT16_MAX);
  p.failures = l.Int("failures", 0, failureLimit);
  p.money = l.Int("money", 0, 99999);
  p.jokers = l.Int("jokers", 0, INT16_MAX);
  p.currentCountry = l.Int("country", 1, listLength);
  p.destination = l.Int("destination", 1, listLength);
  p.points = l.Int("points", 0, kMaxScore);
  l.End();
}

// Takes the next line if it begins with keyword and moves at past it, so afterwards the line just
// taken is lines[at - 1]. Running out of lines is reported as a file cut short.
Line Expect(const std::string& label, const std::vector<std::pair<int, std::string_view>>& lines, size_t& at,
            std::string_view keyword) {
  if (at >= lines.size()) platform::Fatal("Input past end of file: " + label);
  Line l(label, lines[at].first, lines[at].second);
  if (l.Keyword() != keyword) l.Bad("is not " + std::string(keyword));
  ++at;
  return l;
}

bool Absent(const std::string& path) {
  // The link itself is looked at, not its target, so a link that leads nowhere counts as present.
  std::error_code ec;
  return !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

// Decides which settings an "ajuste" line may name. A setting not listed here counts as part of
// the journey by default, so a new one that concerns only the window has to be added to the cases.
bool ShapesJourney(Setting s) {
  switch (s) {
    case Setting::kWindowWidth:
    case Setting::kWindowHeight:
    case Setting::kFullScreen:
    case Setting::kWholeScaling: return false;
    default: return true;
  }
}

// Checks no ranges: a journey with a value outside what ParseJourney accepts is written all the
// same and refused when it is read.
std::string JourneyText(const SavedJourney& j) {
  const Config& c = j.config;
  std::string t = TextLine(std::string(kHeader) + Number(kJourneyVersion));
  std::string line = "configuracion";
  for (int f = 1; f <= slot::kLastFlag; ++f) line += " " + Number(c.flags[f]);
  for (int64_t v : {int64_t{c.jokersAtStart}, int64_t{c.moneyAtStart}, int64_t{c.failureLimit}, int64_t{c.origin},
                    int64_t{c.portChoice}, int64_t{c.interruptChoice}, int64_t{c.dmaChoice}, int64_t{c.musicFlag},
                    int64_t{c.effectsFlag}})
    line += " " + Number(v);
  t += TextLine(line);
  for (const auto& [key, value] : j.settings) t += TextLine("ajuste " + key + " " + Escaped(value));
  line = "paises " + Number(static_cast<int64_t>(j.countryList.size()));
  for (int k : j.countryList) line += " " + Number(k);
  t += TextLine(line);
  t += TextLine("azar " + j.random);
  line = "turno " + Number(j.turn) + " " + std::string(kPhases[static_cast<int>(j.phase)]);
  // The fields after the phase depend on it, and the reader chooses them by the same word. Turn 2
  // in play with 5 questions, the last flag fields being answered, shown and exhausted, reads
  // "turno 2 jugando 5 1 0 0".
  if (j.phase == TurnPhase::kPlaying)
    line += " " + Number(j.questions) + " " + Number(j.answered) + " " + Number(j.shown) + " " + Number(j.exhausted);
  if (j.phase == TurnPhase::kEnding)
    line += " " + Number(j.leaving) + " " + Number(j.journeyEnded) + " " + Escaped(j.recordsMark);
  t += TextLine(line);
  auto list = [](const char* keyword, const std::vector<int>& v) {
    std::string l = std::string(keyword) + " " + Number(static_cast<int64_t>(v.size()));
    for (int x : v) l += " " + Number(x);
    return TextLine(l);
  };
  for (const SavedParticipant& p : j.participants) {
    t += TextLine("participante " + Escaped(p.name) + " " + Number(p.character) + " " + Number(p.countriesTravelled) +
                  " " + Number(p.rightAnswers) + " " + Number(p.failures) + " " + Number(p.money) + " " +
                  Number(p.jokers) + " " + Number(p.currentCountry) + " " + Number(p.destination) + " " +
                  Number(p.points));
    t += list("visitados", p.visited);
    t += list("ruta", p.route);
    t += list("hechas", p.categoriesDone);
    // Written for each participant, with or without an open question, because the reader expects
    // the line. With none it is "abierta 0 0 0 % % %".
    t += TextLine("abierta " + Number(p.openCountry) + " " + Number(p.openCategory) + " " + Number(p.openRight) + " " +
                  Escaped(p.openAnswers[1]) + " " + Escaped(p.openAnswers[2]) + " " + Escaped(p.openAnswers[3]));
    for (const SavedQuestion& q : p.log)
      t += TextLine("pregunta " + Number(q.country) + " " + Number(q.category) + " " + Number(q.right) + " " +
                    Number(q.chosen) + " " + Number(q.outcome) + " " + Escaped(q.answers[1]) + " " +
                    Escaped(q.answers[2]) + " " + Escaped(q.answers[3]));
  }
  return t + TextLine("fin");
}

// Works in two passes: the first numbers the lines and checks the header and the closing "fin",
// the second reads the fields in the order JourneyText writes them. That order matters, as the
// failure limit and the country list bound what the participants may hold. A failure leaves
// through Fatal, so no half-read journey is returned.
SavedJourney ParseJourney(const std::string& label, std::string_view bytes) {
  if (bytes.empty()) platform::Fatal("Input past end of file: " + label);
  // The lines with their numbers; a file cut inside a line has no "fin".
  std::vector<std::pair<int, std::string_view>> lines;
  int number = 0;
  bool ended = false;
  while (!bytes.empty()) {
    const std::string_view text = NextLine(bytes);
    ++number;
    if (ended) {
      Line(label, number, text).Bad("follows the end");
    }
    if (number == 1) {
      // Without the min, a first line shorter than the header would make substr throw out_of_range
      // instead of giving the message below.
      const std::string_view v = text.substr(std::min(text.size(), kHeader.size()));
      if (text.substr(0, kHeader.size()) != kHeader || v.empty() || v.find_first_not_of("0123456789") != v.npos)
        platform::Fatal("Illegal function call: " + label + " is not a saved journey");
      // Compared as text, so a number with leading zeros counts as another version.
      if (v != Number(kJourneyVersion))
        platform::Fatal("Illegal function call: " + label + " is a saved journey of version " + std::string(v));
      continue;
    }
    if (text == "fin") {
      ended = true;
      continue;
    }
    lines.push_back({number, text});
  }
  if (!ended) platform::Fatal("Input past end of file: " + label);

  SavedJourney j;
  size_t at = 0;
  {
    Line l = Expect(label, lines, at, "configuracion");
    Config& c = j.config;
    for (int f = 1; f <= slot::kLastFlag; ++f) c.flags[f] = static_cast<int16_t>(l.Int("switch", 0, 1));
    c.jokersAtStart = static_cast<int16_t>(l.Int("jokers", 0, INT16_MAX));
    c.moneyAtStart = l.Int("money", 0, 99999);
    c.failureLimit = static_cast<int16_t>(l.Int("failure limit", 1, INT16_MAX));
    c.origin = static_cast<int16_t>(l.Int("origin", INT16_MIN, INT16_MAX));
    c.portChoice = static_cast<int16_t>(l.Int("port", INT16_MIN, INT16_MAX));
    c.interruptChoice = static_cast<int16_t>(l.Int("interrupt", INT16_MIN, INT16_MAX));
    c.dmaChoice = static_cast<int16_t>(l.Int("DMA", INT16_MIN, INT16_MAX));
    c.musicFlag = static_cast<int16_t>(l.Int("music", INT16_MIN, INT16_MAX));
    c.effectsFlag = static_cast<int16_t>(l.Int("effects", INT16_MIN, INT16_MAX));
    l.End();
  }
  // These lines may be missing or many, so the keyword is looked at before the line is taken;
  // Expect would fail on the first line of another kind.
  while (at < lines.size() && Line(label, lines[at].first, lines[at].second).Keyword() == "ajuste") {
    Line l(label, lines[at].first, lines[at].second);
    ++at;
    const std::string_view key = l.Next("setting");
    const SettingRow* row = nullptr;
    // Unknown keys and the window settings leave row null and share one message.
    for (const SettingRow& r : SettingRows())
      if (r.key == key && ShapesJourney(r.id)) row = &r;
    if (!row) l.Bad("is not a setting of a journey");
    for (const auto& [k, v] : j.settings)
      if (k == key) l.Bad("names a setting twice");
    // For a text setting hi is the greatest length, for the others lo and hi are the range. A
    // number is written out afresh, so "007" is kept as "7".
    j.settings.push_back({std::string(key), row->kind == SettingKind::kText
                                                ? l.Text("value", static_cast<size_t>(std::max(0, row->hi)))
                                                : Number(l.Int("value", row->lo, row->hi))});
    l.End();
  }
  {
    Line l = Expect(label, lines, at, "paises");
    j.countryList = l.List("country", kCountries, 1, kCountries);
    if (j.countryList.empty()) l.Bad("has no country");
    // A set drops repeats, so a smaller size than the list's means that some country is named
    // twice.
    if (std::set<int>(j.countryList.begin(), j.countryList.end()).size() != j.countryList.size())
      l.Bad("names a country twice");
    l.End();
  }
  const int n = static_cast<int>(j.countryList.size());
  {
    Line l = Expect(label, lines, at, "azar");
    // The state may hold blanks of its own, so it is taken from the raw line after the five
    // characters of "azar " and not word by word. Expect has already moved on, hence at - 1.
    const std::string_view whole = lines[at - 1].second;
    j.random = std::string(whole.substr(std::min<size_t>(whole.size(), 5)));
    // A state is tested by setting it, which changes the running generator. Its own state is kept
    // and put back, so that reading a file does not alter the numbers drawn next; using j.random
    // is left to the caller.
    const std::string before = platform::RandomState();
    if (!platform::SetRandomState(j.random)) l.Bad("is not the random generator's state");
    platform::SetRandomState(before);
  }
  // Kept until the end of the function: whether the turn fits the participants can be told only
  // once they are read, and the message should still name this line.
  Line turn = Expect(label, lines, at, "turno");
  j.turn = turn.Int("participant", 0, 4);
  const std::string_view phase = turn.Next("phase");
  bool known = false;
  for (int i = 0; i < 3; ++i)
    if (phase == kPhases[i]) {
      j.phase = static_cast<TurnPhase>(i);
      known = true;
    }
  if (!known) turn.Bad("is not a turn");
  if (j.phase == TurnPhase::kPlaying) {
    j.questions = turn.Int("questions", 0, INT16_MAX);
    j.answered = turn.Flag("answered");
    j.shown = turn.Flag("shown");
    j.exhausted = turn.Flag("exhausted");
  }
  if (j.phase == TurnPhase::kEnding) {
    j.leaving = turn.Flag("leaving");
    j.journeyEnded = turn.Flag("ended");
    j.recordsMark = turn.Text("records", 32);
  }
  turn.End();

  while (at < lines.size()) {
    if (j.participants.size() == 4) Line(label, lines[at].first, lines[at].second).Bad("is a fifth participant");
    SavedParticipant p;
    Line head = Expect(label, lines, at, "participante");
    ReadParticipant(head, p, n, j.config.failureLimit);
    // Compared with the participants read so far, so the later of two with the same character is
    // the one reported.
    for (const SavedParticipant& o : j.participants)
      if (o.character == p.character) head.Bad("takes a character already taken");
    {
      Line l = Expect(label, lines, at, "visitados");
      p.visited = l.List("country", n, 1, n);
      l.End();
    }
    {
      Line l = Expect(label, lines, at, "ruta");
      // The route counts the start as well, hence one entry more than the countries travelled: 3
      // travelled means 4 entries, the last being the current country. An empty route fails the
      // size test first, so back() is not reached on an empty vector.
      p.route = l.List("country", kCountries + 1, 1, n);
      if (static_cast<int>(p.route.size()) != p.countriesTravelled + 1 || p.route.back() != p.currentCountry)
        l.Bad("is not the route to the participant's country");
      l.End();
    }
    {
      Line l = Expect(label, lines, at, "hechas");
      p.categoriesDone = l.List("category", CategoryCount(), 1, CategoryCount());
      l.End();
    }
    {
      Line l = Expect(label, lines, at, "abierta");
      p.openCountry = l.Int("country", 0, kCountries);
      p.openCategory = l.Int("category", 0, CategoryCount());
      p.openRight = l.Int("right answer", 0, 3);
      for (int a = 1; a <= 3; ++a) p.openAnswers[a] = l.Text("answer", 255);
      // Country, category and right answer are all 0 or all set: "0 0 0" is no open question,
      // while "0 5 2" is refused.
      if ((p.openCategory == 0) != (p.openCountry == 0) || (p.openCategory == 0) != (p.openRight == 0))
        l.Bad("is not a question");
      l.End();
    }
    while (at < lines.size() && Line(label, lines[at].first, lines[at].second).Keyword() == "pregunta") {
      if (static_cast<int>(p.log.size()) == kMostLogEntries) Line(label, lines[at].first, lines[at].second).Bad("is one question too many");
      Line l = Expect(label, lines, at, "pregunta");
      SavedQuestion q;
      q.country = l.Int("country", 1, kCountries);
      q.category = l.Int("category", 1, CategoryCount());
      q.right = l.Int("right answer", 1, 3);
      q.chosen = l.Int("answer", 0, 3);
      q.outcome = l.Int("outcome", 0, 2);
      for (int a = 1; a <= 3; ++a) q.answers[a] = l.Text("answer", 255);
      // The outcome follows from the other two fields and must agree with them: with right answer
      // 2, choosing 2 gives 0, choosing 3 gives 1, and 0 for no answer gives 2.
      const int outcome = q.chosen == 0 ? 2 : q.chosen == q.right ? 0
                                                                  : 1;
      if (q.outcome != outcome) l.Bad("is not judged as answered");
      l.End();
      p.log.push_back(q);
    }
    j.participants.push_back(p);
  }
  // A file may reach "fin" with no participant at all; it is treated as cut short.
  if (j.participants.empty()) platform::Fatal("Input past end of file: " + label);
  // Turn 0 goes only with the phase kDone, and with two participants turn 3 is refused.
  if (j.turn > static_cast<int>(j.participants.size()) || (j.turn == 0 && j.phase != TurnPhase::kDone))
    turn.Bad("names no participant's turn");
  return j;
}

// Gives 16 hexadecimal digits that depend on the file's bytes alone, or "-" when it cannot be
// read, which no digits can equal.
std::string FileMark(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, kSmallFileLimit);
  } catch (const platform::FatalError&) {
    return "-";
  }
  // FNV-1a: enough to tell a changed table from the same one.
  uint64_t h = 14695981039346656037ull;
  // The cast keeps bytes above 7F from spreading their sign over the upper bits of h. The product
  // wraps at 64 bits, which unsigned arithmetic defines.
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  static const char* hex = "0123456789abcdef";
  std::string out;
  // From the top four bits down to the lowest, leading zeros included, so the length is the same
  // for each hash.
  for (int i = 60; i >= 0; i -= 4) out += hex[(h >> i) & 15];
  return out;
}

// Changes out only when it returns kLoaded, as the assignment comes after the whole text has
// passed. Reading goes ahead even when the lock is not taken; only moving a damaged file needs it.
JourneyFound LoadJourney(SavedJourney& out) {
  if (!platform::HasUserDir()) return JourneyFound::kNone;
  const std::string path = platform::UserFile(std::string(kJourneyFile));
  const std::string label(kJourneyFile);
  if (Absent(path)) return JourneyFound::kNone;  // before the lock, which would leave its file
  platform::UserDirLock lock;
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, 4 << 20);
  } catch (const platform::FatalError& e) {
    // The file stays where it is: failing to read it says nothing about whether its contents are
    // whole.
    std::cerr << e.message << " (the saved journey is not offered)\n";
    return JourneyFound::kUnreadable;
  }
  try {
    out = ParseJourney(label, bytes);
    return JourneyFound::kLoaded;
  } catch (const platform::FatalError& e) {
    const std::string aside = platform::UserFile(std::string(kJourneySetAside));
    // Starts as an error so that, without the lock, the note does not claim the file was moved;
    // rename clears it on success. A file set aside earlier is replaced. kSetAside is returned
    // whether or not the move worked.
    std::error_code ec = std::make_error_code(std::errc::no_lock_available);
    if (lock.Taken()) std::filesystem::rename(path, aside, ec);  // moved only under the lock
    std::cerr << e.message << (ec ? " (" : " (set aside as " + std::string(kJourneySetAside) + "; ")
              << "the saved journey is not offered)\n";
    return JourneyFound::kSetAside;
  }
}

// Looks only for a readable file, without the lock and without parsing it, so LoadJourney may
// still turn down what this reports as saved.
bool JourneySaved() {
  if (!platform::HasUserDir()) return false;
  const std::string path = platform::UserFile(std::string(kJourneyFile));
  return FileExists(path) && ::access(path.c_str(), R_OK) == 0;
}

// False means the journey was not stored. After the first failed write later ones are silent, even
// if a save succeeded in between, so callers must go by the result and not by the note.
bool SaveJourney(const SavedJourney& j) {
  static bool told = false;  // once a session: every turn would say it again
  const std::string label(kJourneyFile);
  if (!platform::HasUserDir()) return false;
  platform::UserDirLock lock;
  if (!lock.Taken()) return false;  // the lock has said why
  std::string why;
  if (platform::WriteFileAtomic(platform::UserFile(label), JourneyText(j), &why)) return true;
  if (!told) std::cerr << "Path/File access error: " << label << " " << why << " (the journey is not saved)\n";
  told = true;
  return false;
}

void DeleteJourney() {
  if (!platform::HasUserDir()) return;
  const std::string path = platform::UserFile(std::string(kJourneyFile));
  // Checked before the lock for the same reason as in LoadJourney: taking it would leave its file
  // behind for nothing.
  if (Absent(path)) return;
  platform::UserDirLock lock;
  // Without the lock the journey stays in place, and the caller is not told, as nothing is
  // returned.
  if (!lock.Taken()) return;
  // Only a file of ours: a folder in its place is left alone.
  if (FileExists(path)) std::filesystem::remove(path);
}

}  // namespace data
