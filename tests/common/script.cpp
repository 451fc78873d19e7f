/*
 * Builds replay scripts as plain text and filters the sound log. Each command builder returns
 * whole lines ending in a newline, so a test joins them with + and hands the result to
 * WriteScript, which stores it as a file.
 */
#include "tests/common/script.h"

#include <sstream>

#include "platform/sound/sound.h"
#include "tests/common/files.h"

namespace tests {

namespace {
// Then("key F1", 3) gives "key F1" and "wait 3" on two lines; a wait of 0 gives the first line
// alone.
std::string Then(const std::string& line, int wait) { return line + "\n" + (wait > 0 ? Wait(wait) : ""); }
std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
}  // namespace

std::string Key(const std::string& name, int wait) { return Then("key " + name, wait); }
std::string Text(const std::string& text, int wait) { return Then("text " + text, wait); }
std::string Click(int x, int y, int wait) { return Then("click " + At(x, y), wait); }
std::string Click(const std::string& where, int wait) { return Then("click " + where, wait); }
std::string RightClick(int x, int y, int wait) { return Then("rclick " + At(x, y), wait); }
std::string Press(int x, int y, int wait) { return Press(At(x, y), wait); }
// The wait follows the release: Press("5 6", 4) gives down 5 6, up, wait 4.
std::string Press(const std::string& where, int wait) { return "down " + where + "\n" + Then("up", wait); }
std::string Down(int x, int y, int wait) { return Then("down " + At(x, y), wait); }
std::string Up(int wait) { return Then("up", wait); }
std::string Move(int x, int y, int wait) { return Then("move " + At(x, y), wait); }
std::string Wait(int retraces) { return "wait " + std::to_string(retraces) + "\n"; }
std::string Shot(const std::string& file) { return "shot " + file + "\n"; }

fs::path WriteScript(const fs::path& dir, const std::string& script, const std::string& name) {
  std::istringstream in(script);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    // With dir /tmp/t, "shot a.png" becomes "shot /tmp/t/a.png"; an absolute path stays as it is.
    if (line.rfind("shot ", 0) == 0 && !fs::path(line.substr(5)).is_absolute())
      line = "shot " + (dir / line.substr(5)).string();
    out += line + "\n";
  }
  const fs::path file = dir / name;
  WriteBytes(file, out);
  return file;
}

std::vector<std::string> SoundRequests(size_t from) {
  std::vector<std::string> out;
  const auto& log = platform::SoundLog();
  // from counts entries of the raw log, status polls included; at or past its end the result is
  // empty.
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].text.rfind("status", 0) != 0) out.push_back(log[i].text);
  return out;
}

}  // namespace tests
