/*
 * Parses arbitrary bytes as a GIF picture, held in memory.
 */
#include "data/gif_writer.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Guard([&] { data::ParseGif("PICTURE.000", Bytes(data, size)); });
}
