/*
 * Compares the command line's text with a password fixed at build time.
 */
#include "shell/password.h"

#include <string>

// Chosen when the program is built (-DTROTAMAPA_SPECIAL_PASSWORD=...).
#ifndef TROTAMAPA_SPECIAL_PASSWORD
#define TROTAMAPA_SPECIAL_PASSWORD "TIZA"
#endif

namespace shell {

bool IsSpecialPassword(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  std::string typed;
  // Empty or all-blank text gives npos, on which substr would throw.
  if (start != std::string_view::npos)
    for (char c : text.substr(start)) typed += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  // Typed text keeps no a-z, so a built-in password holding one never matches.
  return typed == TROTAMAPA_SPECIAL_PASSWORD;
}

}  // namespace shell
