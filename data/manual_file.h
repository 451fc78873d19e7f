// MANUAL.DOC: the user manual, at most 600 lines of at most 44 characters,
// code page 850, each line ended by CR LF (the last one may lack it).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace data {

constexpr int kManualLines = 600;
constexpr int kManualWidth = 44;

struct Manual {
  std::array<std::string, kManualLines + 1> lines;  // 1..600; empty after the last
  int count = 0;                                    // lines read
};

// "File not found: MANUAL.DOC" when missing, "Input past end of file:
// MANUAL.DOC" when empty. A longer manual is cut at 600 lines and a longer
// line at 44 characters, with a note on standard error.
Manual ReadManual(const std::string& path);
struct TextInput;
Manual ParseManual(TextInput& in);
// Writes the lines with CR LF; more than 600 lines or a line over 44
// characters fails with "Illegal function call: NAME line 12 longer than 44
// characters".
void WriteManual(const std::string& path, const std::vector<std::string>& lines);

// MANUAL.DOC of the data directory.
Manual LoadManual();
// The same, or when it cannot be read a manual of the one line note, with
// the reason on standard error ("File not found: MANUAL.DOC (the manual is
// not shown)"): the manual is optional.
Manual LoadManualOr(const std::string& note);

}  // namespace data
