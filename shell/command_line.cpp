/*
 * Reads the arguments from left to right and fills a CommandLine; the first thing it cannot accept
 * is thrown as a CommandLineError, so the caller gets a complete result or none. Each value is
 * checked as it is met, while rules between options wait until the whole list is read, which lets
 * the options come in any order. The usage text is written by hand apart from the parser, so a new
 * option has to be added to both.
 */
#include "shell/command_line.h"

#include <charconv>

namespace shell {

// An option with a value may be repeated and the last one counts, while plain words add up. --help
// does not end the parsing: a mistake elsewhere on the line is still thrown, and the help is then
// not shown.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  std::vector<std::string> words;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!options || a.rfind("--", 0) != 0) {
      words.push_back(a);
      continue;
    }
    if (a == "--") {  // everything after it is password text
      options = false;
      continue;
    }
    std::string name = a, value;
    bool inline_value = false;
    // Only the first "=" splits: --data=a=b gives the name --data and the value a=b.
    if (size_t eq = a.find('='); eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      inline_value = true;
    }
    // Without "=", the next argument is the value as it stands, even if it starts with "--";
    // moving i on keeps the loop from reading it again. An empty value counts as missing, so
    // --script= is refused too.
    auto take = [&]() -> std::string {
      if (!inline_value && i + 1 < args.size()) value = args[++i];
      if (value.empty()) throw CommandLineError{name + " needs a value"};
      return value;
    };
    auto flag = [&](bool& b) {
      if (inline_value) throw CommandLineError{name + " takes no value"};
      b = true;
    };
    if (name == "--headless")
      flag(c.headless);
    else if (name == "--nosound")
      flag(c.nosound);
    else if (name == "--window-waits")
      flag(c.windowWaits);
    else if (name == "--fullscreen")
      flag(c.fullscreen);
    else if (name == "--aula")
      flag(c.classroom);
    else if (name == "--scale") {
      const std::string v = take();
      if (v == "entero")
        c.scaling = platform::Scaling::kWhole;
      else if (v == "ajustado")
        c.scaling = platform::Scaling::kFit;
      else
        throw CommandLineError{"--scale needs entero or ajustado, got \"" + v + "\""};
    } else if (name == "--help")
      flag(c.help);
    else if (name == "--version")
      flag(c.version);
    else if (name == "--script")
      c.script = take();
    else if (name == "--audio-out")
      c.audioOut = take();
    else if (name == "--data")
      c.dataDir = take();
    else if (name == "--user-dir")
      c.userDir = take();
    else if (name == "--seed") {
      std::string v = take();
      uint64_t n = 0;
      // Success alone is not enough: "12x" parses as 12 but leaves p before the end. A minus sign
      // or a number beyond 64 bits is refused as well.
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (v.empty() || ec != std::errc() || p != v.data() + v.size())
        throw CommandLineError{"--seed needs a whole number, got \"" + v + "\""};
      c.seed = n;
    } else if (name == "--clase") {
      // A class code is what the teacher writes on the board: digits only.
      const std::string v = take();
      int n = 0;
      // For a signed int from_chars would take "-5", hence the separate test for digits. The
      // length limit also counts leading zeros: 000012 is class 12, 0000012 is refused.
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (v.size() > 6 || v.find_first_not_of("0123456789") != std::string::npos || ec != std::errc() ||
          p != v.data() + v.size() || n < 1)
        throw CommandLineError{"--clase needs a class code from 1 to 999999, got \"" + v + "\""};
      c.classCode = n;
    } else {
      throw CommandLineError{"unknown option " + name + " (see --help)"};
    }
  }
  // The blank goes before each word but the first: "a" and "b" give "a b". Blanks inside a quoted
  // argument stay as they are.
  for (size_t i = 0; i < words.size(); ++i) c.passwordText += (i ? " " : "") + words[i];
  if ((!c.script.empty() || !c.audioOut.empty() || c.windowWaits) && !c.headless)
    throw CommandLineError{"--script, --audio-out and --window-waits need --headless"};
  // scaling is set by any --scale, so even the default, ajustado, is refused here when it is
  // spelled out.
  if ((c.fullscreen || c.scaling) && c.headless)
    throw CommandLineError{"--fullscreen and --scale are for the window, not --headless"};
  return c;
}

std::string UsageText() {
  return "Usage: trotamapa [options] [password]\n"
         "\n"
         "  --headless         run without a window on a virtual clock\n"
         "  --script FILE      replay the commands of FILE (with --headless)\n"
         "  --audio-out FILE   write the sound to a WAV file (with --headless)\n"
         "  --window-waits     sleep through quiet retraces as the window does (with\n"
         "                     --headless; a key may then land elsewhere in a loop)\n"
         "  --fullscreen       open the window full screen\n"
         "  --scale entero     scale the picture by whole multiples only (bars round\n"
         "                     it); --scale ajustado: as large as fits (the default)\n"
         "                     (the window's size, full screen and scale are kept\n"
         "                     for the next run)\n"
         "  --aula             classroom mode: Opciones and the special password are\n"
         "                     refused, the settings stay as they were saved\n"
         "  --clase N          class code N (1 to 999999) for this run: every pupil\n"
         "                     with it gets the same origin, questions and answers\n"
         "  --seed N           seed the random numbers with N instead of the time\n"
         "  --data DIR         read the game's data files from DIR\n"
         "  --user-dir DIR     keep configuration, records and screenshots in DIR\n"
         "  --nosound          no sound output\n"
         "  --help             show this text\n"
         "  --version          show the version\n";
}

}  // namespace shell
