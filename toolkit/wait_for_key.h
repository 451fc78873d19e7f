// The wait for a key or a left click that pictures and notices end with.
#pragma once

namespace toolkit {

// Two retraces, the keyboard emptied, then a loop until a key is read or
// the left button is down (the right button does not end it); the
// keyboard is emptied again on the way out.
void WaitForKeyOrClick();

}  // namespace toolkit
