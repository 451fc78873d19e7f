// The one boundary between UTF-8 (sources, terminal, typed text) and code
// page 850 (everything inside the program and in its data files).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of a code page 850 byte.
char32_t Cp850ToUnicode(uint8_t c);
// Code page 850 byte of a code point; typographic quotes and dashes become
// their plain forms, other characters missing from the page '?'. Files
// written in code page 437 read the same: every Spanish letter and sign sits
// at the same code in both pages.
uint8_t UnicodeToCp850(char32_t u);
std::string Utf8ToCp850(std::string_view utf8);
// The capital of a letter of a Spanish name (A-Z, Ñ, Á É Í Ó Ú, Ü, in
// either case); 0 for anything else.
uint8_t NameCapital(uint8_t c);
std::string Cp850ToUtf8(std::string_view cp850);

}  // namespace platform
