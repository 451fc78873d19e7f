// Linked into a second build of the game, options, travel and replay tests:
// the categories gain an eleventh row, a flag question that CONFIG.DAT
// cannot switch on, before any test starts. Every one of those tests must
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
  t.back() = {11, 0, 0, data::AnswerKind::kFlag, {}, platform::TextId::kQuestionFlag, "PREG11.VOC", platform::TextId::kSwitchFlags};
  return t;
}

const auto kWithFlags = WithFlags();

const bool kInstalled = [] {
  data::SetDefaultCategories(kWithFlags);
  data::ResetState();
  return true;
}();

// The row is in force in every test of this build, state resets included.
TEST(ExtraCategoryBuild, EveryTestSeesTheEleventhRow) {
  data::ResetState();
  EXPECT_EQ(data::CategoryCount(), 11);
  EXPECT_EQ(data::FindCategory(11)->kind, data::AnswerKind::kFlag);
  data::Config c;
  c.flags.fill(1);
  EXPECT_FALSE(data::CategoryOn(c, 11));
}

}  // namespace
