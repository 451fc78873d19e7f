// The world files in assets/ against their committed sources in tools/world:
// the country list's structure and order, the facts, the map positions, the
// flags, and that the binary stage rebuilds every file byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/collation.h"
#include "data/country_database.h"
#include "data/country_index.h"
#include "data/gif_writer.h"
#include "data/state.h"
#include "platform/files/cp850.h"
#include "platform/kit/png_file.h"
#include "quiz/other_true_answers.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

const std::string kSource = TROTAMAPA_SOURCE_DIR;
const std::string kAssets = kSource + "/assets/";
const std::string kWorld = kSource + "/tools/world/";

std::vector<std::vector<std::string>> ReadTsv(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, '\t')) f.push_back(cell);
    if (!line.empty() && line.back() == '\t') f.push_back("");
    rows.push_back(f);
  }
  return rows;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lists' own Spanish collation key: case and accents ignored, ñ
// between n and o, blanks before punctuation before letters.
std::string CollationKey(const std::string& cp850) { return data::SpanishSortKey(cp850); }

struct World {
  data::CountryIndex index = data::ReadCountryIndex(kAssets + "PAISES.NDX");
  std::vector<std::vector<std::string>> selection = ReadTsv(kWorld + "selection.tsv");
  std::vector<std::vector<std::string>> places = ReadTsv(kWorld + "places.tsv");
  data::CountryFacts Facts(int k) const {
    return data::RecordFields(data::ReadCountryRecord(kAssets + "PAISES.DBF", k));
  }
};

const World& world() {
  static const World w;
  return w;
}

TEST(CountryList, ContinentsMatchTheContinentStringDigitForDigit) {
  const auto& sel = world().selection;
  ASSERT_EQ(sel.size(), 187u);
  std::map<char, int> count;
  for (size_t i = 0; i < sel.size(); i++) {
    EXPECT_EQ(sel[i][0], std::to_string(i + 1));
    EXPECT_EQ(sel[i][3][0], data::kContinents[i]) << sel[i][1];
    EXPECT_EQ(platform::Utf8ToCp850(sel[i][1]), world().index[i + 1].name) << i + 1;
    count[sel[i][3][0]]++;
  }
  EXPECT_EQ(count['4'], 46);
  EXPECT_EQ(count['3'], 53);
  EXPECT_EQ(count['1'], 42);
  EXPECT_EQ(count['2'], 30);
  EXPECT_EQ(count['5'], 15);
  EXPECT_EQ(count['0'], 1);
  EXPECT_EQ(sel[86][3], "0");
  std::set<std::string> iso;
  for (const auto& r : sel) iso.insert(r[2]);
  EXPECT_EQ(iso.size(), 187u) << "a place listed twice";
}

// The screens sort the lists by name; the numbers still follow Spanish
// alphabetical order apart from the entries marked out of order, where the
// continent string leaves no other place.
TEST(CountryList, NamesFollowSpanishCollationExceptTheMarkedEntries) {
  std::string last;
  int marked = 0;
  for (int k = 1; k <= 187; k++) {
    if (world().selection[k - 1].size() > 6 && world().selection[k - 1][6] == "out-of-order") {
      marked++;
      continue;
    }
    std::string key = CollationKey(world().index[k].name);
    EXPECT_LT(last, key) << world().index[k].name;
    last = key;
  }
  EXPECT_LE(marked, 31);
}

TEST(CountryList, CollationKeyIgnoresCaseAndAccentsAndPutsEnyeAfterN) {
  EXPECT_EQ(CollationKey("Peru"), CollationKey(platform::Utf8ToCp850("Perú")));
  EXPECT_EQ(CollationKey("PERU"), CollationKey("peru"));
  EXPECT_LT(CollationKey("Nueva"), CollationKey(platform::Utf8ToCp850("Ñu")));
  EXPECT_LT(CollationKey(platform::Utf8ToCp850("Ñu")), CollationKey("Oman"));
  EXPECT_LT(CollationKey("Corea del Sur"), CollationKey("Coreano"));
}

TEST(CountryIndex, CoordinateTextsHaveTheScreenForm) {
  for (int k = 1; k <= 187; k++) {
    const auto& r = world().index[k];
    ASSERT_EQ(r.coordinate1.size(), 7u) << k;
    ASSERT_EQ(r.coordinate2.size(), 8u) << k;
    EXPECT_EQ(static_cast<unsigned char>(r.coordinate1[2]), 248) << k;
    EXPECT_EQ(static_cast<unsigned char>(r.coordinate2[3]), 248) << k;
    EXPECT_TRUE(r.coordinate1[6] == 'N' || r.coordinate1[6] == 'S') << k;
    EXPECT_TRUE(r.coordinate2[7] == 'E' || r.coordinate2[7] == 'O') << k;  // O: oeste
  }
}

