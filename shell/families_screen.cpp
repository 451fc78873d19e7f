/*
 * Runs the page as a loop of message windows, each finished before the next opens, so one pair of
 * image blocks serves them all. The first button of the page leads to a question, a yes there
 * empties the records and reports the result, and then the page comes back; any other way out of
 * the page ends the loop.
 */
#include "shell/families_screen.h"

#include <string>
#include <vector>

#include "data/records_file.h"
#include "data/state.h"
#include "platform/texts.h"
#include "toolkit/frames.h"
#include "toolkit/message_window.h"

namespace shell {

namespace {

using platform::Text;
using platform::TextId;

// The page's own window blocks: it opens over the menu's windows.
struct Blocks {
  platform::Image background, windowBlock;
};

void TellCleared(Blocks& b, bool cleared) {
  const std::string& text = Text(cleared ? TextId::kClearRecordsDone : TextId::kClearRecordsFailed);
  // Half the window's width: 6 pixels a character, halved, and 10 to spare on each side. A text of
  // 30 characters gives 100, so the window runs from 60 to 260; beyond 50 characters it would pass
  // the edges of the 320-pixel screen.
  const int half = 3 * static_cast<int>(text.size()) + 10;
  const toolkit::Message m{{160 - half, 80, 160 + half, 124}, Text(TextId::kFamiliesTitle), {{2, text}}, {}};
  toolkit::MessageWindow(m, b.background, b.windowBlock);
}

// A title without its hot-letter mark.
std::string Plain(const std::string& caption) {
  // The button's caption serves as the question's title too, where the mark would be shown as a
  // plain character.
  std::string t;
  for (char c : caption)
    if (c != '&') t += c;
  return t;
}

}  // namespace

void FamiliesScreen() {
  const std::string sound = data::state().sound.buttonSound;
  Blocks b;
  toolkit::Message page{{4, 4, 316, 196}, Text(TextId::kFamiliesTitle), {}, {}};
  const std::vector<std::string> lines = platform::WrapText(Text(TextId::kFamiliesPage), 49);
  for (size_t i = 0; i < lines.size(); ++i) page.lines.push_back({2 + 10 * static_cast<int>(i), lines[i]});
  page.buttons = {{14, 166, toolkit::CentreCaption(Text(TextId::kFamiliesClear), 21), sound},
                  {208, 166, toolkit::CentreCaption(Text(TextId::kFamiliesClose), 14), sound}};
  // Results count the buttons from 1 in the order listed: here 1 is the clearing button, and in
  // the question below 2 is "yes". Swapping buttons means changing these numbers.
  while (toolkit::MessageWindow(page, b.background, b.windowBlock) == 1) {
    const toolkit::Message ask{{60, 70, 260, 134}, Plain(Text(TextId::kFamiliesClear)), {{2, Text(TextId::kClearRecordsAsk)}}, {{46, 38, toolkit::CentreCaption(Text(TextId::kButtonNo), 4), sound}, {118, 38, toolkit::CentreCaption(Text(TextId::kButtonYes), 4), sound}}};
    if (toolkit::MessageWindow(ask, b.background, b.windowBlock) == 2) TellCleared(b, data::ClearRecords());
  }
}

}  // namespace shell
