// Message windows of the options screens: a small window with a few lines
// of text, open until the participant closes it (close box or Esc).
#pragma once
#include <string>

namespace options {

// The options screens' message window at (60, 72)-(260, 128): the text
// (code page 850) in up to three lines of kMessageColumns characters, until
// it is closed; what lay under it is put back.
constexpr int kMessageColumns = 31;
void ShowMessage(const std::string& title, const std::string& text);

// Tells that a file could not be written and that the old one is whole.
// The caller's screen state is kept, so its loop goes on as before.
void ShowWriteFailure(const std::string& file);

}  // namespace options
