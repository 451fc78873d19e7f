/*
 * Runs up to 64 text, number and line reads over one shared input.
 */
#include "data/text_file.h"
#include "tests/fuzz/fuzz.h"

// Mixed reads steered by the first byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The plan byte must exist before it is read.
  if (size == 0) return 0;
  uint8_t plan = data[0];
  return Guard([&] {
    data::TextInput in = data::TextInputFrom("T.TXT", Bytes(data + 1, size - 1));
    for (int i = 0; i < 64 && !data::EndOfFile(in); ++i) {
      // Two bits per read, repeating every four: plan 0xE4 gives text, number, line, wide number.
      switch ((plan >> (i % 4 * 2)) & 3) {
        case 0: data::InputText(in); break;
        case 1: data::InputNumber(in, "value"); break;
        case 2: data::LineInput(in); break;
        default: data::InputNumber(in, "value", INT32_MIN, INT32_MAX); break;
      }
    }
  });
}
