/*
 * Polls keyboard and mouse in turn; emptying the keyboard first keeps an earlier keystroke from
 * ending the wait.
 */
#include "toolkit/wait_for_key.h"

#include "platform/kit/kit.h"
#include "toolkit/input.h"

namespace toolkit {

void WaitForKeyOrClick() {
  platform::WaitRetrace(2);
  KeyFlush();
  for (;;) {
    bool key = KeyNext() != kNoKey;
    int x = 0, y = 0, left = 0, right = 0;
    MouseRead(x, y, left, right);
    if (key || left) break;
  }
  KeyFlush();
}

}  // namespace toolkit
