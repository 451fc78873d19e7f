#include "quiz/answer_choices.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/country_database.h"
#include "platform/platform.h"
#include "quiz/flag_likeness.h"
#include "quiz/other_true_answers.h"
#include "quiz/state.h"

namespace quiz {
namespace {

// Random candidates are drawn this many times before the draw takes its
// wrong answers straight from the texts that differ; with the shipped
// database a draw needs a handful of attempts at most.
constexpr int kRandomAttempts = 1000;

int DrawCountry() { return platform::Floor(platform::Random() * data::kCountries + 1); }

// The country that belongs to no continent is never played, so its facts
// are never offered either.
constexpr int kNeverPlayed = 87;

// Category c's answer for a country: the text of its database field, empty
// for a category whose answers are drawn rather than read.
const std::string& Fact(const data::CountryFacts& f, int c) {
  static const std::string kNone;
  const data::Category* k = data::FindCategory(c);
  return k != nullptr && k->field >= 1 && k->field <= data::kFields ? f[static_cast<size_t>(k->field)] : kNone;
}

// Row i of the answer table: every category's answer for country d.
void FillRow(AnswerTable& a, int i, const data::CountryFacts& d) {
  for (int c = 1; c <= data::CategoryCount(); ++c) a[i][c] = Fact(d, c);
}

// Whether text is also true of country for category c (its field's
// other true answers).
bool AlsoTrueOf(int country, int c, const std::string& text) {
  const data::Category* k = data::FindCategory(c);
  return k != nullptr && k->field >= 1 && AlsoTrue(country, k->field, text);
}

bool Distinct(const AnswerTable& a, int c) {
  return a[1][c] != a[2][c] && a[1][c] != a[3][c] && a[2][c] != a[3][c];
}

// The figure at the start of an area, density or urbanisation text
// ("40,5 %", "9 833 517 km²").
double Figure(const std::string& text) {
  std::string number;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch >= '0' && ch <= '9')
      number += ch;
    else if (ch == ',' || ch == '.')
      number += '.';
    else if (ch == ' ' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
      continue;  // "9 833 517"
    else
      break;
  }
  return std::atof(number.c_str());
}

}  // namespace

bool FairWrongAnswer(const std::string& right, const std::string& wrong, int c) {
  if (wrong.empty() || wrong == right || data::LabelsNear(right, wrong)) return false;
  const data::Category* k = data::FindCategory(c);
  if (k == nullptr || k->kind != data::AnswerKind::kNumberWithUnit) return true;
  const double r = Figure(right), w = Figure(wrong);
  return std::fabs(w - r) >= 0.2 * r;
}

namespace {

// Countries other than country whose text for c is a fair wrong answer and
// differs from every text in avoid.
std::vector<int> Others(const std::vector<data::CountryFacts>& db, int country, int c,
                        const std::vector<std::string>& avoid) {
  std::vector<int> out;
  for (int d = 1; d <= data::kCountries; ++d) {
    if (d == country || d == kNeverPlayed || !FairWrongAnswer(Fact(db[country], c), Fact(db[d], c), c) ||
        AlsoTrueOf(country, c, Fact(db[d], c)))
      continue;
    bool clash = false;
    for (const std::string& t : avoid) clash = clash || Fact(db[d], c) == t;
    if (!clash) out.push_back(d);
  }
  return out;
}

int Pick(const std::vector<int>& from) {
  return from[static_cast<size_t>(platform::Floor(platform::Random() * static_cast<double>(from.size())))];
}

bool Askable(const std::vector<data::CountryFacts>& db, int country, int c) {
  const std::string& own = Fact(db[country], c);
  if (own.empty()) return false;
  const std::vector<int> first = Others(db, country, c, {own});
  if (first.empty()) return false;
  // Any one of them has a partner exactly when two different texts remain.
  return !Others(db, country, c, {own, Fact(db[first.front()], c)}).empty();
}

}  // namespace

