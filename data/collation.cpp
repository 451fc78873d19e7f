/*
 * Sorts names in two steps: each name becomes a key whose plain byte comparison gives Spanish
 * order, then positions are sorted by those keys. The names themselves are not moved, so a caller
 * can keep using country numbers and walk them in the order returned. Whatever the key drops, such
 * as case and accents, cannot decide the order.
 */
#include "data/collation.h"

#include <algorithm>

namespace data {

// Adds one key byte for each byte of the name, so a shorter name sorts before a longer one that
// begins with it.
std::string SpanishSortKey(const std::string& name) {
  std::string key;
  for (unsigned char c : name) {
    char base = 0;
    switch (c) {
      // Code page 437 vowels with accents, and the accented capitals that
      // code page 850 adds (Á Í Ó Ú, also À Â È Ê Ì Î Ò Ô Ù Û).
      case 0xA0:
      case 0x85:
      case 0x83:
      case 0x84:
      case 0x86:
      case 0x8E:
      case 0x8F:
      case 0xB5:
      case 0xB6:
      case 0xB7: base = 'a'; break;
      case 0x82:
      case 0x90:
      case 0x8A:
      case 0x88:
      case 0x89:
      case 0xD2:
      case 0xD3:
      case 0xD4: base = 'e'; break;
      case 0xA1:
      case 0x8D:
      case 0x8C:
      case 0x8B:
      case 0xD6:
      case 0xD7:
      case 0xD8:
      case 0xDE: base = 'i'; break;
      case 0xA2:
      case 0x95:
      case 0x93:
      case 0x94:
      case 0x99:
      case 0xE0:
      case 0xE2:
      case 0xE3: base = 'o'; break;
      case 0xA3:
      case 0x97:
      case 0x96:
      case 0x81:
      case 0x9A:
      case 0xE9:
      case 0xEA:
      case 0xEB: base = 'u'; break;
      case 0x87:
      case 0x80: base = 'c'; break;
      case 0xA4:
      // Takes the odd value between two letters: n is 0x5A, ñ 0x5B and o 0x5C. The continue skips
      // the common ending, which would add a second byte.
      case 0xA5: key += static_cast<char>(0x40 + ('n' - 'a') * 2 + 1); continue;
      default:
        if (c >= 'A' && c <= 'Z')
          base = static_cast<char>(c - 'A' + 'a');
        else if (c >= 'a' && c <= 'z')
          base = static_cast<char>(c);
    }
    // Letters use even values from 0x40 (a) to 0x72 (z), leaving a gap after each. Other bytes
    // land in 0x02..0x3E, below the letters and above the blank; because of the remainder two
    // different signs may share a value.
    if (base)
      key += static_cast<char>(0x40 + (base - 'a') * 2);
    else if (c == ' ')
      key += '\x01';
    else
      key += static_cast<char>(0x02 + (c % 0x3d));
  }
  return key;
}

std::vector<int> SpanishOrder(std::span<const std::string> names, int count) {
  // Element 0 of names is a placeholder, so the last usable position is the size less one; a
  // negative count becomes 0 and gives just {0}.
  count = std::clamp(count, 0, static_cast<int>(names.size()) - 1);
  std::vector<std::string> keys(static_cast<size_t>(count) + 1);
  std::vector<int> order(static_cast<size_t>(count) + 1, 0);
  for (int i = 1; i <= count; ++i) {
    keys[static_cast<size_t>(i)] = SpanishSortKey(names[static_cast<size_t>(i)]);
    order[static_cast<size_t>(i)] = i;
  }
  // Starts past element 0 to leave it in place. Keys stay indexed by original position: with
  // "Perú" at 1 and "Chad" at 2 the result is {0, 2, 1}.
  std::stable_sort(order.begin() + 1, order.end(),
                   [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
  return order;
}

}  // namespace data
