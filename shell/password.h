// The special password on the command line raises the starting money.
#pragma once
#include <string_view>

namespace shell {

// The command line text (options removed) with its leading blanks skipped
// and a-z made capitals equals the password; nothing else may follow it.
bool IsSpecialPassword(std::string_view command_line);

}  // namespace shell
