// A journey's report for a teacher or a family: a plain text file and a
// CSV file (one row a question, a header row) with the participant's name,
// the date and time, the questions asked and right by category and each
// missed question with its right answer. Both are UTF-8; the CSV is safe to
// open in a spreadsheet (no field is read as a formula).
#pragma once
#include <ctime>
#include <string>
#include <string_view>

#include "game/state.h"

namespace game {

// One CSV field from UTF-8 text: a leading = + - @ tab or carriage return
// gets an apostrophe before it, so a spreadsheet shows it as text; a field
// holding a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(std::string_view utf8);

struct Report {
  std::string base;       // informe-NAME-YYYYMMDD-HHMMSS, without its extension
  std::string text, csv;  // UTF-8
};
Report MakeReport(const Participant& who, const std::tm& when);

// Writes participant p's report to the user directory (and offers it as a
// download where the back end does), then says where in a message window,
// or that it could not.
void SaveReport(int p);

}  // namespace game
