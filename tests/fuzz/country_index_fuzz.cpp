/*
 * Parses arbitrary bytes as the country index, accepting a named fatal error as refusal.
 */
#include "data/country_index.h"
#include "data/text_file.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Guard([&] {
    data::TextInput in = data::TextInputFrom("PAISES.NDX", Bytes(data, size));
    data::ParseCountryIndex(in);
  });
}
