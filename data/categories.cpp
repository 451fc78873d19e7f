/*
 * Turns the table of question categories into what the screens need: rows found by number or by
 * database field, questions wrapped for the panel, and figures with their units. Lookups go
 * through Categories(), which reads the span in the shared data state, so a table set there takes
 * effect at once. The default table is a separate, replaceable span that starts out on the shipped
 * rows. None of these spans owns its rows, and the pointers handed out point straight into them.
 */
#include "data/categories.h"

#include <algorithm>

#include "data/country_names.h"
#include "data/state.h"
#include "platform/texts.h"

namespace data {

using enum AnswerKind;

using T = platform::TextId;

// The switches' hot letters are those the options screen has always shown;
// none of them is taken twice on that screen.
const std::array<Category, 11> kShippedCategories = {{
    {1, 1, 1, kNumberWithUnit, T::kUnitArea, T::kQuestionArea, "PREG1.VOC", T::kSwitchArea, Setting::kCount,
     T::kQuestionAreaShort},
    {2, 2, 2, kText, {}, T::kQuestionCapital, "PREG2.VOC", T::kSwitchCapital},
    {3, 3, 3, kNumberWithUnit, T::kUnitDensity, T::kQuestionDensity, "PREG3.VOC", T::kSwitchDensity,
     Setting::kCount, T::kQuestionDensityShort},
    {4, 4, 4, kNumberWithUnit, T::kUnitPercent, T::kQuestionUrban, "PREG4.VOC", T::kSwitchUrban, Setting::kCount,
     T::kQuestionUrbanShort, T::kQuestionUrbanShortest},
    {5, 5, 5, kText, {}, T::kQuestionGovernment, "PREG5.VOC", T::kSwitchGovernment, Setting::kCount, T::kQuestionGovernmentShort},
    {6, 6, 6, kText, {}, T::kQuestionEthnic, "PREG6.VOC", T::kSwitchEthnic, Setting::kCount, T::kQuestionEthnicShort, T::kQuestionEthnicShortest},
    {7, 7, 7, kText, {}, T::kQuestionReligion, "PREG7.VOC", T::kSwitchReligion, Setting::kCount, T::kQuestionReligionShort},
    {8, 8, 8, kText, {}, T::kQuestionImport, "PREG8.VOC", T::kSwitchImport, Setting::kCount, T::kQuestionImportShort},
    {9, 9, 9, kText, {}, T::kQuestionExport, "PREG9.VOC", T::kSwitchExport, Setting::kCount, T::kQuestionExportShort},
    {10, 10, 10, kText, {}, T::kQuestionFarming, "PREG10.VOC", T::kSwitchFarming, Setting::kCount, T::kQuestionFarmingShort},
    // Switched on in AJUSTES.TXT ("Más opciones"); it asks about another
    // country's flag (quiz/answer_choices.cpp).
    {11, 0, 0, kFlag, {}, T::kQuestionFlag, "PREG11.VOC", T::kSwitchFlags, Setting::kFlagQuestions},
}};

namespace {

// Returned by reference so that SetDefaultCategories can assign through it; the local static is
// set up on the first call, whatever the start-up order of other source files.
std::span<const Category>& DefaultTable() {
  static std::span<const Category> table = kShippedCategories;
  return table;
}

}  // namespace

// Rows past the per-category tables' size are never reached.
std::span<const Category> Categories() {
  // first() must not be asked for more rows than there are, hence the minimum: 11 rows give 11, 20
  // rows give 16.
  const std::span<const Category> all = state().categories;
  return all.first(std::min(all.size(), static_cast<size_t>(kMostCategories)));
}

std::span<const Category> DefaultCategories() { return DefaultTable(); }
// Only the view is stored, so the caller's array must outlive its use.
void SetDefaultCategories(std::span<const Category> table) { DefaultTable() = table; }

// Otherwise Categories() would silently cut rows off the shipped table.
static_assert(kShippedCategories.size() <= static_cast<size_t>(kMostCategories));

int CategoryCount() { return static_cast<int>(Categories().size()); }

// Goes by position and does not look at the row's own number, so a table must list its rows as 1,
// 2, 3 without gaps.
const Category* FindCategory(int number) {
  if (number < 1 || number > CategoryCount()) return nullptr;
  return &Categories()[static_cast<size_t>(number - 1)];
}

// The first row with the field wins. Field 0 is turned away first, since the flag row carries 0
// and would otherwise match.
const Category* CategoryOfField(int field) {
  if (field < 1) return nullptr;
  for (const Category& c : Categories())
    if (c.field == field) return &c;
  return nullptr;
}

std::vector<std::string> QuestionLines(const Category& c, int country) {
  const CountryName name = CountryNameOf(country);
  const std::string in = InForm(name.of);
  std::vector<std::string> lines;
  // The first wording is wrapped in an optional so that the three share one type; an absent one is
  // skipped and the next still tried.
  for (const std::optional<platform::TextId>& id : {std::optional(c.question), c.shorter, c.shortest}) {
    if (!id) continue;
    lines = platform::WrapText(platform::Text(*id, {name.of, in}), kQuestionColumns);
    // When no wording fits, lines keeps the last one tried, so the result can be longer than
    // kQuestionRows.
    if (static_cast<int>(lines.size()) <= kQuestionRows) break;
  }
  return lines;
}

// A figure as Spanish writes it: an integer part of more than four digits
// in groups of three split by a blank ("9 833 517", "2166", "44,3").
std::string GroupedFigure(const std::string& figure) {
  // Without a comma find gives npos, and the minimum makes the whole text the integer part.
  const size_t end = std::min(figure.find(','), figure.size());
  // Any sign, blank or letter before the comma also returns the text untouched.
  if (end <= 4 || figure.find_first_not_of("0123456789") < end) return figure;
  std::string out;
  for (size_t i = 0; i < end; ++i) {
    // Counts digits from the right: in "9833517" end is 7, so blanks go in at i = 1 and i = 4. The
    // i > 0 test keeps "123456" from starting with a blank.
    if (i > 0 && (end - i) % 3 == 0) out += ' ';
    out += figure[i];
  }
  return out + figure.substr(end);
}

// Grouping comes first, so the unit's own characters never reach GroupedFigure; a category without
// a unit still gets its figure grouped.
std::string FigureText(const Category& c, const std::string& figure) {
  const std::string grouped = GroupedFigure(figure);
  return c.unit ? platform::Text(*c.unit, {grouped}) : grouped;
}

}  // namespace data
