// Key texts the widgets compare the pending key with.
#pragma once
#include <string>

#include "platform/platform.h"
#include "toolkit/input.h"

namespace toolkit {

// Plain keys are one-character texts, and ListBox relies on that: it takes a key as a typed letter
// for a jump only when its text has size 1.
inline const std::string kKeyEnter = "\r";
inline const std::string kKeySpace = " ";
inline const std::string kKeyTab = "\t";
inline const std::string kKeyEsc = "\x1b";
inline const std::string kKeyBackspace = "\b";
// Cursor keys are two characters, a NUL and then the scan code. The NUL is built with
// std::string(1, '\0') because a "\0" literal would convert to an empty string and lose it.
inline const std::string kKeyUp = std::string(1, '\0') + static_cast<char>(platform::scan::Up);
inline const std::string kKeyDown = std::string(1, '\0') + static_cast<char>(platform::scan::Down);
inline const std::string kKeyLeft = std::string(1, '\0') + static_cast<char>(platform::scan::Left);
inline const std::string kKeyRight = std::string(1, '\0') + static_cast<char>(platform::scan::Right);
inline const std::string kKeyPgUp = std::string(1, '\0') + static_cast<char>(platform::scan::PgUp);
inline const std::string kKeyPgDn = std::string(1, '\0') + static_cast<char>(platform::scan::PgDn);
inline const std::string kKeyHome = std::string(1, '\0') + static_cast<char>(platform::scan::Home);
inline const std::string kKeyEnd = std::string(1, '\0') + static_cast<char>(platform::scan::End);

}  // namespace toolkit
