#include "options/options_screen.h"

namespace options {

// The screen's controls are being built; until then "Opciones" returns at
// once and leaves the configuration as it is.
void OptionsScreen() {}

int OptionToggle(int, int, const std::string&, int, int state, const std::string&) { return state; }

}  // namespace options
