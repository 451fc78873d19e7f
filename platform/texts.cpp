/*
 * Keeps the chosen language's texts, converted to code page 850, in the shared state, and fills
 * and wraps texts for the screen. ChooseLanguage converts a whole catalogue at once; Text then
 * only indexes the result, and loads the current language itself when nothing has been converted
 * yet. FillText and WrapText touch no state and work on whatever string they are given.
 */
#include "platform/texts.h"

#include <algorithm>

#include "platform/files/cp850.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform {

bool ChooseLanguage(std::string_view code) {
  for (const Catalogue& c : Catalogues()) {
    if (c.code != code) continue;
    State::Texts& t = state().texts;
    t.language = c.code;
    // Spanish data files are the data folder's own; another language's
    // stand in a folder named by its code, where it has them.
    SetLanguageDir(c.code == kDefaultLanguage ? "" : std::string(c.code));
    // Rebuilt in catalogue order, because Text uses the TextId's number as the index. References
    // that Text returned earlier are no longer valid after this.
    t.shown.clear();
    for (std::string_view text : c.texts) t.shown.push_back(Utf8ToCp850(text));
    return true;
  }
  return false;
}

std::string_view Language() { return state().texts.language; }

const std::string& Text(TextId id) {
  State::Texts& t = state().texts;
  if (t.shown.empty()) ChooseLanguage(t.language);
  return t.shown[static_cast<size_t>(id)];
}

std::string Text(TextId id, std::initializer_list<std::string_view> values) { return FillText(Text(id), values); }

std::string FillText(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // "{}" is the next value, "{2}" the second, for a language that puts
    // them in another order.
    size_t n = next, end = i + 1;
    // For "{2}" n becomes 1 and end moves on to the closing brace.
    if (text[i] == '{' && end < text.size() && text[end] >= '1' && text[end] <= '9') n = size_t(text[end++] - '1');
    // Whatever is not a complete mark with a value is copied one character at a time, so "{x}"
    // stays as written.
    if (text[i] != '{' || end >= text.size() || text[end] != '}' || n >= values.size()) {
      out += text[i];
      continue;
    }
    out += values.begin()[n];
    // A plain mark goes on from the last one filled: after "{2}", "{}" takes the third value.
    next = n + 1;
    i = end;
  }
  return out;
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line;
    size_t i = start;
    for (;;) {
      while (i < end && text[i] == ' ') ++i;
      if (i >= end) break;
      size_t j = text.find(' ', i);
      if (j == std::string::npos || j > end) j = end;
      const std::string word = text.substr(i, j - i);
      // The 1 is the blank between words: at width 10, a line of 6 and a word of 4 would make 11,
      // so the word starts a new line.
      if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      i = j;
    }
    // Pushed even when empty, so a blank line in the text is kept and an empty text gives one
    // empty line.
    lines.push_back(line);
    if (end >= text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace platform
