/*
 * Wraps a text into lines and shows them in the toolkit's message window, using the background and
 * window blocks of the shared options state.
 */
#include "options/message_window.h"

#include "options/state.h"
#include "platform/texts.h"
#include "toolkit/frames.h"
#include "toolkit/message_window.h"

namespace options {

void ShowMessage(const std::string& title, const std::string& text) {
  toolkit::Message m{{60, 72, 260, 128}, title, {}, {}};
  const std::vector<std::string> lines = platform::WrapText(text, kMessageColumns);
  // Lines stand 12 pixels apart from offset 2, so three of them fall at 2, 14 and 26.
  for (size_t i = 0; i < lines.size(); ++i) m.lines.push_back({2 + 12 * static_cast<int>(i), lines[i]});
  State& s = state();
  toolkit::MessageWindow(m, s.background, s.windowBlock);
}

void ShowWriteFailure(const std::string& file) {
  ShowMessage(platform::Text(platform::TextId::kSaveFailedTitle), platform::Text(platform::TextId::kSaveFailed, {file}));
}

}  // namespace options
