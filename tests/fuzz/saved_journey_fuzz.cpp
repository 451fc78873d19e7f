#include "data/saved_journey.h"
#include "tests/fuzz/fuzz.h"

// What the reader accepts is written back as text the reader takes to the
// same journey.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Guard([&] {
    const data::SavedJourney j = data::ParseJourney("VIAJE.DAT", Bytes(data, size));
    const std::string text = data::JourneyText(j);
    if (data::JourneyText(data::ParseJourney("VIAJE.DAT", text)) != text) std::abort();
  });
}
