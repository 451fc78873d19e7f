#include "data/categories.h"

#include "data/state.h"
#include "platform/cp850.h"

namespace data {

using enum AnswerKind;

// The hot letters are those the options screen has always shown; none of
// them is taken twice on that screen.
const std::array<Category, 10> kShippedCategories = {{
    {1, 1, 1, kNumberWithUnit, " km²", "¿De cuántos kilómetros\ncuadrados es la\nsuperficie del país?", "PREG1.VOC",
     "Superficies", 2},
    {2, 2, 2, kText, "", "¿Cuál es la capital\ndel país?", "PREG2.VOC", "Capitales", 3},
    {3, 3, 3, kNumberWithUnit, "/km²", "¿Cuántos habitantes hay\npor kilómetro cuadrado?", "PREG3.VOC",
     "Densidad de población", 1},
    {4, 4, 4, kNumberWithUnit, "%", "¿Cuál es el porcentaje\nde urbanización del\npaís?", "PREG4.VOC", "Urbanización",
     7},
    {5, 5, 5, kText, "", "¿Cuál es el tipo de\ngobierno?", "PREG5.VOC", "Gobierno", 3},
    {6, 6, 6, kText, "", "¿Cuál es el grupo\nétnico predominante\ndel país?", "PREG6.VOC", "Grupos étnicos", 11},
    {7, 7, 7, kText, "", "¿Cuál es la religión\npredominante?", "PREG7.VOC", "Religión", 3},
    {8, 8, 8, kText, "", "¿Cuál es el principal\nproducto de\nimportación?", "PREG8.VOC", "Importaciones", 13},
    {9, 9, 9, kText, "", "¿Cuál es el principal\nproducto de\nexportación?", "PREG9.VOC", "Exportaciones", 2},
    {10, 10, 10, kText, "", "¿Cuál es el principal\nproducto agrícola?", "PREG10.VOC", "Agricultura", 8},
}};

namespace {

std::span<const Category>& DefaultTable() {
  static std::span<const Category> table = kShippedCategories;
  return table;
}

}  // namespace

std::span<const Category> Categories() { return state().categories; }

std::span<const Category> DefaultCategories() { return DefaultTable(); }
void SetDefaultCategories(std::span<const Category> table) { DefaultTable() = table; }

int CategoryCount() { return static_cast<int>(Categories().size()); }

const Category* FindCategory(int number) {
  if (number < 1 || number > CategoryCount()) return nullptr;
  return &Categories()[static_cast<size_t>(number - 1)];
}

const Category* CategoryOfField(int field) {
  if (field < 1) return nullptr;
  for (const Category& c : Categories())
    if (c.field == field) return &c;
  return nullptr;
}

std::vector<std::string> QuestionLines(const Category& c) {
  std::vector<std::string> lines;
  std::string_view rest = c.question;
  for (;;) {
    const size_t end = rest.find('\n');
    lines.push_back(platform::Utf8ToCp850(std::string(rest.substr(0, end))));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

std::string UnitText(const Category& c) { return platform::Utf8ToCp850(c.unit); }

}  // namespace data
