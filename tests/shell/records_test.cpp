#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/records_file.h"
#include "quiz/records.h"

namespace {

using Entries = std::vector<std::pair<int32_t, std::string>>;

data::RecordsTable Table(const Entries& e) {
  data::RecordsTable t;
  for (size_t i = 0; i < e.size(); ++i) {
    t.scores[i + 1] = e[i].first;
    t.names[i + 1] = e[i].second;
    t.lines[i + 1] = data::RecordLine(e[i].first, e[i].second);
  }
  return t;
}

Entries EntriesOf(const data::RecordsTable& t) {
  Entries e;
  for (int i = 1; i <= data::kRecords; ++i) e.emplace_back(t.scores[i], t.names[i]);
  return e;
}

const Entries kFull = {{900, "A"}, {800, "B"}, {700, "C"}, {600, "D"}, {500, "E"},
                       {400, "F"}, {300, "G"}, {250, "H"}, {250, "I"}, {100, "J"}};

TEST(InsertRecord, PlacesAndDrops) {
  struct Case {
    const char* what;
    Entries before;
    std::string name;
    int32_t points;
    int at;
    Entries after;
  };
  const Case cases[] = {
      {"best score goes first, the tenth drops", kFull, "NEW", 1000, 1,
       {{1000, "NEW"}, {900, "A"}, {800, "B"}, {700, "C"}, {600, "D"}, {500, "E"},
        {400, "F"}, {300, "G"}, {250, "H"}, {250, "I"}}},
      {"equal scores stay above the new one", kFull, "EQ", 250, 10,
       {{900, "A"}, {800, "B"}, {700, "C"}, {600, "D"}, {500, "E"},
        {400, "F"}, {300, "G"}, {250, "H"}, {250, "I"}, {250, "EQ"}}},
      {"equal to the last does not enter", kFull, "X", 100, 0, kFull},
      {"lower than all does not enter", kFull, "X", 5, 0, kFull},
      {"empty table: 0 points do not enter", {}, "X", 0, 0, Entries(10, {0, ""})},
      {"empty table: any points go first, blanks trimmed", {}, "   ANA", 1, 1,
       [] { Entries e(10, {0, ""}); e[0] = {1, "ANA"}; return e; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data::RecordsTable t = Table(c.before);
    EXPECT_EQ(quiz::InsertRecord(t, c.name, c.points), c.at);
    EXPECT_EQ(EntriesOf(t), c.after);
    // The window shows the new entry as it will be written.
    if (c.at != 0) {
      EXPECT_EQ(t.lines[c.at], data::RecordLine(c.points, c.after[c.at - 1].second));
    }
  }
}

TEST(RecordDisplayLines, ColumnsOfTheFileLines) {
  data::RecordsTable t;
  t.lines[1] = "250  ANA";
  t.lines[2] = "99999LUIS";   // five digits run into the name
  t.lines[3] = "7    PEDRO";
  t.lines[4] = "123";          // short line: no name
  t.lines[10] = "10   ZOE";
  // lines 5..9 missing from the file
  auto shown = quiz::RecordDisplayLines(t);
  EXPECT_EQ(shown[1], " 1- 250   ANA");
  EXPECT_EQ(shown[2], " 2- 99999 LUIS");
  EXPECT_EQ(shown[3], " 3- 7     PEDRO");
  EXPECT_EQ(shown[4], " 4- 123 ");
  EXPECT_EQ(shown[5], " 5- 0     ");
  EXPECT_EQ(shown[10], "10- 10    ZOE");
}

}  // namespace
