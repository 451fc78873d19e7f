// The one boundary between UTF-8 (sources, terminal, typed text) and code
// page 437 (everything inside the program and in its data files).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of a code page 437 byte.
char32_t Cp437ToUnicode(uint8_t c);
// Code page 437 byte of a code point; capitals missing from the page lose
// their accent (Á→A, Í→I, Ó→O, Ú→U); other unknown characters become '?'.
uint8_t UnicodeToCp437(char32_t u);
std::string Utf8ToCp437(std::string_view utf8);
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace platform
