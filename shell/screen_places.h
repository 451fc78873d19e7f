// The places of the screens' buttons that replay scripts and tests click
// by name ("click continue", tests::Click("answer1")): one table, so a
// button that moves is moved here once, and the program's scripts and the
// tests say what they press.
#pragma once
#include <span>
#include <string_view>

#include "platform/input/replay_script.h"

namespace shell {

std::span<const platform::ScreenPlace> ScreenPlaces();
// The place of that name; nullptr when there is none.
const platform::ScreenPlace* FindScreenPlace(std::string_view name);

}  // namespace shell
