/*
 * Builds keys, each a character code paired with a scan code, from a key's name or from a single
 * code point. Names are looked up in one table; characters go through code page 850 first and then
 * through the keyboard rows for their scan code. The UTF-8 decoder supplies code points and
 * rejects a malformed text whole.
 */
#include "platform/input/key_names.h"

#include <algorithm>
#include <cctype>

#include "platform/files/cp850.h"

namespace platform {
namespace {

struct Named {
  const char* name;
  Key key;
};

constexpr Named kNamed[] = {
    {"Enter", {13, scan::Enter}},
    {"Esc", {27, scan::Esc}},
    {"Tab", {9, scan::Tab}},
    {"Backspace", {8, scan::Backspace}},
    {"Space", {' ', scan::Space}},
    {"Up", {0, scan::Up}},
    {"Down", {0, scan::Down}},
    {"Left", {0, scan::Left}},
    {"Right", {0, scan::Right}},
    {"Home", {0, scan::Home}},
    {"End", {0, scan::End}},
    {"PgUp", {0, scan::PgUp}},
    {"PgDn", {0, scan::PgDn}},
    {"Ins", {0, scan::Ins}},
    {"Del", {0, scan::Del}},
    {"F1", {0, scan::F1}},
    {"F2", {0, scan::F2}},
    {"F3", {0, scan::F3}},
    {"F4", {0, scan::F4}},
    {"F5", {0, scan::F5}},
    {"F6", {0, scan::F6}},
    {"F7", {0, scan::F7}},
    {"F8", {0, scan::F8}},
    {"F9", {0, scan::F9}},
    {"F10", {0, scan::F10}},
};

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Scan codes of the PC keyboard's character keys, by their unshifted and
// shifted characters (US legends; the letters of other layouts sit on the
// same keys). Keys with no entry report scan code 0.
struct Row {
  // Scan code of the first character; the others count up from it, so 's' in the row from 0x1E is
  // 0x1F. Both strings must list the keys in the same order and be equally long, since the search
  // stops at the end of plain.
  uint8_t firstScan;
  const char* plain;
  const char* shifted;
};
constexpr Row kRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

uint8_t ScanOf(char32_t c) {
  if (c == ' ') return scan::Space;
  if (c >= 0x80) {
    // The Spanish keyboard's own keys.
    switch (c) {
      // These share keys with the US rows below: 0x27 is the key of ';' (0x1E + 9), and 0x0D that
      // of '=' (0x02 + 11).
      case U'ñ':
      case U'Ñ': return 0x27;
      case U'¡':
      case U'¿': return 0x0D;
      case U'º':
      case U'ª': return 0x29;
      case U'ç':
      case U'Ç': return 0x2B;
      default: return 0;  // accented letters come from a dead key
    }
  }
  for (const Row& r : kRows) {
    for (int i = 0; r.plain[i]; ++i)
      if (static_cast<char32_t>(r.plain[i]) == c || static_cast<char32_t>(r.shifted[i]) == c)
        return static_cast<uint8_t>(r.firstScan + i);
  }
  return 0;
}

}  // namespace

std::optional<Key> NamedKey(std::string_view name) {
  for (const Named& n : kNamed)
    if (SameName(name, n.name)) return n.key;
  return std::nullopt;
}

std::optional<Key> CharKey(char32_t c) {
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  uint8_t code = UnicodeToCp850(c);
  // UnicodeToCp850 answers '?' for a character it cannot map, so that answer counts only when a
  // question mark was really typed.
  if (code == '?' && c != U'?') return std::nullopt;
  // The scan code is looked up for the converted character, not for c: a curly quote U+2019
  // becomes a plain one and gets 0x28, the key of that quote.
  return Key{code, ScanOf(Cp850ToUnicode(code))};
}

// Stricter than Utf8ToCp850, which puts '?' for bad bytes: here one bad or missing byte fails the
// whole text. An empty text succeeds with no code points.
std::optional<std::u32string> DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1
                           : (b & 0xF0) == 0xE0   ? 2
                           : (b & 0xF8) == 0xF0   ? 3
                                                  : -1;
    if (extra < 0) return std::nullopt;
    // The shift leaves the lead byte's payload bits: 0x1F for one extra byte, 0x0F for two, 0x07
    // for three.
    char32_t u = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= s.size()) return std::nullopt;
      auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      u = (u << 6) | (c & 0x3F);
    }
    out += u;
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace platform
