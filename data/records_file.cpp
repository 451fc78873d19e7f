#include "data/records_file.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "data/text_file.h"
#include "platform/files/cp850.h"
#include "platform/files/user_lock.h"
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

bool Absent(const std::string& path) {
  std::error_code ec;
  return !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool Readable(const std::string& path) { return FileExists(path) && ::access(path.c_str(), R_OK) == 0; }

// Blanks and line ends after the last line end the table too (an editor's
// trailing blank line is no entry).
bool OnlyBlanksLeft(const TextInput& in) {
  return in.bytes.find_first_not_of(" \t\r\n", in.pos) == std::string::npos;
}

// A line as the game writes it: a score of digits and blanks, then a name
// of letters (Ñ and the accented ones included), digits, blanks and plain
// punctuation. Anything else is not text a name could hold.
bool HoldsText(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<uint8_t>(line[i]);
    const bool ok = i < 5 ? c == ' ' || (c >= '0' && c <= '9') || (i == 0 && c == '-')
                          : (c >= 0x20 && c < 0x7F) || platform::NameCapital(c) != 0;
    if (!ok) return false;
  }
  return true;
}

}  // namespace

RecordsTable ReadRecords(const std::string& path) {
  if (Absent(path)) return RecordsTable{};
  try {
    TextInput in = OpenTextInput(path, kSmallFileLimit);
    return ParseRecords(in);
  } catch (const platform::FatalError& e) {
    std::cerr << e.message << " (the table is shown empty)\n";
    RecordsTable t;
    t.unread = e.message;
    return t;
  }
}

RecordsTable ParseRecords(TextInput& in) {
  RecordsTable t;
  for (int i = 1; i <= kRecords && !OnlyBlanksLeft(in); ++i) {
    t.lines[i] = InputText(in);
    if (!HoldsText(t.lines[i])) {
      t.lines[i] = RecordLine(0, "");
      t.damaged = true;
    }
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

// Without a user directory the shipped table is shown and nothing is saved.
RecordsTable LoadRecords() {
  return ReadRecords(platform::HasUserDir() ? platform::UserFile("RECORDS.DAT") : platform::DataFile("RECORDS.DAT"));
}

bool SaveRecords(const RecordsTable& table) {
  if (!platform::HasUserDir()) return false;  // said once at start-up
  const std::string path = platform::UserFile("RECORDS.DAT");
  // A file that is there but cannot be read may hold scores: it is never
  // replaced by a table that could not include them.
  if (!Absent(path) && !Readable(path)) {
    std::cerr << ReadFailure(path) << " (the new score is not saved)\n";
    return false;
  }
  try {
    WriteRecords(path, table);
  } catch (const platform::FatalError& e) {
    std::cerr << e.message << " (the new score is not saved)\n";
    return false;
  }
  return true;
}

bool UpdateRecords(const std::function<bool(RecordsTable&)>& change) {
  platform::UserDirLock lock;
  if (!lock.Taken()) return false;
  RecordsTable table = LoadRecords();
  if (!change(table)) return true;
  // A file that is there but could not be read whole may hold scores: it
  // is never replaced by a table that could not include them.
  if (!table.unread.empty()) {
    std::cerr << table.unread << " (the new score is not saved)\n";
    return false;
  }
  return SaveRecords(table);
}

bool ClearRecords() {
  if (!platform::HasUserDir()) return false;
  platform::UserDirLock lock;
  if (!lock.Taken()) return false;
  try {
    WriteRecords(platform::UserFile("RECORDS.DAT"), RecordsTable{});
  } catch (const platform::FatalError& e) {
    std::cerr << e.message << " (the scores are not cleared)\n";
    return false;
  }
  return true;
}

}  // namespace data
