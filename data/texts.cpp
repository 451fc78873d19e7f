/*
 * Keeps the chosen language's texts in code page 850 and hands them out by TextId, filling the
 * table on the first request if it is still empty.
 */
#include "data/texts.h"

#include "data/state.h"
#include "platform/cp850.h"

namespace data {

bool ChooseLanguage(std::string_view code) {
  for (const Catalogue& c : Catalogues()) {
    if (c.code != code) continue;
    Texts& t = state().texts;
    t.language = c.code;
    // Ends the life of the strings Text(id) has returned by reference, so none may be held across
    // a change of language.
    t.shown.clear();
    for (std::string_view text : c.texts) t.shown.push_back(platform::Utf8ToCp850(text));
    return true;
  }
  return false;
}

std::string_view Language() { return state().texts.language; }

const std::string& Text(TextId id) {
  Texts& t = state().texts;
  if (t.shown.empty()) ChooseLanguage(t.language);
  return t.shown[static_cast<size_t>(id)];
}

std::string Text(TextId id, std::initializer_list<std::string_view> values) {
  const std::string& text = Text(id);
  std::string out;
  auto value = values.begin();
  for (size_t i = 0; i < text.size(); ++i) {
    // A {} with no value left stays as it is.
    if (text.compare(i, 2, "{}") == 0 && value != values.end()) {
      out += *value++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace data
