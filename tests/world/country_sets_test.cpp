// The named country sets of the game (data/country_set_table.h) against the
// Factbook extract they were made from (tools/world/factbook.tsv) and the
// country list (tools/world/selection.tsv), each rule applied afresh here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/country_sets.h"

namespace {

const std::string kWorld = std::string(TROTAMAPA_SOURCE_DIR) + "/tools/world/";

using Row = std::map<std::string, std::string>;

// A TSV file as rows by column name; lines starting with '#' are notes.
std::vector<Row> ReadTable(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> head;
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
    if (head.empty()) {
      head = cells;
      continue;
    }
    Row r;
    for (size_t i = 0; i < head.size(); ++i) r[head[i]] = i < cells.size() ? cells[i] : "";
    rows.push_back(r);
  }
  return rows;
}

struct Sources {
  std::map<std::string, Row> profiles;  // by Factbook code
  std::vector<Row> countries;           // the country list, number 87 left out
  Sources() {
    for (Row& r : ReadTable(kWorld + "factbook.tsv")) profiles[r["code"]] = r;
    for (Row& r : ReadTable(kWorld + "selection.tsv"))
      if (r["continent"] != "0") countries.push_back(r);
  }
  const Row& Profile(const Row& country) { return profiles.at(country.at("factbook")); }
};

Sources& sources() {
  static Sources s;
  return s;
}

double SquareKm(const std::string& area) {
  std::smatch m;
  if (!std::regex_search(area, m, std::regex(R"(^([\d,.]+)\s*(million\s+)?sq km)"))) return 0;
  std::string digits = m[1].str();
  digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
  return std::stod(digits) * (m[2].matched ? 1e6 : 1);
}

std::vector<int> Members(data::CountrySet s) {
  const std::span<const int> m = data::NamedSetMembers(s);
  return {m.begin(), m.end()};
}

std::vector<int> Where(const std::function<bool(const Row& country, const Row& profile)>& rule) {
  std::vector<int> list;
  for (const Row& c : sources().countries)
    if (rule(c, sources().Profile(c))) list.push_back(std::stoi(c.at("k")));
  std::sort(list.begin(), list.end());
  return list;
}

TEST(CountrySetTable, SpanishSpeakingIsWhereSpanishIsOfficialOrNamedFirst) {
  const std::regex official(R"(\bSpanish( [\d.]+%)? \([^)]*\bofficial\b)"), first(R"(^(Castilian )?Spanish\b)");
  const std::vector<int> want = Where([&](const Row&, const Row& p) {
    const std::string& l = p.at("languages");
    return std::regex_search(l, official) || std::regex_search(l, first);
  });
  EXPECT_EQ(Members(data::CountrySet::kSpanishSpeaking), want);
  // The twenty states of the language and Puerto Rico; Belize, where more
  // speak English, and Brazil are not among them.
  EXPECT_EQ(want.size(), 21u);
  for (int k : {85, 116, 140, 71}) EXPECT_TRUE(std::count(want.begin(), want.end(), k)) << k;
  for (int k : {19, 24}) EXPECT_FALSE(std::count(want.begin(), want.end(), k)) << k;
}

TEST(CountrySetTable, EuropeanUnionIsTheMembersItsProfileNames) {
  std::smatch m;
  const std::string members = sources().profiles.at("ee").at("members");
  ASSERT_TRUE(std::regex_search(members, m, std::regex(R"(^27 countries: (.*?) \d+ overseas)")));
  std::vector<std::string> names;
  std::stringstream s(m[1].str());
  for (std::string n; std::getline(s, n, ',');) names.push_back(n.substr(n.find_first_not_of(' ')));
  ASSERT_EQ(names.size(), 27u);
  const std::vector<int> want = Where([&](const Row&, const Row& p) {
    return std::count(names.begin(), names.end(), p.at("name")) > 0;
  });
  EXPECT_EQ(Members(data::CountrySet::kEuropeanUnion), want);
  // The United Kingdom left in 2020, though its own profile still lists the
  // Union among its organisations.
  EXPECT_FALSE(std::count(want.begin(), want.end(), 142));
}

TEST(CountrySetTable, LatinAmericaIsTheUnRegion) {
  const std::vector<int> want = Where([](const Row& c, const Row& p) {
    const std::string& region = p.at("region");
    return region == "south-america" || region == "central-america-n-caribbean" || c.at("factbook") == "mx";
  });
  EXPECT_EQ(Members(data::CountrySet::kLatinAmerica), want);
  // América without the United States, Canada, Greenland and Bermuda.
  EXPECT_EQ(want.size(), 42u);
}

TEST(CountrySetTable, LargestAreTheTwentyLargestSovereignCountries) {
  std::vector<std::pair<double, int>> byArea;
  for (const Row& c : sources().countries)
    if (c.at("status") == "sovereign") byArea.push_back({SquareKm(sources().Profile(c).at("area")), std::stoi(c.at("k"))});
  std::sort(byArea.rbegin(), byArea.rend());
  std::vector<int> want;
  for (size_t i = 0; i < 20; ++i) want.push_back(byArea[i].second);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(Members(data::CountrySet::kLargest), want);
  EXPECT_GT(byArea[19].first, byArea[20].first) << "no tie at the cut";
}

}  // namespace