// Blank fields are facts the source lacks or a field cannot hold: number
// 87 has only its area and government; others lack at most a few.
TEST(CountryDatabase, FieldsFitTheirWidthAndBlanksAreFew) {
  std::vector<std::set<std::string>> distinct(data::kFields + 1);
  int blanks = 0;
  for (int k = 1; k <= 187; k++) {
    auto f = world().Facts(k);
    for (int c = 1; c <= data::kFields; c++) {
      EXPECT_LE(static_cast<int>(f[c].size()), data::kFieldWidth[c]);
      if (!f[c].empty()) EXPECT_NE(f[c][0], ' ') << k << " field " << c;
      if (k != 87 && f[c].empty()) blanks++;
      if (k != 87 && !f[c].empty()) distinct[c].insert(f[c]);
    }
    EXPECT_FALSE(f[1].empty()) << k;
    EXPECT_EQ(f[1].find_first_not_of("0123456789"), std::string::npos) << k;
    EXPECT_EQ(f[3].find_first_not_of("0123456789"), std::string::npos) << k;
  }
  EXPECT_LT(blanks, 60);
  for (int c = 1; c <= data::kFields; c++) EXPECT_GE(distinct[c].size(), 3u) << "category " << c;
}

// No label of a category is a broader form of another: none starts with
// another whole label ("República" and "República federal", "Maquinaria"
// and "Maquinaria y equipos"), and no umbrella term stands beside its
// members ("Cristianismo" beside "Catolicismo", "Cereales" beside "Trigo").
TEST(CountryDatabase, NoLabelIsBroaderThanAnother) {
  const std::set<std::string> umbrellas = {"Cristianismo", "Cereales", "Maquinaria", "Hortalizas", "Frutas",
                                           "Monarqu\xA1"
                                           "a",
                                           "Rep\xA3"
                                           "blica",
                                           "Africanos",
                                           "Bant\xA3"
                                           "es",
                                           "Asi\xA0ticos", "Alimentos", "Combustibles", "Minerales",
                                           "Az\xA3"
                                           "car",
                                           "Blancos", "Europeos", "Melanesios", "Negros"};
  for (int c = 2; c <= data::kFields; c++) {
    if (c == 3 || c == 4) continue;
    std::set<std::string> labels;
    for (int k = 1; k <= 187; k++)
      if (k != 87 && !world().Facts(k)[c].empty()) labels.insert(world().Facts(k)[c]);
    // A label that starts with another ("\xB5rabes y amazigh") stands only where
    // the shorter one is listed as also true of every country it answers for,
    // so the two are never offered against each other.
    auto coveredBy = [&](const std::string& narrow, const std::string& broad) {
      for (int k = 1; k <= 187; k++)
        if (world().Facts(k)[c] == narrow && !quiz::AlsoTrue(k, c, broad)) return false;
      return true;
    };
    for (const std::string& a : labels) {
      EXPECT_EQ(umbrellas.count(a), 0u) << a;
      for (const std::string& b : labels)
        if (a != b && c != 2 && !coveredBy(b, a)) {
          EXPECT_NE(b.rfind(a + " ", 0), 0u) << a << " / " << b;
        }
    }
  }
}

// Area, density and capital of every country against the figures taken
// from the Factbook extract (tools/world/places.tsv, made from factbook.tsv).
TEST(CountryDatabase, FactsAgreeWithTheSourceFigures) {
  std::map<std::string, std::string> capitals;
  for (const auto& v : ReadTsv(kWorld + "vocabulary.tsv"))
    if (v[0] == "capital") capitals[v[1]] = v[2];
  std::set<std::string> pickedCapital;
  for (const auto& v : ReadTsv(kWorld + "picks.tsv"))
    if (v[1] == "capital") pickedCapital.insert(v[0]);
  for (int k = 1; k <= 187; k++) {
    const auto& p = world().places[k - 1];
    ASSERT_EQ(p[0], std::to_string(k));
    auto f = world().Facts(k);
    EXPECT_EQ(f[1], std::to_string(std::llround(std::stod(p[10])))) << p[2];
    // Blank from 1000/km\xFD up (three characters) and under 1 (it would read 0).
    const long long density = p[8].empty() ? 0 : std::llround(std::stod(p[8]) / std::stod(p[9]));
    if (density >= 1 && density <= 999)
      EXPECT_EQ(f[3], std::to_string(std::llround(std::stod(p[8]) / std::stod(p[9])))) << p[2];
    else
      EXPECT_EQ(f[3], "") << p[2];
    if (pickedCapital.count(p[1])) continue;
    std::string capital = p[4].empty() ? "" : capitals.count(p[4]) ? capitals[p[4]]
                                                                   : p[4];
    EXPECT_EQ(f[2], platform::Utf8ToCp850(capital)) << p[2];
  }
}

