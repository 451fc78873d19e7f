#include "options/message_window.h"

#include "options/state.h"
#include "platform/cp850.h"
#include "toolkit/message_window.h"

namespace options {

void ShowMessage(const std::string& title, const std::vector<std::string>& lines) {
  toolkit::Message m{{60, 72, 260, 128}, title, {}, {}};
  for (size_t i = 0; i < lines.size(); ++i) m.lines.push_back({2 + 12 * static_cast<int>(i), lines[i]});
  State& s = state();
  toolkit::MessageWindow(m, s.background, s.windowBlock);
}

void ShowWriteFailure(const std::string& file) {
  using platform::Utf8ToCp850;
  ShowMessage("ERROR AL GRABAR", {Utf8ToCp850("No se pudo grabar " + file + "."),
                                  Utf8ToCp850("El archivo anterior no cambió."),
                                  Utf8ToCp850("Revisa el disco y sus permisos.")});
}

}  // namespace options
