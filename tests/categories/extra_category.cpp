// Linked into a second build of the game, options, travel and replay tests:
// the categories gain one more row, a question that nothing can switch
// on, before any test starts. Every one of those tests must
// pass unchanged, goldens and written files included, which shows that a
// new category is one row of the table and changes nothing else.
#include <gtest/gtest.h>

#include <array>

#include "data/categories.h"
#include "data/state.h"

namespace {

std::array<data::Category, data::kShippedCategories.size() + 1> WithFlags() {
  std::array<data::Category, data::kShippedCategories.size() + 1> t{};
  for (size_t i = 0; i < data::kShippedCategories.size(); ++i) t[i] = data::kShippedCategories[i];
  t.back() = {static_cast<int>(t.size()), 0, 0, data::AnswerKind::kMapPosition, {}, platform::TextId::kQuestionFlag, "PREG12.VOC", platform::TextId::kSwitchFlags};
  return t;
}

const auto kWithFlags = WithFlags();

const bool kInstalled = [] {
  data::SetDefaultCategories(kWithFlags);
  data::ResetState();
  return true;
}();

// The row is in force in every test of this build, state resets included.
TEST(ExtraCategoryBuild, EveryTestSeesTheExtraRow) {
  data::ResetState();
  const int extra = static_cast<int>(data::kShippedCategories.size()) + 1;
  EXPECT_EQ(data::CategoryCount(), extra);
  EXPECT_EQ(data::FindCategory(extra)->kind, data::AnswerKind::kMapPosition);
  data::Config c;
  c.flags.fill(1);
  EXPECT_FALSE(data::CategoryOn(c, extra));
}

}  // namespace