namespace {

bool IsFlags(int c) {
  const data::Category* k = data::FindCategory(c);
  return k != nullptr && k->kind == data::AnswerKind::kFlag;
}

// A flag question asks about the flag of another country than the one the
// participant is in, whose own flag the dashboard shows: one of the
// continents in play, never number 87. Its two wrong names are any two
// other countries, or with "banderas parecidas" the two whose flags look
// most like it, so that the colours must be looked at, not the continent
// guessed. The answers are the countries' names.
int DrawFlagChoices(const std::vector<data::CountryFacts>& db, int country, int category) {
  const data::State& d = data::state();
  std::vector<int> askable;
  for (int k : data::AdmittedCountries(d.config))
    if (k != country && k != kNeverPlayed) askable.push_back(k);
  if (askable.empty())
    for (int k = 1; k <= data::kCountries; ++k)
      if (k != country && k != kNeverPlayed) askable.push_back(k);
  const int asked = Pick(askable);
  std::vector<int> wrong;
  if (data::SettingOn(data::Setting::kFlagsAlike)) {
    for (int n = 0; n < 2; ++n) {
      int best = 0;
      for (int k = 1; k <= data::kCountries; ++k) {
        if (k == country || k == asked || k == kNeverPlayed || (n == 1 && k == wrong[0])) continue;
        if (best == 0 || FlagDifference(asked, k) < FlagDifference(asked, best)) best = k;
      }
      wrong.push_back(best);
    }
  } else {
    while (wrong.size() < 2) {
      const int k = DrawCountry();
      if (k != country && k != asked && k != kNeverPlayed && (wrong.empty() || k != wrong[0])) wrong.push_back(k);
    }
  }
  AnswerTable& a = state().answers;
  const int pos = platform::Floor(platform::Random() * 3 + 1);
  for (int i = 1, w = 0; i <= 3; ++i) {
    const int k = i == pos ? asked : wrong[static_cast<size_t>(w++)];
    FillRow(a, i, db[static_cast<size_t>(k)]);
    a[i][category] = d.countryNames[k];
  }
  return pos;
}

}  // namespace

CategorySet AskableCategories(int country) {
  CategorySet ok{};
  if (country < 1 || country > data::kCountries) return ok;
  const auto db = data::ReadCountryDatabase();
  for (int c = 1; c <= data::CategoryCount(); ++c) ok[c] = IsFlags(c) || Askable(db, country, c);
  return ok;
}

int FlagQuestionCountry(int category, int rightPosition) {
  if (!IsFlags(category) || rightPosition < 1 || rightPosition > 3) return 0;
  const std::string& name = state().answers[rightPosition][category];
  for (int k = 1; k <= data::kCountries; ++k)
    if (data::state().countryNames[k] == name) return k;
  return 0;
}

int DrawAnswerChoices(int country, int category) {
  if (country < 1 || country > data::kCountries || data::FindCategory(category) == nullptr) return 0;
  const auto db = data::ReadCountryDatabase();
  if (IsFlags(category)) return DrawFlagChoices(db, country, category);
  if (!Askable(db, country, category)) return 0;
  AnswerTable& a = state().answers;
  for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
    const int pos = platform::Floor(platform::Random() * 3 + 1);
    bool fair = true;
    for (int i = 1; i <= 3; ++i) {
      int d = DrawCountry();
      while (d == country) d = DrawCountry();
      if (i == pos)
        d = country;
      else
        fair = fair && d != kNeverPlayed && FairWrongAnswer(Fact(db[country], category), Fact(db[d], category), category) &&
               !AlsoTrueOf(country, category, Fact(db[d], category));
      FillRow(a, i, db[d]);
    }
    if (fair && Distinct(a, category)) return pos;
  }
  // Few countries differ in this category: take the two wrong answers from
  // those that do, so the draw always ends.
  const int pos = platform::Floor(platform::Random() * 3 + 1);
  const std::string& right = Fact(db[country], category);
  const int first = Pick(Others(db, country, category, {right}));
  const int second = Pick(Others(db, country, category, {right, Fact(db[first], category)}));
  const int wrong[2] = {first, second};
  for (int i = 1, w = 0; i <= 3; ++i) {
    const int d = i == pos ? country : wrong[w++];
    FillRow(a, i, db[d]);
  }
  return pos;
}

}  // namespace quiz
