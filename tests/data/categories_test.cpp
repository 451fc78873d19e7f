// The category table: what the other layers take from a row must hold for
// every row, the shipped ones and any added later.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/categories.h"
#include "data/config_file.h"
#include "data/state.h"

namespace {

TEST(CategoryTable, EveryRowIsWholeAndTakesNothingTwice) {
  std::set<int> slots, fields;
  std::set<std::string> recordings;
  int number = 0;
  for (const data::Category& k : data::kShippedCategories) {
    SCOPED_TRACE(platform::TextName(k.label));
    EXPECT_EQ(k.number, ++number) << "row k - 1 is category k";
    EXPECT_GE(k.configSlot, 0);
    EXPECT_LE(k.configSlot, 10) << "CONFIG.DAT switches categories with values 1..10 only";
    if (k.configSlot != 0) EXPECT_TRUE(slots.insert(k.configSlot).second);
    if (k.field != 0) EXPECT_TRUE(fields.insert(k.field).second);
    EXPECT_LE(k.field, data::kFields);
    EXPECT_TRUE(recordings.insert(k.recording).second);
    EXPECT_EQ(k.kind == data::AnswerKind::kNumberWithUnit, k.unit.has_value());
    if (k.unit) EXPECT_NE(data::FigureText(k, "12").find("12"), std::string::npos);
    const std::vector<std::string> lines = data::QuestionLines(k, 0);
    EXPECT_GE(lines.size(), 1u);
    EXPECT_LE(lines.size(), 3u) << "the panel holds three lines";
    for (const std::string& l : lines) EXPECT_LE(l.size(), 26u) << l;  // 26 characters fit the panel
    EXPECT_NE(platform::Text(k.label).find('&'), std::string::npos) << "the switch has a hot letter";
  }
  EXPECT_LE(data::kShippedCategories.size(), static_cast<size_t>(data::kMostCategories));
}

// The table names each category's CONFIG.DAT value; the file keeps its
// order: value k switches category k, and 11..15 the continents.
TEST(CategoryTable, ConfigDatKeepsItsPlaces) {
  data::Config c;
  for (int i = 1; i <= 15; ++i) c.flags[i] = static_cast<int16_t>(i % 2);
  c.jokersAtStart = 3;
  c.moneyAtStart = 700;
  c.failureLimit = 5;
  c.origin = 9;
  c.portChoice = 2;
  c.interruptChoice = 4;
  c.dmaChoice = 1;
  c.musicFlag = 1;
  c.effectsFlag = 0;
  const auto v = data::ConfigValues(c);
  const std::array<int32_t, 25> expected = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 3, 700, 5, 9, 2, 4, 1, 1, 0};
  EXPECT_EQ(v, expected);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(data::CategoryOn(c, k), k % 2 == 1) << k;
  EXPECT_TRUE(data::ContinentOn(c, 4));   // América, value 11
  EXPECT_FALSE(data::ContinentOn(c, 3));  // África, value 12
  EXPECT_TRUE(data::ContinentOn(c, 5));   // Oceanía, value 15
  const data::Config back = data::ConfigFromValues(v);
  EXPECT_EQ(data::ConfigValues(back), v);
}

// A category without a CONFIG.DAT switch follows its AJUSTES.TXT setting
// (off without one), and its question is drawn from the row like any other.
TEST(CategoryTable, ARowWithoutAConfigDatSwitchFollowsItsSetting) {
  const data::Category extra[] = {
      data::kShippedCategories[0],
      {2, 0, 0, data::AnswerKind::kFlag, {}, platform::TextId::kQuestionFlag, "PREG11.VOC", platform::TextId::kSwitchFlags, data::Setting::kFlagQuestions},
      // Any texts: this row is never shown.
      {3, 0, 0, data::AnswerKind::kMapPosition, {}, platform::TextId::kQuestionFlag, "PREG12.VOC", platform::TextId::kSwitchFlags}};
  data::ResetState();
  data::state().categories = extra;
  data::Config c;
  c.flags.fill(1);
  EXPECT_EQ(data::CategoryCount(), 3);
  EXPECT_TRUE(data::CategoryOn(c, 1));
  data::SetSetting(data::Setting::kFlagQuestions, 0);
  EXPECT_FALSE(data::CategoryOn(c, 2));
  data::SetSetting(data::Setting::kFlagQuestions, 1);
  EXPECT_TRUE(data::CategoryOn(c, 2));
  c.flags.fill(0);
  EXPECT_TRUE(data::CategoryOn(c, 2)) << "CONFIG.DAT does not switch it";
  EXPECT_FALSE(data::CategoryOn(c, 1));
  EXPECT_FALSE(data::CategoryOn(c, 3)) << "no switch at all";
  EXPECT_FALSE(data::CategoryOn(c, 4));
  EXPECT_EQ(data::CategoryOfField(1), &extra[0]);
  EXPECT_EQ(data::CategoryOfField(2), nullptr);
  EXPECT_EQ(data::QuestionLines(extra[1], 0).size(), 2u);
  data::ResetState();
  EXPECT_EQ(data::CategoryCount(), static_cast<int>(data::DefaultCategories().size()));
}

// Figures as Spanish writes them: more than four digits grouped in threes,
// the unit after a blank.
TEST(Categories, FiguresAreGroupedInThreesPastFourDigits) {
  EXPECT_EQ(data::GroupedFigure("9833517"), "9 833 517");
  EXPECT_EQ(data::GroupedFigure("412"), "412");
  EXPECT_EQ(data::GroupedFigure("2166"), "2166");
  EXPECT_EQ(data::GroupedFigure("12345"), "12 345");
  EXPECT_EQ(data::GroupedFigure("44,3"), "44,3");
}

}  // namespace
