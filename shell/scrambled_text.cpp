/*
 * Shifts each byte by its position, down to read a stored text and up to make one.
 */
#include "shell/scrambled_text.h"

namespace shell {

std::string UnscrambleText(std::string_view text) {
  std::string out(text);
  // The cast back to char wraps: a 0 at i = 0 becomes 255.
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) - (i + 1));
  return out;
}

std::string ScrambleText(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) + (i + 1));
  return out;
}

}  // namespace shell
