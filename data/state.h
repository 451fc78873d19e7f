// The tables every layer reads for the whole run: the country tables, the
// continent string, the configuration values, the three palettes, the font,
// the images of GRAFICOS.DBG and the sound state. Start-up fills them; the
// options screen and the game change some of them.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/categories.h"
#include "data/country_map.h"
#include "data/settings.h"
#include "platform/kit/kit.h"
#include "platform/texts.h"

namespace data {

constexpr int kCountries = 187;
constexpr int kConfigValues = 24;

// The places of CONFIG.DAT's values, which never move: 1..10 switch the
// categories (each row of data/categories.h names its own), 11..15 the
// continents (kContinentTable), 16..24 the rest.
namespace slot {
constexpr int kFirstFlag = 1, kLastFlag = 15;
constexpr int kJokers = 16, kMoney = 17, kFailureLimit = 18, kOrigin = 19, kPort = 20, kInterrupt = 21, kDma = 22,
              kMusic = 23, kEffects = 24;
}  // namespace slot

// The five continents of the game: code (as in kContinents), the CONFIG.DAT
// value that admits it and the options screen's label and hot letter.
struct Continent {
  int code;
  int configSlot;
  platform::TextId label;  // its switch, the hot letter marked
};
inline constexpr std::array<Continent, 5> kContinentTable = {{
    {4, 11, platform::TextId::kContinentAmerica},
    {3, 12, platform::TextId::kContinentAfrica},
    {1, 13, platform::TextId::kContinentAsia},
    {2, 14, platform::TextId::kContinentEurope},
    {5, 15, platform::TextId::kContinentOceania},
}};

// Continent code of each country: character k - 1 is country k.
// 4 América, 3 Africa, 1 Asia, 2 Europa, 5 Oceanía, 0 none (country 87).
inline constexpr std::string_view kContinents =
    "1222344134452411424344341233131343241143311344234443412351223334244543334442412111122405441241135113133221313132433421331351433255114544522412343235542443333113133224311335431531454112333";

constexpr int kAmericaCountries = 46;
constexpr int kAfricaCountries = 53;
constexpr int kAsiaCountries = 42;
constexpr int kEuropaCountries = 30;
constexpr int kOceaniaCountries = 15;
constexpr int kCountriesWithoutContinent = 1;

constexpr int CountContinent(char code) {
  int n = 0;
  for (char c : kContinents) n += c == code;
  return n;
}
static_assert(kContinents.size() == kCountries);
static_assert(CountContinent('4') == kAmericaCountries);
static_assert(CountContinent('3') == kAfricaCountries);
static_assert(CountContinent('1') == kAsiaCountries);
static_assert(CountContinent('2') == kEuropaCountries);
static_assert(CountContinent('5') == kOceaniaCountries);
static_assert(CountContinent('0') == kCountriesWithoutContinent);
static_assert(kContinents[87 - 1] == '0');

// Continent code 0..5 of country k (1..187); 0 outside.
int ContinentOf(int country);
// The CONFIG.DAT value (11..15) that admits a continent code, 0 for none.
int ContinentFlag(int code);

// The 24 values of CONFIG.DAT, in file order, under their names. Values are
// kept as read; the accessors below clamp at the point of use.
struct Config {
  // The switches by their CONFIG.DAT value 1..15 (element 0 unused): the
  // categories' configSlot, the continents' configSlot.
  std::array<int16_t, slot::kLastFlag + 1> flags{};
  int16_t jokersAtStart = 0;    // value 16
  int32_t moneyAtStart = 0;     // value 17 (the password raises it)
  int16_t failureLimit = 0;     // value 18
  int16_t origin = 0;           // value 19: a list position
  int16_t portChoice = 0;       // value 20: 1..4 = 220H..280H
  int16_t interruptChoice = 0;  // value 21: 1..6 = IRQ 2,3,4,5,7,10
  int16_t dmaChoice = 0;        // value 22: 1..3 = DMA 0,1,3
  int16_t musicFlag = 0;        // value 23
  int16_t effectsFlag = 0;      // value 24
};

// A flag counts as on when it is not zero (hand-written files may hold 2).
inline bool On(int flag) { return flag != 0; }
// Category k is on: its CONFIG.DAT switch is, or for a category without
// one, its setting in AJUSTES.TXT.
bool CategoryOn(const Config& c, int category);
bool AnyCategoryOn(const Config& c);          // a question can be asked
bool ContinentOn(const Config& c, int code);  // continent code 1..5
// Whether country k (1..187) is in the game: in the chosen country set
// (data/country_sets.h), or with none chosen, in an admitted continent.
bool CountryAdmitted(const Config& c, int country);
// The countries a game takes, by number from 1 up; the teacher's list is
// read once for all of them.
std::vector<int> AdmittedCountries(const Config& c);
// Values that index a table, clamped into range where they are used.
int OriginPosition(const Config& c, int listLength);  // 1..listLength (1 when empty)
int PortChoice(const Config& c);                      // 1..4
int InterruptChoice(const Config& c);                 // 1..6
int DmaChoice(const Config& c);                       // 1..3

// Sound state derived at start-up and by the sound card setup.
struct SoundState {
  int driverPresent = 0;
  int musicActive = 0;
  int voiceEffectsActive = 0;
  std::string buttonSound;  // "" silent, "PC" speaker, else a voice file
  std::string exitSound;
};

// A country's names as a question says them (data/country_names.h).
struct CountryName {
  std::string full;  // "Perú", code page 850
  std::string of;    // "del Perú"
};
using CountryNames = std::array<CountryName, kCountries + 1>;  // by country number, [0] empty

// The data layer's one state.
struct State {
  // Country tables by country number 1..187 (element 0 holds nothing).
  std::array<std::string, kCountries + 1> countryNames;
  CountryNames names;  // NOMBRES.TXT
  bool namesLoaded = false;
  std::array<std::array<std::string, 3>, kCountries + 1> coordinateTexts;  // [k][1], [k][2]
  std::array<std::array<int, 3>, kCountries + 1> mapPositions{};           // [k][1] x, [k][2] y

  Config config;
  CountryMap countryMap;                  // PAISES.MAP
  Settings settings = DefaultSettings();  // AJUSTES.TXT
  // The class code of the command line (--clase, 0: none): in play for
  // the whole run, whatever AJUSTES.TXT says each time it is read; only
  // "Grabar" on "Más opciones" would save it.
  int32_t classCodeForRun = 0;

  platform::Palette panelPalette{};
  platform::Palette picturePalette{};
  platform::Palette blackPalette{};  // never changed
  platform::FontRecord font{};

  // GRAFICOS.DBG, in bundle order.
  std::array<platform::Image, 5> portraits;  // 1..4
  platform::Image exitButton;
  platform::Image effectsOn;
  platform::Image musicOn;
  platform::Image effectsOff;
  platform::Image musicOff;
  platform::Image joker;

  SoundState sound;
  // The question categories (data/categories.h).
  std::span<const Category> categories = DefaultCategories();
  bool configClampNoted = false;  // the note on out-of-range settings was given
  // The user's CONFIG.DAT could not be read when it was last loaded: the
  // shipped settings are played with.
  bool configDamaged = false;
};

State& state();
void ResetState();

}  // namespace data
