// The options layer's one state: the origin list of the options screen and
// the working tables of the sound card setup.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/state.h"
#include "platform/kit/kit.h"

namespace options {

struct State {
  // Origin list: the names of the admitted countries, items 1..n (item 0
  // holds nothing), and their marks, all 0.
  std::vector<std::string> originList;
  std::vector<uint8_t> originMarks;
  // The list as shown, in alphabetical order: row r names list position
  // originOrder[r].
  std::vector<std::string> originRows;
  std::vector<int> originOrder;
  // The country numbers the list was built for.
  std::vector<int> listCountries;
  // The origin whose name the origin box shows; 0 makes the box rewrite.
  int originShown = 0;

  // Sound card setup: one state per option (1 = chosen) and, per group, the
  // chosen option and its box position (element 0 unused).
  std::array<int, 5> portChosen{};
  std::array<int, 7> interruptChosen{};
  std::array<int, 4> dmaChosen{};
  std::array<int, 4> portRecord{}, interruptRecord{}, dmaRecord{};
  // The images the music and effects buttons show now.
  platform::Image musicButton, effectsButton;
  // Background and window blocks of the screens' message windows.
  platform::Image background, windowBlock;
  // The card choices last written into BLASTER.BAT by this run; port 0
  // when it has not been written.
  int blasterPort = 0, blasterInterrupt = 0, blasterDma = 0;
  // The card choices of the configuration as saved (as CONFIG.DAT holds
  // them, or the shipped ones played with): what BLASTER.BAT must say when
  // the options screen is left.
  int savedPort = 0, savedInterrupt = 0, savedDma = 0;
};

State& state();
void ResetState();

}  // namespace options
