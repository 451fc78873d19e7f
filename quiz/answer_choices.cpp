#include "quiz/answer_choices.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/country_database.h"
#include "platform/platform.h"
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

bool Distinct(const AnswerTable& a, int c) {
  return a[1][c] != a[2][c] && a[1][c] != a[3][c] && a[2][c] != a[3][c];
}

// The figure at the start of an area, density or urbanisation text ("40,5%").
double Figure(const std::string& text) {
  std::string number;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') number += ch;
    else if (ch == ',' || ch == '.') number += '.';
    else break;
  }
  return std::atof(number.c_str());
}

// Labels of the database's vocabulary that exclude each other by their
// definitions but can both be said of one country (a transitional
// government under a presidential constitution, Brazil's "pardos" as
// mestizos): never offered beside each other. Code page 850.
constexpr std::string_view kNearLabels[][2] = {
    {"Pardos", "Mestizos"},
    {"Afrodescendientes", "Mestizos"},
    {"Rep\xA3" "blica teocr\xA0tica", "Rep\xA3" "blica presidencial"},
    {"Gobierno de transici\xA2n", "Rep\xA3" "blica presidencial"},
    {"Gobierno militar", "Rep\xA3" "blica presidencial"},
    // Juntas govern as transitions ("Transition President").
    {"Gobierno militar", "Gobierno de transici\xA2n"},
    // A plantain is a banana.
    {"Bananas", "Pl\xA0tanos machos"},
};

bool Near(const std::string& a, const std::string& b) {
  for (const auto& pair : kNearLabels)
    if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) return true;
  return false;
}

}  // namespace

bool FairWrongAnswer(const std::string& right, const std::string& wrong, int c) {
  if (wrong.empty() || wrong == right || Near(right, wrong)) return false;
  if (c != 1 && c != 3 && c != 4) return true;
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
    if (d == country || d == kNeverPlayed || !FairWrongAnswer(db[country][c], db[d][c], c) ||
        AlsoTrue(country, c, db[d][c]))
      continue;
    bool clash = false;
    for (const std::string& t : avoid) clash = clash || db[d][c] == t;
    if (!clash) out.push_back(d);
  }
  return out;
}

int Pick(const std::vector<int>& from) {
  return from[static_cast<size_t>(platform::Floor(platform::Random() * static_cast<double>(from.size())))];
}

bool Askable(const std::vector<data::CountryFacts>& db, int country, int c) {
  if (db[country][c].empty()) return false;
  const std::vector<int> first = Others(db, country, c, {db[country][c]});
  if (first.empty()) return false;
  // Any one of them has a partner exactly when two different texts remain.
  return !Others(db, country, c, {db[country][c], db[first.front()][c]}).empty();
}

}  // namespace

std::array<bool, 11> AskableCategories(int country) {
  std::array<bool, 11> ok{};
  if (country < 1 || country > data::kCountries) return ok;
  const auto db = data::ReadCountryDatabase();
  for (int c = 1; c <= data::kCategories; ++c) ok[c] = Askable(db, country, c);
  return ok;
}

int DrawAnswerChoices(int country, int category) {
  if (country < 1 || country > data::kCountries || category < 1 || category > data::kCategories)
    return 0;
  const auto db = data::ReadCountryDatabase();
  if (!Askable(db, country, category)) return 0;
  AnswerTable& a = state().answers;
  for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
    const int pos = platform::Floor(platform::Random() * 3 + 1);
    bool fair = true;
    for (int i = 1; i <= 3; ++i) {
      int d = DrawCountry();
      while (d == country) d = DrawCountry();
      if (i == pos) d = country;
      else
        fair = fair && d != kNeverPlayed && FairWrongAnswer(db[country][category], db[d][category], category) &&
               !AlsoTrue(country, category, db[d][category]);
      for (int c = 1; c <= data::kCategories; ++c) a[i][c] = db[d][c];
    }
    if (fair && Distinct(a, category)) return pos;
  }
  // Few countries differ in this category: take the two wrong answers from
  // those that do, so the draw always ends.
  const int pos = platform::Floor(platform::Random() * 3 + 1);
  const std::string& right = db[country][category];
  const int first = Pick(Others(db, country, category, {right}));
  const int second = Pick(Others(db, country, category, {right, db[first][category]}));
  const int wrong[2] = {first, second};
  for (int i = 1, w = 0; i <= 3; ++i) {
    const int d = i == pos ? country : wrong[w++];
    for (int c = 1; c <= data::kCategories; ++c) a[i][c] = db[d][c];
  }
  return pos;
}

}  // namespace quiz
