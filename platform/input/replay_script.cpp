/*
 * Turns the text of a replay script into a flat list of steps, each with the number of retraces to
 * let pass after it. LoadScript reads the file and hands its text to ParseScript, which drops
 * empty lines and comments and gives each remaining line to a Parser of its own. The pace lives in
 * ParseScript and is shared by reference, so a "pace" line affects the lines after it. The first
 * error throws a ScriptError naming the label and the line, and no partial list is returned.
 */
#include "platform/input/replay_script.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input/key_names.h"

namespace platform {
namespace {

// The same blanks that separate words: a line of nothing else is empty.
constexpr const char* kBlanks = " \t\r\v\f";

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(kBlanks);
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(kBlanks);
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// The whole word must be a number, so "12x", "+5" and an empty word fail. A number out of range
// may already be stored in v when this returns false, so v is to be used only on success.
bool ParseInt(const std::string& s, int lo, int hi, int& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

class Parser {
 public:
  Parser(std::string label, int line, int& pace, bool anyPosition, std::span<const ScreenPlace> places)
      : label_(std::move(label)), line_(line), pace_(pace), anyPosition_(anyPosition), places_(places) {}

  // Being noreturn, it lets callers use a parsed value straight after their check.
  [[noreturn]] void Fail(const std::string& what) const {
    throw ScriptError{label_ + ":" + std::to_string(line_) + ": " + what};
  }

  // Counts the words after the command itself. Callers run it before they read w[1] or w[2].
  void Args(const std::vector<std::string>& w, size_t n) const {
    if (w.size() - 1 != n)
      Fail("\"" + w[0] + "\" takes " + (n == 0 ? "no arguments" : n == 1 ? "one argument"
                                                                         : "two arguments") +
           ", got " + std::to_string(w.size() - 1));
  }

  void Point(const std::vector<std::string>& w, ScriptStep& st) const {
    // A single word that starts with neither a digit nor a minus sign is a place name. "click 10"
    // is therefore taken as a position lacking its y and fails in Args.
    if (w.size() == 2 && !w[1].empty() && !std::isdigit(static_cast<unsigned char>(w[1][0])) && w[1][0] != '-') {
      for (const ScreenPlace& p : places_)
        if (p.name == w[1]) {
          st.x = p.x;
          st.y = p.y;
          return;
        }
      Fail("no place is named \"" + w[1] + "\"");
    }
    Args(w, 2);
    // Positions off the screen, negative ones included, are accepted only in this mode; otherwise
    // both numbers must lie on the screen.
    if (anyPosition_) {
      if (!ParseInt(w[1], -100000, 100000, st.x) || !ParseInt(w[2], -100000, 100000, st.y))
        Fail("a position needs two numbers, got \"" + w[1] + " " + w[2] + "\"");
      return;
    }
    if (!ParseInt(w[1], 0, kWidth - 1, st.x)) Fail("x must be 0..319, got \"" + w[1] + "\"");
    if (!ParseInt(w[2], 0, kHeight - 1, st.y)) Fail("y must be 0..199, got \"" + w[2] + "\"");
  }

  Key Typed(const std::string& utf8, const char* what) const {
    auto cps = DecodeUtf8(utf8);
    if (!cps) Fail(std::string(what) + " is not UTF-8");
    // One code point, not one byte: "ñ" passes with its two bytes, while a misspelt key name such
    // as "Entr" ends here as unknown.
    if (cps->size() != 1) Fail("unknown key \"" + utf8 + "\"");
    auto k = CharKey((*cps)[0]);
    if (!k) Fail("cannot type \"" + utf8 + "\" (not in code page 850)");
    return *k;
  }

  ScriptStep Step(ScriptStep::Kind kind, int after) const {
    ScriptStep st;
    st.kind = kind;
    st.line = line_;
    st.retracesAfter = after;
    return st;
  }

  void Parse(const std::string& line, std::vector<ScriptStep>& out) const {
    std::vector<std::string> w = Words(line);
    // There is at least one word, because ParseScript skips lines made only of blanks.
    const std::string& cmd = w[0];
    if (cmd == "wait") {
      ScriptStep st = Step(ScriptStep::kWait, 0);
      Args(w, 1);
      // The number goes straight into the step, whatever the pace: "wait 70" is a step that does
      // nothing but let 70 retraces pass.
      if (!ParseInt(w[1], 0, 100000000, st.retracesAfter))
        Fail("wait needs a number of retraces, got \"" + w[1] + "\"");
      out.push_back(st);
    } else if (cmd == "pace") {
      Args(w, 1);
      // Adds no step; it only changes the delay given to later ones.
      if (!ParseInt(w[1], 0, 100000, pace_)) Fail("pace needs a number of retraces, got \"" + w[1] + "\"");
    } else if (cmd == "key") {
      Args(w, 1);
      ScriptStep st = Step(ScriptStep::kKey, pace_);
      // Names are tried first, so "key Space" works although a blank could not be written as an
      // argument.
      if (auto k = NamedKey(w[1]))
        st.key = *k;
      else
        st.key = Typed(w[1], "key");
      out.push_back(st);
    } else if (cmd == "text") {
      // Skips "text" and the one blank after it. Further blanks belong to the text, which is why
      // this does not use the split words.
      std::string rest = line.size() > 4 ? line.substr(5) : "";
      auto cps = DecodeUtf8(rest);
      if (!cps) Fail("text is not UTF-8");
      if (cps->empty()) Fail("\"text\" needs the text to type");
      for (char32_t c : *cps) {
        auto k = CharKey(c);
        if (!k) Fail("cannot type a character of \"" + rest + "\" (not in code page 850)");
        // Characters follow each other one retrace apart, and only the last gets the full pace:
        // with a pace of 10, "text ab" waits 1 after a and 10 after b.
        ScriptStep st = Step(ScriptStep::kKey, 1);
        st.key = *k;
        out.push_back(st);
      }
      out.back().retracesAfter = pace_;
    } else if (cmd == "move") {
      ScriptStep st = Step(ScriptStep::kMove, pace_);
      Point(w, st);
      out.push_back(st);
    } else if (cmd == "click" || cmd == "rclick" || cmd == "tap" || cmd == "down") {
      // A click is held for kClickHoldRetraces before its release; "down" adds no release, so the
      // button stays down until a later step lets go.
      ScriptStep press = Step(ScriptStep::kPress, cmd == "down" ? pace_ : kClickHoldRetraces);
      Point(w, press);
      press.left = cmd != "rclick";
      press.right = cmd == "rclick";
      press.touch = cmd == "tap";
      out.push_back(press);
      if (cmd != "down") {
        // Copied from the press so that the position, the button and the touch mark agree; only
        // the kind and the delay differ.
        ScriptStep release = press;
        release.kind = ScriptStep::kRelease;
        release.retracesAfter = pace_;
        out.push_back(release);
      }
    } else if (cmd == "up") {
      Args(w, 0);
      ScriptStep st = Step(ScriptStep::kRelease, pace_);
      // Lets go of both buttons, so the script need not say which one was pressed.
      st.left = st.right = true;
      out.push_back(st);
    } else if (cmd == "wheel") {
      Args(w, 1);
      ScriptStep st = Step(ScriptStep::kWheel, pace_);
      // The notches travel in x, with their sign.
      if (!ParseInt(w[1], -100, 100, st.x) || st.x == 0) Fail("wheel needs notches -100..100 but not 0, got \"" + w[1] + "\"");
      out.push_back(st);
    } else if (cmd == "shot") {
      ScriptStep st = Step(ScriptStep::kShot, 0);
      // Takes the rest of the line rather than one word, so a file name may contain blanks.
      st.path = Trim(line.substr(4));
      if (st.path.empty()) Fail("\"shot\" needs a file name");
      out.push_back(st);
    } else if (cmd == "quit") {
      Args(w, 0);
      out.push_back(Step(ScriptStep::kQuit, 0));
    } else if (cmd == "hold") {
      Args(w, 0);
      out.push_back(Step(ScriptStep::kHold, 0));
    } else {
      Fail("unknown command \"" + cmd + "\"");
    }
  }

 private:
  std::string label_;
  int line_;
  // Refers to the variable in ParseScript, as this object lasts for one line only.
  int& pace_;
  bool anyPosition_;
  std::span<const ScreenPlace> places_;
};

}  // namespace

std::vector<ScriptStep> ParseScript(const std::string& text, const std::string& label, bool anyPosition,
                                    std::span<const ScreenPlace> places) {
  std::vector<ScriptStep> steps;
  int pace = kRetracesAfterInput;
  std::istringstream in(text);
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    // For files with CR LF line ends: a "text" command keeps its trailing blanks, so the CR would
    // count as a character to type.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // Keep the text of a "text" command as typed, inner and trailing blanks included.
    if (line.rfind("text ", 0) == 0) {
      // Only blanks can precede the command in raw, so the first match is the command even when
      // the typed text contains "text " again.
      size_t start = raw.find("text ") + 5;
      line = "text " + raw.substr(start);
    }
    Parser(label, n, pace, anyPosition, places).Parse(line, steps);
  }
  return steps;
}

std::vector<ScriptStep> LoadScript(const std::string& path, std::span<const ScreenPlace> places) {
  // Only a regular file: a folder opens but reads as nothing, a pipe could
  // wait for ever.
  std::error_code ec;
  std::ifstream in;
  // With ec a missing path gives false instead of throwing, so it ends in the same ScriptError as
  // an unreadable file.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) throw ScriptError{path + ": cannot read the script"};
  std::ostringstream text;
  text << in.rdbuf();
  // Tests the file stream, not text: an empty file sets the fail bit on text only, and gives an
  // empty list of steps.
  if (in.bad()) throw ScriptError{path + ": cannot read the script"};
  return ParseScript(text.str(), path, false, places);
}

}  // namespace platform
