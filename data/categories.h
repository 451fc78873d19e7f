// The question categories in one table: what each one asks, where its
// answers come from, how they are drawn, what it says aloud and how the
// options screen switches it. A new category is one row here, plus the
// drawing of its kind of answer when the kind is new.
#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/settings.h"
#include "platform/texts.h"

namespace data {

// How a category's answers look and are compared.
enum class AnswerKind {
  kText,            // a word or a name from the database
  kNumberWithUnit,  // a figure with its unit; wrong answers lie 20 % away or more
  kFlag,            // a country's flag
  kMapPosition,     // a place on the map
};

struct Category {
  int number;      // 1, 2 ...: the question's number in the answer table
  int configSlot;  // the CONFIG.DAT value (1..10) that turns it on; 0 when
                   // its switch is kept in the second settings file
  int field;       // the PAISES.DBF field of its answers (1..10); 0 for none
  AnswerKind kind;
  std::optional<platform::TextId> unit;  // kNumberWithUnit: the figure "{}" with its unit
  platform::TextId question;             // broken into lines for the question panel
  const char* recording;                 // the voice file that asks it
  platform::TextId label;                // the options screen's switch, its hot letter marked
  // With no CONFIG.DAT value: the setting of AJUSTES.TXT that turns it on
  // (kCount: none, the category is never asked).
  Setting setting = Setting::kCount;
  // Shorter wordings of the question, tried in turn for a country whose
  // name does not leave the first room in three lines.
  std::optional<platform::TextId> shorter{};
  std::optional<platform::TextId> shortest{};
};

// The shipped categories, by number.
extern const std::array<Category, 11> kShippedCategories;

// Every table this program is built for holds at most this many rows; the
// per-category tables (answers, categories done) are sized by it.
constexpr int kMostCategories = 16;
// PAISES.DBF's fields, whatever the categories make of them.
constexpr int kFields = 10;

// The categories in play: the data state's table. Row k - 1 is category k.
std::span<const Category> Categories();
// The table a fresh data state holds: the shipped one, unless a test build
// that adds rows has given another before the state is first used.
std::span<const Category> DefaultCategories();
void SetDefaultCategories(std::span<const Category> table);
int CategoryCount();
// Category k (1..CategoryCount()); nullptr outside.
const Category* FindCategory(int number);
// The category whose answers fill PAISES.DBF field f; nullptr for none.
const Category* CategoryOfField(int field);

// The question panel's lines hold this many characters.
constexpr int kQuestionColumns = 23;
// The question panel holds this many lines.
constexpr int kQuestionRows = 3;
// The question's lines about country (a country number; 0: "del país"), in
// code page 850: "{1}" in the text is the country after "de" ("del Perú"),
// "{2}" after "en" ("en el Perú"). The first wording that fits three lines,
// else the shortest.
std::vector<std::string> QuestionLines(const Category& c, int country);
// A figure of the category with its unit, in code page 850 (as it is for a
// category without a unit).
std::string FigureText(const Category& c, const std::string& figure);
// The figure with its integer part grouped in threes past four digits.
std::string GroupedFigure(const std::string& figure);

}  // namespace data
