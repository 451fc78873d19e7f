#include "game/records.h"

#include <algorithm>

#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/texts.h"
#include "toolkit/colours.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace game {

namespace colour = toolkit::colour;

// The ten lines of the table each have their palette entry, 37 to 46.
constexpr int kFirstLineColour = 37;

namespace {

std::string WithoutLeadingBlanks(const std::string& s) {
  size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

// Columns first..first+count-1 (1-based) of a line, as far as it has them.
std::string Columns(const std::string& line, size_t first, size_t count) {
  return first - 1 < line.size() ? line.substr(first - 1, count) : std::string();
}

}  // namespace

int InsertRecord(data::RecordsTable& table, const std::string& name, int32_t points) {
  int at = 0;
  for (int i = 1; i <= data::kRecords && at == 0; ++i)
    if (table.scores[i] < points) at = i;
  if (at == 0) return 0;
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
  // Read again and written under the user directory's lock, so a score
  // another copy of the game saved meanwhile stays in the table.
  int at = 0;
  const bool saved = data::UpdateRecords([&](data::RecordsTable& table) {
    at = InsertRecord(table, name, points);
    return at != 0;
  });
  ShowRecords(background, windowBlock, at,
              saved ? "" : platform::Text(platform::TextId::kRecordsNotSaved));
}

void ShowOfferedRecord(const std::string& name, int32_t points, platform::Image& background,
                       platform::Image& windowBlock) {
  const data::RecordsTable table = data::LoadRecords();
  int at = 0;
  for (int i = 1; i <= data::kRecords; ++i)
    if (table.scores[i] == points && table.names[i] == WithoutLeadingBlanks(name)) at = i;
  ShowRecords(background, windowBlock, at);
}

void ShowRecords(platform::Image& background, platform::Image& windowBlock, int highlight,
                 const std::string& shown_note) {
  const data::RecordsTable table = data::LoadRecords();
  const auto lines = RecordDisplayLines(table);
  // Damaged lines show as empty ones, and the window says so.
  const std::string note =
      !shown_note.empty() || !table.damaged ? shown_note
                                            : platform::Text(platform::TextId::kRecordsDamaged);
  // A note takes a line under the table, and the window grows to hold it.
  constexpr int kTableWidth = 116;
  const int charWidth = data::state().font[0] > 0 ? data::state().font[0] : 8;
  const int width = std::max(kTableWidth, static_cast<int>(note.size()) * charWidth + 8);
  const int left = 160 - width / 2, indent = (width - kTableWidth) / 2;
  const int bottom = note.empty() ? 170 : 182;
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  for (;;) {
    if (toolkit::WindowFrame(left, 30, left + width, bottom, platform::Text(platform::TextId::kRecordsTitle), background, windowBlock) == 1)
      break;
    if (!toolkit::ScreenDrawn()) {
      const int x1 = toolkit::WindowRect().x1, y1 = toolkit::WindowRect().y1;
      toolkit::MouseHide();
      for (int n = 1; n <= data::kRecords; ++n) {
        const int y = y1 + 12 * n + 5, x = x1 + indent;
        if (n == highlight) {
          platform::DrawFilledBox(colour::kBlack, x + 2, y - 1, x + 113, y + 10);
          platform::DrawText(colour::kWhite, colour::kBlack, lines[n], x + 4, y);
        } else {
          platform::DrawText(kFirstLineColour + n - 1, colour::kGrey, lines[n], x + 4, y);
        }
      }
      if (!note.empty()) platform::DrawText(colour::kRed, colour::kGrey, note, x1 + 4, y1 + 12 * 11 + 5);
      toolkit::MouseShow();
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
    }
  }
}

}  // namespace game
