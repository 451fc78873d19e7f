/*
 * Turns one participant's question log into a readable text and a CSV table and writes both to the
 * user directory. SaveReport runs the sequence: it takes the local time, has MakeReport build both
 * contents in memory, writes them under the directory lock and ends with one message window.
 * Names, answers and captions are held in code page 850, so small helpers convert them to UTF-8 on
 * their way into the report, and SaveReport converts the file names back for the window.
 */
#include "game/report_file.h"

#include <cstdio>
#include <vector>

#include "data/categories.h"
#include "data/country_sets.h"
#include "data/state.h"
#include "platform/files/atomic_file.h"
#include "platform/files/cp850.h"
#include "platform/files/user_lock.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "quiz/class_code.h"
#include "toolkit/frames.h"
#include "toolkit/message_window.h"

namespace game {
namespace {

using platform::Cp850ToUtf8;
using platform::Text;
using platform::TextId;

// The catalogue's texts are code page 850; the files are UTF-8.
std::string Utf8(TextId id) { return Cp850ToUtf8(Text(id)); }
// The values are UTF-8 already.
std::string Utf8(TextId id, std::initializer_list<std::string_view> values) {
  // The template is converted before the values go in; converting the filled text would garble
  // their accented letters.
  return platform::FillText(Cp850ToUtf8(Text(id)), values);
}

std::string CategoryName(int category) {
  const data::Category* k = data::FindCategory(category);
  return k == nullptr ? std::string() : Cp850ToUtf8(toolkit::ReadCaption(Text(k->label)).text);
}

std::string CountryName(int country) {
  const auto& names = data::state().countryNames;
  return country >= 1 && country <= kCountries ? Cp850ToUtf8(toolkit::Trim(names[static_cast<size_t>(country)])) : "";
}

std::string Answer(const std::string& cp850) { return Cp850ToUtf8(toolkit::Trim(cp850)); }

// A number of at least two digits.
std::string Two(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

// The name as a file name's part: letters and digits kept (accented ones
// too), anything else an underscore.
std::string FileNamePart(const std::string& utf8) {
  std::string out;
  for (unsigned char c : utf8) {
    // Every byte of a multi-byte UTF-8 character is 0x80 or more, so such characters pass whole.
    // The loop variable must stay unsigned for this test to hold. "ANA B." becomes "ANA_B_".
    const bool keep = c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    out += keep ? static_cast<char>(c) : '_';
  }
  return out.empty() ? "_" : out;
}

// The countries in play, as the options name them: the country set, or
// without one the continents chosen.
std::string SetName() {
  const std::string set = data::CountrySetName();
  if (!set.empty()) return Cp850ToUtf8(set);
  std::string out;
  for (const data::Continent& k : data::kContinentTable)
    if (data::state().config.flags[static_cast<size_t>(k.configSlot)] == 1)
      out += (out.empty() ? "" : ", ") + Cp850ToUtf8(toolkit::ReadCaption(Text(k.label)).text);
  return out;
}

std::string YoursText(const quiz::AskedQuestion& q) {
  return q.outcome == quiz::Outcome::kJoker ? Utf8(TextId::kReviewJoker) : Answer(q.ChosenAnswer());
}

void Say(TextId title, const std::vector<std::string>& cp850Lines) {
  // As tall as its lines (a deep folder takes several), centred.
  const int height = 26 + 10 * static_cast<int>(cp850Lines.size());
  // The box is centred on y 100: three lines give height 56, from 72 to 128, with the text at
  // offsets 2, 12 and 22.
  toolkit::Message m{{10, 100 - height / 2, 310, 100 - height / 2 + height}, Text(title), {}, {}};
  int offset = 2;
  for (const std::string& line : cp850Lines) {
    m.lines.push_back({offset, line});
    offset += 10;
  }
  State& g = state();
  toolkit::MessageWindow(m, g.noticeBackground, g.noticeWindow);
}

// At 6 pixels a character, 47 columns take 282 of the 300 pixels between the window's sides.
constexpr int kMessageColumns = 47;

// A text broken at blanks for the window, and a word longer than a line
// (a folder's path) broken where it must.
std::vector<std::string> Lines(const std::string& cp850) {
  // The at == 0 test keeps an empty line as one empty entry. A piece of 100 characters becomes 47,
  // 47 and 6; code page 850 has one byte a character, so no cut splits one.
  std::vector<std::string> out;
  for (const std::string& line : platform::WrapText(cp850, kMessageColumns))
    for (size_t at = 0; at < line.size() || at == 0; at += kMessageColumns)
      out.push_back(line.substr(at, kMessageColumns));
  return out;
}

}  // namespace

std::string CsvField(std::string_view utf8) {
  std::string field(utf8);
  // The apostrophe goes in before the quoting below so that it ends up inside the quotes: =1,2
  // becomes "'=1,2".
  if (!field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos) field.insert(0, "'");
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

Report MakeReport(const Participant& who, const std::tm& when) {
  Report r;
  const std::string name = Cp850ToUtf8(toolkit::Trim(who.name));
  // tm_year counts from 1900 and tm_mon from 0: 125, 2 and 7 give 07/03/2025 in the report and
  // 20250307 in the file name, where putting the year first makes one participant's files sort by
  // date.
  const std::string year = std::to_string(when.tm_year + 1900), month = Two(when.tm_mon + 1), day = Two(when.tm_mday);
  const std::string hour = Two(when.tm_hour), minute = Two(when.tm_min), second = Two(when.tm_sec);
  const std::string date = day + "/" + month + "/" + year, time = hour + ":" + minute + ":" + second;
  r.base = Utf8(TextId::kReportFileName, {FileNamePart(name), year + month + day + "-" + hour + minute + second});
  const quiz::JourneyLog& log = who.log;

  std::string& t = r.text;
  t += Utf8(TextId::kReportTitle, {name}) + "\n";
  t += Utf8(TextId::kReportDate, {date, time}) + "\n";
  const std::string set = SetName();
  const int code = quiz::ClassCode();
  // Zero means no class: the text says so in a line of its own, the CSV column stays empty.
  const std::string codeText = code == 0 ? std::string() : std::to_string(code);
  t += Utf8(TextId::kReportSet, {set}) + "\n";
  t += (code == 0 ? Utf8(TextId::kReportNoClass) : Utf8(TextId::kReportClass, {codeText})) + "\n\n";
  t += Utf8(TextId::kReportByCategory) + "\n";
  for (int k = 1; k <= data::CategoryCount(); ++k) {
    const quiz::CategoryTally tally = quiz::TallyCategory(log, k);
    if (tally.asked == 0) continue;
    t += "  " + Utf8(TextId::kReportCategoryLine, {CategoryName(k), std::to_string(tally.right), std::to_string(tally.asked)}) + "\n";
  }
  // The total is out of the whole log, so joker questions count as asked.
  t += Utf8(TextId::kReportTotal, {std::to_string(quiz::RightCount(log)), std::to_string(log.size())}) + "\n\n";
  t += Utf8(TextId::kReportMissed) + "\n";
  bool missed = false;
  for (const quiz::AskedQuestion& q : log) {
    // Jokers are listed here along with wrong answers; only right ones are passed over.
    if (q.outcome == quiz::Outcome::kRight) continue;
    missed = true;
    t += "  " + CountryName(q.country) + " - " + CategoryName(q.category) + "\n";
    t += "    " + Utf8(TextId::kReportYours, {YoursText(q)}) + "\n";
    t += "    " + Utf8(TextId::kReportRightAnswer, {Answer(q.RightAnswer())}) + "\n";
  }
  if (!missed) t += "  " + Utf8(TextId::kReportNoneMissed) + "\n";

  r.csv = Utf8(TextId::kReportCsvHeader) + "\r\n";
  for (size_t i = 0; i < log.size(); ++i) {
    const quiz::AskedQuestion& q = log[i];
    const TextId result = q.outcome == quiz::Outcome::kRight   ? TextId::kReportResultRight
                          : q.outcome == quiz::Outcome::kJoker ? TextId::kReportResultJoker
                                                               : TextId::kReportResultWrong;
    // The order must match the header text in the catalogue; a field added or moved here needs the
    // same change there.
    const std::vector<std::string> fields = {name,
                                             date,
                                             time,
                                             std::to_string(i + 1),
                                             CountryName(q.country),
                                             CategoryName(q.category),
                                             YoursText(q),
                                             Answer(q.RightAnswer()),
                                             Utf8(result),
                                             set,
                                             codeText};
    for (size_t f = 0; f < fields.size(); ++f) r.csv += (f > 0 ? "," : "") + CsvField(fields[f]);
    r.csv += "\r\n";
  }
  return r;
}

// p indexes the participants directly; ShowReview passes a number already clamped to
// 1..kMaxParticipants.
void SaveReport(int p) {
  if (!platform::HasUserDir()) {
    Say(TextId::kReportFailedTitle, Lines(Text(TextId::kReportNoFolder)));
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const Report r = MakeReport(state().participants[p], local);
  const std::string textName = r.base + ".txt", csvName = r.base + ".csv";
  const std::string textPath = platform::UserFile(textName), csvPath = platform::UserFile(csvName);
  std::string why;
  bool written = false;
  {
    // The braces release the lock before a message window opens, so it is not held while the
    // player reads.
    const platform::UserDirLock lock;
    // Stops at the first failure: the CSV is tried only after the text is written, and both must
    // succeed for the report to count as saved. why stays empty when the lock was not taken.
    written = lock.Taken() && platform::WriteFileAtomic(textPath, r.text, &why) &&
              platform::WriteFileAtomic(csvPath, r.csv, &why);
  }
  if (!written) {
    std::fprintf(stderr, "The report could not be written: %s %s\n", textPath.c_str(), why.c_str());
    Say(TextId::kReportFailedTitle, Lines(Text(TextId::kReportFailed)));
    return;
  }
  std::fprintf(stderr, "Report written: %s %s\n", textPath.c_str(), csvPath.c_str());
  const bool downloaded = platform::OfferDownload(textPath, textName) && platform::OfferDownload(csvPath, csvName);
  // Both lengths are in UTF-8 bytes, so the name is cut off the path before the conversion, which
  // can shorten accented text.
  const std::string folder = platform::Utf8ToCp850(textPath.substr(0, textPath.size() - textName.size()));
  const std::string textShown = platform::Utf8ToCp850(textName), csvShown = platform::Utf8ToCp850(csvName);
  const std::string said = downloaded ? Text(TextId::kReportDownloaded, {textShown, csvShown})
                                      : Text(TextId::kReportSaved, {folder, textShown, csvShown});
  Say(TextId::kReportSavedTitle, Lines(said));
}

}  // namespace game
