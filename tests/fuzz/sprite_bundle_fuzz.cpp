/*
 * Tries the same bytes as a graphics bundle, eight aeroplanes and a single flag slot, each under
 * its own guard so all three run.
 */
#include "data/sprite_bundle.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = Bytes(data, size);
  Guard([&] {
    data::ParseBundle("GRAFICOS.DBG", bytes, {data::kGraphicsSlots.begin(), data::kGraphicsSlots.end()});
  });
  Guard([&] { data::ParseBundle("AVIONES.DBG", bytes, std::vector<int>(8, data::kAeroplaneSlot)); });
  return Guard([&] { data::ImageFromSlot(bytes, "BANDERAS.DBG", "flag 1"); });
}
