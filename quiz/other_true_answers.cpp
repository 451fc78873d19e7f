#include "quiz/other_true_answers.h"

#include <string_view>

namespace quiz {
namespace {

struct OtherAnswer {
  int country, category;
  std::string_view text;
};

// Written by tools/world/facts.mjs with the database it belongs to.
constexpr OtherAnswer kOtherAnswers[] = {
#include "quiz/other_true_answers_table.inc"
};

}  // namespace

std::vector<std::string> OtherTrueAnswers(int country, int category) {
  std::vector<std::string> out;
  for (const OtherAnswer& a : kOtherAnswers)
    if (a.country == country && a.category == category) out.emplace_back(a.text);
  return out;
}

bool AlsoTrue(int country, int category, const std::string& text) {
  for (const OtherAnswer& a : kOtherAnswers)
    if (a.country == country && a.category == category && a.text == text) return true;
  return false;
}

}  // namespace quiz
