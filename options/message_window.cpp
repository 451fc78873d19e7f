#include "options/message_window.h"

#include <array>

#include "options/state.h"
#include "platform/cp850.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"
#include "toolkit/window.h"

namespace options {

void MessageWindow(const std::string& title, const std::vector<std::string>& lines) {
  State& s = state();
  toolkit::SetScreenPhase(0);
  for (;;) {
    if (toolkit::WindowFrame(60, 72, 260, 128, title, s.background, s.windowBlock)) break;
    if (!toolkit::ScreenDrawn()) {
      for (size_t i = 0; i < lines.size(); ++i) toolkit::WindowTextLine(lines[i], 2 + 12 * static_cast<int>(i));
      toolkit::SetScreenPhase(1);
    }
  }
}

void ShowWriteFailure(const std::string& file) {
  using platform::Utf8ToCp850;
  const toolkit::State outer = toolkit::state();
  MessageWindow("ERROR AL GRABAR", {Utf8ToCp850("No se pudo grabar " + file + "."),
                                    Utf8ToCp850("El archivo anterior no cambió."),
                                    Utf8ToCp850("Revisa el disco y sus permisos.")});
  toolkit::state() = outer;
}

}  // namespace options
