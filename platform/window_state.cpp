/*
 * Turns the window's size, full-screen flag and scaling into short lines of text and back, and
 * keeps them in a file. WriteWindowState goes through WindowStateText and ReadWindowState through
 * ParseWindowState, so both must use the same key words. Without a user directory, reading gives
 * the defaults and writing returns false.
 */
#include "platform/window_state.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/state.h"
#include "platform/user_lock.h"

namespace platform {
namespace {

// Sizes a window can have: from the smallest the window allows to beyond
// any display.
constexpr int kMinSide = 200, kMaxSide = 16384;

std::string FilePath() {
  const std::string& dir = state().userDir;
  return dir.empty() ? std::string() : dir + "/" + kWindowStateFile;
}

// The whole text must be a number: "960px" and an empty text fail, and out then keeps its value.
bool Number(const std::string& text, int& out) {
  int n = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || p != text.data() + text.size()) return false;
  out = n;
  return true;
}

}  // namespace

std::string WindowStateText(const WindowState& w) {
  return "ancho " + std::to_string(w.width) + "\nalto " + std::to_string(w.height) + "\npantalla_completa " +
         (w.fullscreen ? "1" : "0") + "\nescala " + (w.scaling == Scaling::kWhole ? "entera" : "ajustada") + "\n";
}

WindowState ParseWindowState(const std::string& text) {
  // Starts from the defaults, and a line changes its own field only when its value is valid, so a
  // bad line or an unknown key spoils nothing else. Of a repeated key, the last valid line counts.
  WindowState w;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key, value;
    // Splitting at white space also drops a carriage return at the line's end.
    words >> key >> value;
    int n = 0;
    if ((key == "ancho" || key == "alto") && Number(value, n) && n >= kMinSide && n <= kMaxSide)
      (key == "ancho" ? w.width : w.height) = n;
    else if (key == "pantalla_completa" && (value == "0" || value == "1"))
      w.fullscreen = value == "1";
    else if (key == "escala" && (value == "entera" || value == "ajustada"))
      w.scaling = value == "entera" ? Scaling::kWhole : Scaling::kFit;
  }
  return w;
}

WindowState ReadWindowState() {
  const std::string path = FilePath();
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  std::string text;
  char buf[512];
  in.read(buf, sizeof buf);  // a few lines: anything longer is not ours
  // gcount is 0 when the file did not open, so a missing file is parsed as empty text and gives
  // the defaults.
  text.assign(buf, static_cast<size_t>(in.gcount()));
  return ParseWindowState(text);
}

bool WriteWindowState(const WindowState& w) {
  const std::string path = FilePath();
  if (path.empty()) return false;
  // Held until the function returns, so it covers the whole write.
  UserDirLock lock;
  return WriteFileAtomic(path, WindowStateText(w));
}

}  // namespace platform
