#include "platform/files/cp850.h"
#include "tests/fuzz/fuzz.h"

// UTF-8 to code page 850 and back never reads out of bounds, and every
// byte of the page survives the way back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = Bytes(data, size);
  std::string cp = platform::Utf8ToCp850(bytes);
  if (platform::Utf8ToCp850(platform::Cp850ToUtf8(cp)) != cp) std::abort();
  return 0;
}
