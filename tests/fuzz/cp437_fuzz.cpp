#include "platform/cp437.h"
#include "tests/fuzz/fuzz.h"

// UTF-8 to code page 437 and back never reads out of bounds, and every
// byte of the page survives the way back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = Bytes(data, size);
  std::string cp = platform::Utf8ToCp437(bytes);
  if (platform::Utf8ToCp437(platform::Cp437ToUtf8(cp)) != cp) std::abort();
  return 0;
}
