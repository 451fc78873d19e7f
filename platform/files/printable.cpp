/*
 * Makes control characters visible in a single pass over the bytes, copying the others,
 * backslashes and UTF-8 letters included, as they are.
 */
#include "platform/files/printable.h"

#include <cstdio>

namespace platform {

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  auto hex = [&out](unsigned char c) {
    // Room for the backslash, the x, two digits and the closing null.
    char buf[5];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    out += buf;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A C1 control takes two bytes in UTF-8, so the test needs the following byte too; the 0 used
    // at the end of the text cannot match.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c == 0x1B)
      out += "\\e";
    else if (c < 0x20 || c == 0x7F)
      hex(c);
    else if (c == 0xC2 && next >= 0x80 && next <= 0x9F)
      hex(c), hex(next), ++i;  // a C1 control in UTF-8
    else
      out += static_cast<char>(c);
  }
  return out;
}

}  // namespace platform