// Every position lies on a land pixel of the map and within 2 pixels of
// its capital (the coordinates in places.tsv) in the map's projection.
TEST(WorldMap, PositionsLieOnLandNearTheirCapital) {
  data::GifPicture map = data::ReadGif(kAssets + "PLANISF.000");
  ASSERT_EQ(map.width, 320);
  ASSERT_EQ(map.height, 139);
  for (int k = 1; k <= 187; k++) {
    const auto& r = world().index[k];
    const auto& p = world().places[k - 1];
    uint8_t pixel = map.pixels[(r.y - 61) * 320 + r.x];
    EXPECT_TRUE(pixel >= 104 && pixel <= 110) << p[2] << " pixel " << int(pixel);
    if (p[5].empty()) continue;  // no capital: the centre of the place
    int cx = static_cast<int>(std::floor((std::stod(p[6]) + 180) / 1.125));
    int cy = static_cast<int>(std::floor((84 - std::stod(p[5])) / 1.125)) + 61;
    EXPECT_LE(std::abs(cx - r.x), 2) << p[2];
    EXPECT_LE(std::abs(cy - r.y), 2) << p[2];
  }
}

// The Factbook extract's rows by GEC code, as column name -> text.
std::map<std::string, std::map<std::string, std::string>> Extract() {
  std::ifstream in(kWorld + "factbook.tsv");
  std::string line;
  std::getline(in, line);  // source and date
  std::getline(in, line);
  std::vector<std::string> head;
  std::stringstream hs(line);
  for (std::string h; std::getline(hs, h, '\t');) head.push_back(h);
  std::map<std::string, std::map<std::string, std::string>> rows;
  while (std::getline(in, line)) {
    std::map<std::string, std::string> row;
    size_t start = 0;
    for (const std::string& h : head) {
      size_t tab = line.find('\t', start);
      row[h] = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
      start = tab == std::string::npos ? line.size() : tab + 1;
    }
    rows[row["code"]] = row;
  }
  return rows;
}

// "38 53 N, 77 02 W" in degrees; minutes past 59 are hundredths of a degree
// ("50 84 N, 4 35 E", Brussels).
bool SourceDegrees(const std::string& text, double& lat, double& lon) {
  int d1, m1, d2, m2;
  char h1, h2;
  if (std::sscanf(text.c_str(), "%d %d %c, %d %d %c", &d1, &m1, &h1, &d2, &m2, &h2) != 6) return false;
  const bool hundredths = m1 >= 60 || m2 >= 60;
  lat = (d1 + m1 / (hundredths ? 100.0 : 60.0)) * (h1 == 'S' ? -1 : 1);
  lon = (d2 + m2 / (hundredths ? 100.0 : 60.0)) * (h2 == 'W' ? -1 : 1);
  return true;
}

// Every capital lies within half a degree of the source's own coordinates
// of it, so a name lookup can never place it in a town of the same name.
TEST(WorldMap, CapitalsLieWithinHalfADegreeOfTheSourcesCoordinates) {
  // Naipyid\xA2: the source's coordinates are of Yangon, which it names first;
  // Dodoma: the source gives Dar es Salaam's.
  const std::set<std::string> otherCity = {"MM", "TZ"};
  const auto extract = Extract();
  int checked = 0;
  for (int k = 1; k <= 187; k++) {
    const auto& p = world().places[k - 1];
    const auto& sel = world().selection[k - 1];
    if (p[5].empty() || otherCity.count(p[1])) continue;
    double lat, lon;
    ASSERT_TRUE(SourceDegrees(extract.at(sel[5]).at("capital_position"), lat, lon)) << p[2];
    EXPECT_LE(std::fabs(std::stod(p[5]) - lat), 0.5) << p[2] << " " << p[4];
    EXPECT_LE(std::fabs(std::stod(p[6]) - lon), 0.5) << p[2] << " " << p[4];
    ++checked;
  }
  EXPECT_GE(checked, 180);
  // The two whose coordinates the source gives wrongly still lie in their
  // own country, far from the city the source's figures name.
  for (const char* iso : {"MM", "TZ"})
    for (const auto& p : world().places)
      if (p[1] == iso) {
        double lat, lon;
        const auto& sel = world().selection[std::stoi(p[0]) - 1];
        ASSERT_TRUE(SourceDegrees(extract.at(sel[5]).at("capital_position"), lat, lon));
        EXPECT_GT(std::fabs(std::stod(p[5]) - lat) + std::fabs(std::stod(p[6]) - lon), 1.0) << iso;
      }
}

