#include "platform/input/replay_script.h"
#include "tests/fuzz/fuzz.h"

// A script is either refused with a message naming its file and line, or
// gives steps that stay on the screen and in the key table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    for (const platform::ScriptStep& s : platform::ParseScript(Bytes(data, size), "fuzz.txt")) {
      if (s.retracesAfter < 0) std::abort();
      if ((s.kind == platform::ScriptStep::kMove || s.kind == platform::ScriptStep::kPress) &&
          (s.x < 0 || s.x >= platform::kWidth || s.y < 0 || s.y >= platform::kHeight))
        std::abort();
    }
  } catch (const platform::ScriptError& e) {
    if (e.message.rfind("fuzz.txt:", 0) != 0) std::abort();
  }
  return 0;
}
