// Spanish alphabetical order of the lists on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/collation.h"
#include "platform/files/cp850.h"

namespace {

TEST(SpanishOrder, IgnoresCaseAndAccentsPutsEnyeAfterNAndBlanksFirst) {
  const std::vector<std::string> names = {"",
                                          platform::Utf8ToCp850("Perú"),
                                          "Corea del Sur",
                                          platform::Utf8ToCp850("Ñu"),
                                          "Coreano",
                                          "Nueva Zelanda",
                                          "Oman",
                                          "afganistan",
                                          "\xB5"
                                          "frica"};  // code page 850 Á
  // The count is the highest index, 8 for nine names, and the result holds indices. afganistan (7)
  // precedes África (8) because g comes before r, Corea del Sur (2) precedes Coreano (4) because a
  // blank comes before n, and Ñu (3) falls between Nueva Zelanda (5) and Oman (6).
  const std::vector<int> order = data::SpanishOrder(names, 8);
  EXPECT_EQ(order, (std::vector<int>{0, 7, 8, 2, 4, 5, 3, 6, 1}));
  // A count past the names is clamped.
  EXPECT_EQ(data::SpanishOrder(names, 50).size(), names.size());
}

}  // namespace