// The answers also true of a country that the game knows are those the
// world tools wrote beside the database.
TEST(CountryDatabase, OtherTrueAnswersAreTheToolsTable) {
  const std::map<std::string, int> category = {{"capital", 2}, {"government", 5}, {"ethnic", 6}, {"religion", 7}, {"import", 8}, {"export", 9}, {"farm", 10}};
  std::map<std::pair<int, int>, std::vector<std::string>> table;
  for (const auto& r : ReadTsv(kWorld + "other_answers.tsv"))
    table[{std::stoi(r[0]), category.at(r[2])}].push_back(platform::Utf8ToCp850(r[3]));
  EXPECT_GE(table.size(), 30u);
  for (int k = 1; k <= 187; k++)
    for (int c = 1; c <= data::kFields; c++) {
      auto it = table.find({k, c});
      EXPECT_EQ(quiz::OtherTrueAnswers(k, c), it == table.end() ? std::vector<std::string>{} : it->second) << k << " " << c;
      for (const std::string& t : quiz::OtherTrueAnswers(k, c)) EXPECT_NE(t, world().Facts(k)[c]) << k;
    }
  // Second capitals are kept: La Paz and Sucre, Pretoria and Ciudad del Cabo.
  EXPECT_EQ(quiz::OtherTrueAnswers(22, 2), std::vector<std::string>{"Sucre"});
  EXPECT_EQ(world().Facts(22)[2], "La Paz");
}

TEST(WorldMap, ShowsSeaAndLandInTheMapEntriesOfThePalette) {
  data::GifPicture map = data::ReadGif(kAssets + "PLANISF.000");
  std::map<int, int> count;
  for (uint8_t px : map.pixels) count[px]++;
  for (const auto& [index, n] : count) EXPECT_TRUE(index >= 100 && index <= 133) << index;
  int sea = count[100] + count[101] + count[102] + count[103];
  EXPECT_GT(sea, 320 * 139 / 2);
  EXPECT_LT(sea, 320 * 139 * 8 / 10);
}

// The map is political: every country on the raster map_ids.png shows one
// fill (104..108), countries that touch never share it, a border pixel (110)
// lies between two of them unless both are single pixels, and each position
// is on its own country's pixels, or on a one-pixel island it shares with a
// neighbour of the same pixel.
TEST(WorldMap, NeighboursDifferAndBordersSeparateThem) {
  data::GifPicture map = data::ReadGif(kAssets + "PLANISF.000");
  platform::IndexedPicture ids;
  ASSERT_TRUE(platform::ReadPng(kWorld + "map_ids.png", ids));
  ASSERT_EQ(ids.width, 320);
  ASSERT_EQ(ids.height, 139);
  ASSERT_EQ(map.pixels.size(), ids.pixels.size());
  auto id = [&](int x, int y) { return ids.pixels[static_cast<size_t>(y * 320 + (x + 320) % 320)]; };
  auto px = [&](int x, int y) { return map.pixels[static_cast<size_t>(y * 320 + (x + 320) % 320)]; };
  auto name = [](int k) { return world().places[static_cast<size_t>(k - 1)][2]; };
  std::map<int, std::set<int>> fills;
  std::map<int, int> size;
  for (int y = 0; y < 139; y++)
    for (int x = 0; x < 320; x++) {
      size[id(x, y)]++;
      if (id(x, y) && px(x, y) >= 104 && px(x, y) <= 108) fills[id(x, y)].insert(px(x, y));
    }
  for (const auto& [k, n] : size) {
    if (k == 0 || k == 66) continue;  // Greenland: its fill rings the ice
    EXPECT_EQ(fills[k].size(), 1u) << name(k);
  }
  for (int y = 0; y < 139; y++)
    for (int x = 0; x < 320; x++) {
      int a = id(x, y);
      if (!a) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        if (y + dy < 0 || y + dy >= 139) continue;
        int b = id(x + dx, y + dy);
        if (!b || b == a || fills[a].empty() || fills[b].empty()) continue;
        EXPECT_NE(*fills[a].begin(), *fills[b].begin()) << name(a) << " / " << name(b);
        if ((dx == 0 || dy == 0) && (size[a] > 1 || size[b] > 1)) {
          EXPECT_TRUE(px(x, y) == 110 || px(x + dx, y + dy) == 110) << name(a) << " / " << name(b);
        }
      }
    }
  for (int k = 1; k <= 187; k++) {
    const auto& r = world().index[k];
    int here = id(r.x, r.y - 61);
    if (here == k) continue;
    EXPECT_EQ(size[k], 0) << name(k);
    const auto& other = world().index[here];
    EXPECT_TRUE(here != 0 && other.x == r.x && other.y == r.y) << name(k);
  }
}

