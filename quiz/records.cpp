/*
 * Keeps the table of the ten best scores and shows it in a window. SaveRecord loads the table,
 * lets InsertRecord place the score, writes the table back if the score got a place and passes
 * that place to ShowRecords as the line to highlight. ShowRecords loads the table afresh, so
 * saving has to come first.
 */
#include "quiz/records.h"

#include "platform/kit.h"
#include "toolkit/colours.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace quiz {

namespace colour = toolkit::colour;

// The ten lines of the table each have their palette entry, 37 to 46.
constexpr int kFirstLineColour = 37;

namespace {

std::string WithoutLeadingBlanks(const std::string& s) {
  size_t i = s.find_first_not_of(' ');
  // A name of blanks alone becomes empty; substr(npos) would throw.
  return i == std::string::npos ? std::string() : s.substr(i);
}

// Columns first..first+count-1 (1-based) of a line, as far as it has them.
std::string Columns(const std::string& line, size_t first, size_t count) {
  // The test keeps substr from throwing on a short line; first must be at least 1.
  return first - 1 < line.size() ? line.substr(first - 1, count) : std::string();
}

}  // namespace

int InsertRecord(data::RecordsTable& table, const std::string& name, int32_t points) {
  int at = 0;
  // Strictly less puts a tie below the older score: 300 put into 500, 300, 100 takes place 3.
  for (int i = 1; i <= data::kRecords && at == 0; ++i)
    if (table.scores[i] < points) at = i;
  if (at == 0) return 0;
  // From the bottom up, so that each line is copied before it is overwritten; the last one drops
  // out.
  for (int i = data::kRecords; i > at; --i) {
    table.scores[i] = table.scores[i - 1];
    table.names[i] = table.names[i - 1];
    table.lines[i] = table.lines[i - 1];
  }
  table.scores[at] = points;
  table.names[at] = WithoutLeadingBlanks(name);
  table.lines[at] = data::RecordLine(points, table.names[at]);
  return at;
}

std::array<std::string, data::kRecords + 1> RecordDisplayLines(const data::RecordsTable& table) {
  std::array<std::string, data::kRecords + 1> out;
  for (int n = 1; n <= data::kRecords; ++n) {
    // A missing line reads as score 0 and no name, and shows that way.
    const std::string& line = table.lines[n].empty() ? data::RecordLine(0, "") : table.lines[n];
    std::string position = n < 10 ? " " + std::to_string(n) : std::to_string(n);
    out[n] = position + "- " + Columns(line, 1, 5) + " " + Columns(line, 6, 8);
  }
  return out;
}

void SaveRecord(const std::string& name, int32_t points, platform::Image& background,
                platform::Image& windowBlock) {
  data::RecordsTable table = data::LoadRecords();
  const int at = InsertRecord(table, name, points);
  if (at != 0) data::SaveRecords(table);
  // Place 0 matches no line, so nothing is highlighted then.
  ShowRecords(background, windowBlock, at);
}

void ShowRecords(platform::Image& background, platform::Image& windowBlock, int highlight) {
  const auto lines = RecordDisplayLines(data::LoadRecords());
  toolkit::SetScreenPhase(0);
  for (;;) {
    if (toolkit::WindowFrame(102, 30, 218, 170, "POSICIONES", background, windowBlock) == 1)
      break;
    if (!toolkit::ScreenDrawn()) {
      const int x1 = toolkit::WindowRect().x1, y1 = toolkit::WindowRect().y1;
      toolkit::MouseHide();
      for (int n = 1; n <= data::kRecords; ++n) {
        const int y = y1 + 12 * n + 5;
        if (n == highlight) {
          // The bar is 12 rows high, y - 1 to y + 10, the same as the line spacing, so it leaves
          // the neighbouring lines alone.
          platform::DrawFilledBox(colour::kBlack, x1 + 2, y - 1, x1 + 113, y + 10);
          platform::DrawText(colour::kWhite, colour::kBlack, lines[n], x1 + 4, y);
        } else {
          platform::DrawText(kFirstLineColour + n - 1, colour::kGrey, lines[n], x1 + 4, y);
        }
      }
      toolkit::MouseShow();
      toolkit::SetScreenPhase(1);
    }
  }
}

}  // namespace quiz
