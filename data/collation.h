// Spanish alphabetical order of the names on screen: the lists show their
// countries sorted by name whatever the countries' numbers.
#pragma once
#include <span>
#include <string>
#include <vector>

namespace data {

// A sort key of a code-page name: case and accents ignored, ñ between n and
// o, a blank before any letter ("Corea del Sur" before "Coreano").
std::string SpanishSortKey(const std::string& name);

// The positions 1..count of names[1..count] in Spanish alphabetical order
// (element 0 is 0); equal keys keep their positions' order.
std::vector<int> SpanishOrder(std::span<const std::string> names, int count);

}  // namespace data
