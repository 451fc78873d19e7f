/*
 * Gathers the palette, font, pictures, country names and sound names that the gallery draws and
 * plays with. LoadLook tests for each data file with Have, then either reads it or fills in a
 * built-in substitute and adds the file's name to the notes, the first of which RunGallery shows
 * in its opening status line. Only absence leads to a substitute: a file that is present goes
 * straight to its reader. The sound names depend on the sound driver, so main starts the sound
 * before it calls LoadLook.
 */
#include <filesystem>

#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/sprite_bundle.h"
#include "gallery.h"
#include "platform/files/cp850.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "test_font.h"

namespace kitgallery {
namespace {

// A directory with the right name counts as missing, since only a regular file passes.
bool Have(const std::string& name) { return std::filesystem::is_regular_file(platform::DataFile(name)); }

// A framed square of colour ramps standing in for a missing picture.
platform::Image StandIn(int w, int h, int colour) {
  std::string pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      // The border takes palette index 0 and the inside runs in diagonal bands of five indices
      // from the base colour: with 47, the pixel at (1, 1) gets 47 + 2 = 49 and no pixel goes
      // above 51.
      pixels += static_cast<char>(edge ? 0 : colour + (x + y) % 5);
    }
  return data::MakeImage(w, h, pixels);
}

}  // namespace

Look LoadLook() {
  Look look;
  if (Have("PANEL.PAL")) {
    look.palette = data::ReadPalette(platform::DataFile("PANEL.PAL"));
  } else {
    look.palette = testkit::TestPalette();
    look.notes.push_back("PANEL.PAL");
  }
  if (Have("LETRAS.SET")) {
    look.font = data::ReadFont(platform::DataFile("LETRAS.SET"));
  } else {
    look.font = testkit::TestFont();
    look.notes.push_back("LETRAS.SET");
  }
  if (Have("GRAFICOS.DBG")) {
    std::vector<int> slots(data::kGraphicsSlots.begin(), data::kGraphicsSlots.end());
    const auto images = data::ReadBundle(platform::DataFile("GRAFICOS.DBG"), slots);
    look.exitButton = images[4];
    look.effectsOn = images[5];
    look.effectsOff = images[7];
    look.joker = images[9];
  } else {
    look.exitButton = StandIn(24, 24, 47);
    look.effectsOn = StandIn(36, 30, 66);
    look.effectsOff = StandIn(36, 30, 2);
    look.joker = StandIn(13, 13, 61);
    look.notes.push_back("GRAFICOS.DBG");
  }
  // The empty element 0 makes the list count from 1; RunGallery takes size() - 1 as the number of
  // countries, 20 with the built-in names.
  look.countries = {""};
  if (Have("PAISES.NDX")) {
    const data::CountryIndex index = data::ReadCountryIndex(platform::DataFile("PAISES.NDX"));
    for (int k = 1; k <= data::kCountries; ++k) look.countries.push_back(index[static_cast<size_t>(k)].name);
  } else {
    // The escapes are code page 850 bytes. "Espa\xA4" ends its literal early because a hex escape
    // would otherwise take the following "a" as another digit.
    for (const char* name : {"Alemania", "Argentina", "Brasil", "Canad\xA0", "Chile", "China", "Egipto",
                             "Espa\xA4"
                             "a",
                             "Francia", "Grecia", "India", "Italia", "Jap\xA2n", "Kenia",
                             "M\x82xico", "Noruega", "Per\xA3", "Portugal", "Suecia", "Uruguay"})
      look.countries.push_back(name);
    look.notes.push_back("PAISES.NDX");
  }
  // The program's own rule: voices with a sound driver, speaker tones without.
  const bool voices = platform::SoundDriverPresent() != 0;
  look.buttonSound = voices ? "BOTON.VOC" : "PC";
  look.exitSound = voices ? "SALIDA.VOC" : "PC";
  return look;
}

}  // namespace kitgallery
