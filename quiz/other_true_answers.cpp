/*
 * Looks up further true answers for a country's field by scanning a table compiled in from an
 * include file.
 */
#include "quiz/other_true_answers.h"

#include <string_view>

namespace quiz {
namespace {

struct OtherAnswer {
  int country, field;
  std::string_view text;
};

// Written by tools/world/facts.mjs with the database it belongs to.
constexpr OtherAnswer kOtherAnswers[] = {
#include "quiz/other_true_answers_table.inc"
};

}  // namespace

std::vector<std::string> OtherTrueAnswers(int country, int field) {
  std::vector<std::string> out;
  for (const OtherAnswer& a : kOtherAnswers)
    if (a.country == country && a.field == field) out.emplace_back(a.text);
  return out;
}

bool AlsoTrue(int country, int field, const std::string& text) {
  // The comparison is exact, byte for byte, so text must be in the same code page as the table.
  for (const OtherAnswer& a : kOtherAnswers)
    if (a.country == country && a.field == field && a.text == text) return true;
  return false;
}

}  // namespace quiz
