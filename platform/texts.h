// The screen texts: one catalogue per language (platform/texts/<code>.txt,
// compiled in), each text named by a TextId. A text is asked for by its id,
// so one the catalogue lacks does not build:
//
//   platform::DrawText(..., platform::Text(platform::TextId::kMoneyLabel), 200, 10);
//   platform::Text(platform::TextId::kSelectNext, {std::to_string(i)});  // "{}" filled
//
// Captions keep the "&" before their hot letter (toolkit::TextButton reads
// it); a wrapped text is one line that WrapText breaks for its box.
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_ids.h"

namespace platform {

// The texts of one language in UTF-8, by TextId.
struct Catalogue {
  std::string_view code;  // "es"
  std::span<const std::string_view> texts;
};
// Every catalogue built in, Spanish first.
std::span<const Catalogue> Catalogues();
// The id as the catalogue writes it ("MoneyLabel").
std::string_view TextName(TextId id);

inline constexpr std::string_view kDefaultLanguage = "es";
// Makes the catalogue of the language code the one the screens show, in
// code page 850, and the data folder's "<code>/" the first place of the
// language's data files (none for Spanish). A code not built in keeps the
// one chosen (false).
bool ChooseLanguage(std::string_view code);
// The chosen language's code; until one is chosen, Spanish.
std::string_view Language();

// The text in the chosen language, in code page 850.
const std::string& Text(TextId id);
// The text with each "{}" replaced by the next value and "{n}" by value n
// (from 1, so a language can order them its own way), in code page 850.
std::string Text(TextId id, std::initializer_list<std::string_view> values);
// The same for a text as it is; a mark without its value stays.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> values);

// The text broken at blanks into lines of at most width characters, and at
// each "\n"; a word longer than width stands on a line of its own.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace platform
