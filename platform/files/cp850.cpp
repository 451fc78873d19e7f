/*
 * Converts text between UTF-8 and code page 850, one character at a time, by way of Unicode code
 * points. Values below 0x80 are the same on both sides; for the rest one table serves both
 * directions, indexed by the byte on the way out and searched on the way in. Bad or unknown input
 * does not stop a conversion: it leaves a '?' in the result. NameCapital works on page bytes alone
 * and does not use the table.
 */
#include "platform/files/cp850.h"

namespace platform {
namespace {

// Upper half of code page 850 (the Western European DOS page: the same
// Spanish letters and signs as code page 437 at the same codes, plus Á Í Ó Ú).
constexpr char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2,
    0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4,
    0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD,
    0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0,
    0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// The top bits of the first byte tell the length, and each later byte carries six bits. For ñ,
// 0xF1 gives 0xC0 | 3 and 0x80 | 0x31, the bytes C3 B1.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

// The table starts at byte 0x80, so 0xA4 reads entry 36, which is 0x00F1 (ñ).
char32_t Cp850ToUnicode(uint8_t c) { return c < 0x80 ? c : kHigh[c - 0x80]; }

uint8_t UnicodeToCp850(char32_t u) {
  if (u < 0x80) return static_cast<uint8_t>(u);
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == u) return static_cast<uint8_t>(0x80 + i);
  // Reached only when the table has no entry, so a character the page does have is not replaced.
  switch (u) {
    // Typographic quotes and dashes become their plain forms.
    case 0x2019:
    case 0x2018: return '\'';
    case 0x201C:
    case 0x201D: return '"';
    case 0x2013:
    case 0x2014: return '-';
    default: return '?';
  }
}

// Both cases of a letter give the same byte, so two results can be compared to ignore case once 0
// is ruled out. The accented codes are page bytes, not code points.
uint8_t NameCapital(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return c;
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
  switch (c) {
    case 0xA4:
    case 0xA5: return 0xA5;  // ñ Ñ
    case 0xA0:
    case 0xB5: return 0xB5;  // á Á
    case 0x82:
    case 0x90: return 0x90;  // é É
    case 0xA1:
    case 0xD6: return 0xD6;  // í Í
    case 0xA2:
    case 0xE0: return 0xE0;  // ó Ó
    case 0xA3:
    case 0xE9: return 0xE9;  // ú Ú
    case 0x81:
    case 0x9A: return 0x9A;  // ü Ü
    default: return 0;
  }
}

// Each pass adds one byte and uses up at least one, so the result is no longer than the input and
// the reserve is enough.
std::string Utf8ToCp850(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    // Without the cast a signed char of 0x80 or more would be negative and pass the ASCII test
    // below.
    auto b = static_cast<uint8_t>(s[i]);
    char32_t u;
    int len;
    if (b < 0x80) {
      u = b;
      len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      u = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      u = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      u = b & 0x07;
      len = 4;
    } else {
      // A continuation byte with no lead byte before it, or a byte from 0xF8 up, costs one '?' and
      // is skipped alone.
      out += '?';
      ++i;
      continue;
    }
    // Keeps the reads of s[i + k] below inside the text. A sequence cut off by the end gives a
    // single '?' for all that is left.
    if (i + len > s.size()) {
      out += '?';
      break;
    }
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<uint8_t>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      u = (u << 6) | (c & 0x3F);
    }
    if (!ok) {
      out += '?';
      // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C3 41
      // gives "?A".
      ++i;
      continue;
    }
    out += static_cast<char>(UnicodeToCp850(u));
    i += len;
  }
  return out;
}

std::string Cp850ToUtf8(std::string_view s) {
  std::string out;
  // Only a first estimate: accented letters take two bytes, but line-drawing characters take three
  // and may make the string grow.
  out.reserve(s.size() * 2);
  for (char c : s) AppendUtf8(out, Cp850ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace platform
