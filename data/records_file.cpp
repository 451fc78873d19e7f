#include "data/records_file.h"

#include <algorithm>

#include "data/text_file.h"
#include "platform/platform.h"

namespace data {
namespace {

// The numeric value of a text as far as it reads as a number (blank or
// empty gives 0).
int32_t LeadingNumber(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  int64_t v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = std::min<int64_t>(v * 10 + (t[i] - '0'), INT32_MAX);
  return static_cast<int32_t>(negative ? -v : v);
}

std::string WithoutLeadingBlanks(std::string_view s) {
  size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

}  // namespace

RecordsTable ReadRecords(const std::string& path) {
  if (!FileExists(path)) return RecordsTable{};
  TextInput in = OpenTextInput(path);
  return ParseRecords(in);
}

RecordsTable ParseRecords(TextInput& in) {
  RecordsTable t;
  for (int i = 1; i <= kRecords && !EndOfFile(in); ++i) {
    t.lines[i] = InputText(in);
    std::string_view line = t.lines[i];
    t.scores[i] = LeadingNumber(line.substr(0, 5));
    t.names[i] = line.size() > 5 ? std::string(line.substr(5, 8)) : std::string();
  }
  return t;
}

std::string RecordLine(int32_t score, const std::string& name) {
  std::string line = std::to_string(std::clamp(score, 0, kMaxScore));
  line.resize(5, ' ');
  return line + WithoutLeadingBlanks(name).substr(0, 8);
}

void WriteRecords(const std::string& path, const RecordsTable& table) {
  std::string out;
  for (int i = 1; i <= kRecords; ++i) out += TextLine(RecordLine(table.scores[i], table.names[i]));
  WriteFileAtomic(path, out);
}

RecordsTable LoadRecords() { return ReadRecords(platform::UserFile("RECORDS.DAT")); }

void SaveRecords(const RecordsTable& table) { WriteRecords(platform::UserFile("RECORDS.DAT"), table); }

}  // namespace data
