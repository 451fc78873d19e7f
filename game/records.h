// The table of the ten best scores (RECORDS.DAT in the user directory) and
// the window "POSICIONES" that shows it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/records_file.h"
#include "platform/kit/kit.h"

namespace game {

// Puts the points and the name (leading blanks removed) into the table
// above the first score strictly smaller than the points, pushing the
// tenth entry out; equal scores stay above. Returns the position 1..10, or
// 0 when the points do not enter (the table is then unchanged).
int InsertRecord(data::RecordsTable& table, const std::string& name, int32_t points);

// The ten lines of the window, 1..10: " 1- 250   ANA" for the file line
// "250  ANA" (columns 1 to 5 of the line, a blank, columns 6 to 13). A line
// missing from the file shows as score 0 with no name.
std::array<std::string, data::kRecords + 1> RecordDisplayLines(const data::RecordsTable& table);

// Offers a participant's final points to the table; the file is rewritten
// only when they enter it. Then shows the table, the new entry highlighted,
// with a note when the score could not be saved.
void SaveRecord(const std::string& name, int32_t points, platform::Image& background,
                platform::Image& windowBlock);

// The window as SaveRecord left it for points already offered: the entry
// they made highlighted (the lowest line of that name and score).
void ShowOfferedRecord(const std::string& name, int32_t points, platform::Image& background,
                       platform::Image& windowBlock);

// The window "POSICIONES" over the current screen until it is closed; what
// it covered is back when it returns. Reads the file afresh, never writes it.
// Line highlight (1..10) is drawn white on black: the entry just made. A
// note (code page 850) is shown on a line of its own under the table.
void ShowRecords(platform::Image& background, platform::Image& windowBlock, int highlight = 0,
                 const std::string& note = "");

}  // namespace game