// Running the binary stage again on the committed sources gives the very
// same files.
TEST(WorldFiles, BinaryStageRebuildsEveryFileByteForByte) {
  const std::filesystem::path dir = tests::ScratchDir();
  const std::string out = (dir / "world").string();
  std::string assetgen = std::string(TROTAMAPA_BINARY_DIR) + "/tools/assetgen/assetgen";
  ASSERT_TRUE(std::filesystem::exists(assetgen));
  const tests::RunResult r = tests::Run({kWorld + "build", "--binary", assetgen, out}, dir, {.program = "/bin/sh"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* name : {"PAISES.NDX", "PAISES.DBF", "NOMBRES.TXT", "PLANISF.000", "PAISES.MAP", "BANDERAS.DBG"}) {
    if (!std::filesystem::exists(kAssets + name)) continue;
    EXPECT_EQ(ReadBytes(out + "/" + name), ReadBytes(kAssets + name)) << name;
  }
}

}  // namespace

namespace {

// Flags are 96 x 40 in the flag entries of the palette (with black, white
// and the panel grey around them), and no two playable countries share one.
// Number 87 flies the flag of Australia, as its territory.
TEST(Flags, EveryFlagFitsItsSlotAndPlayableFlagsAreDistinct) {
  std::vector<uint8_t> bundle = ReadBytes(kAssets + "BANDERAS.DBG");
  ASSERT_EQ(bundle.size(), 187u * 3846u);
  std::map<std::vector<uint8_t>, int> seen;
  for (int k = 1; k <= 187; k++) {
    const uint8_t* slot = bundle.data() + (k - 1) * 3846;
    ASSERT_EQ(slot[0] | slot[1] << 8, 95) << k;
    ASSERT_EQ(slot[2] | slot[3] << 8, 39) << k;
    std::vector<uint8_t> pixels(slot + 4, slot + 4 + 96 * 40);
    for (uint8_t p : pixels) ASSERT_TRUE(p == 0 || p == 7 || p == 15 || (p >= 153 && p <= 204)) << k;
    if (k == 87) continue;
    auto [it, fresh] = seen.emplace(pixels, k);
    EXPECT_TRUE(fresh) << "flag " << k << " equals flag " << it->second;
  }
}

}  // namespace

namespace {

// Every name and text answer of the world files is good Spanish to
// hunspell's es_ES dictionary, apart from the reviewed list of proper names
// (capitals, peoples) and dictionary words hunspell lacks,
// tools/world/proper_names.txt.
TEST(WorldWords, HunspellKnowsEveryWordOutsideTheReviewedNames) {
  if (std::system("command -v hunspell >/dev/null 2>&1 && test -f /usr/share/hunspell/es_ES.dic") != 0)
    GTEST_SKIP() << "hunspell with its Spanish dictionary is not installed";
  const std::string list = std::string(TROTAMAPA_BINARY_DIR) + "/world_texts.txt";
  {
    std::ofstream out(list, std::ios::binary);
    for (int k = 1; k <= 187; k++) {
      out << platform::Cp850ToUtf8(world().index[k].name) << "\n";
      const auto f = world().Facts(k);
      for (int c : {2, 5, 6, 7, 8, 9, 10}) out << platform::Cp850ToUtf8(f[c]) << "\n";
    }
  }
  const std::string cmd = "hunspell -d es_ES -p '" + kWorld + "proper_names.txt' -i utf-8 -l '" + list + "' | sort -u";
  std::string unknown;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) unknown += buf;
    pclose(p);
  }
  EXPECT_EQ(unknown, "") << "words hunspell does not know, outside tools/world/proper_names.txt";
}

}  // namespace
