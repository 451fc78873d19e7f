/*
 * Parses arbitrary bytes as the configuration, then derives the origin position and port choice
 * from whatever was accepted.
 */
#include "data/config_file.h"
#include "data/text_file.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Guard([&] {
    data::TextInput in = data::TextInputFrom("CONFIG.DAT", Bytes(data, size));
    data::Config c = data::ParseConfig(in);
    data::OriginPosition(c, 186);
    data::PortChoice(c);
  });
}
