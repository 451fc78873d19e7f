// RECORDS.DAT: the ten best scores, one line each: the score left-aligned in
// five columns, then the name (at most 8 characters), CR LF.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace data {

constexpr int kRecords = 10;
constexpr int32_t kMaxScore = 99999;

struct RecordsTable {
  std::array<int32_t, kRecords + 1> scores{};   // 1..10, best first
  std::array<std::string, kRecords + 1> names;  // 1..10
  std::array<std::string, kRecords + 1> lines;  // the lines as read (1..10)
  // Why a file that is there could not be read ("Input past end of file:
  // RECORDS.DAT"); such a table is shown empty and never saved over it.
  std::string unread;
  // Some line held what no score and name are (control bytes, symbols):
  // it reads as score 0 and no name.
  bool damaged = false;
};

// Reads the ten lines; a missing or unreadable file or missing lines give
// score 0 and an empty name (and an empty line); blank lines at the end are
// no entries. Never creates the file.
RecordsTable ReadRecords(const std::string& path);
struct TextInput;
RecordsTable ParseRecords(TextInput& in);
// Rewrites the file with the ten entries in the standard form; scores are
// kept within 0..99999 so they fit their five columns.
void WriteRecords(const std::string& path, const RecordsTable& table);
// One line as written, without its CR LF: "250  ANA".
std::string RecordLine(int32_t score, const std::string& name);

// RECORDS.DAT of the user directory. The scores are never worth ending the
// program for: a file that cannot be read shows as an empty table, and a
// table that cannot be written, or would replace a file that could not be
// read, is not saved (SaveRecords is false); both say so on standard error.
RecordsTable LoadRecords();
bool SaveRecords(const RecordsTable& table);
// A change of the table as one step under the user directory's lock: the
// file is read again, change applied, and when it returns true the table is
// saved, so a score another copy of the game saved meanwhile stays. False
// when a changed table could not be saved.
bool UpdateRecords(const std::function<bool(RecordsTable&)>& change);
// Empties the table (ten lines of score 0 and no name) under the user
// directory's lock. Asked for in so many words, it replaces even a file
// that could not be read. False when it could not be written.
bool ClearRecords();

}  // namespace data
