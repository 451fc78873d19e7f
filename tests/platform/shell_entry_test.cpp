// The program's entry: the command line, the special password, the
// scrambled texts and the fatal errors of the real executable.
#include <gtest/gtest.h>

#include "shell/command_line.h"
#include "shell/password.h"
#include "shell/scrambled_text.h"
#include "shell/version.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

// Letters match in either case, but only leading spaces are dropped: a trailing or inner space, a
// leading tab or a missing letter makes the text a different one.
TEST(Password, ComparedInCapitalsAfterLeadingBlanks) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"TIZA", true}, {"tiza", true}, {"  tIzA", true}, {"TIZA ", false}, {"TIZA.", false}, {"TIZ", false}, {"", false}, {"TI ZA", false}, {"\tTIZA", false}, {"tiza x", false}, {"T\xA1ZA", false},  // an accented letter is not made a capital
  };
  // The text is printed in quotes so that a case differing only in its blanks can be told apart in
  // a failure.
  for (const Case& c : cases) EXPECT_EQ(shell::IsSpecialPassword(c.text), c.ok) << "\"" << c.text << "\"";
}

// Positions count from one: in "BDF", B goes down by 1 to A, D by 2 to B and F by 3 to C.
TEST(ScrambledText, EachCharacterIsLoweredByItsPosition) {
  EXPECT_EQ(shell::UnscrambleText("BDF"), "ABC");
  EXPECT_EQ(shell::UnscrambleText(""), "");
  // The length is passed because the result holds NUL bytes, and a string built from the bare
  // literal would end at the first one.
  EXPECT_EQ(shell::UnscrambleText(std::string("\x01\x02", 2)), std::string("\0\0", 2));
  // Two of these bytes are above 127, so the round trip also covers characters that are negative
  // where char is signed.
  std::string plain = "(c) 1995 Trotamapa \xA4 \xA0";
  EXPECT_EQ(shell::ScrambleText(plain).size(), plain.size());
  // Without this check, a pair of functions that both return their input would pass the round trip
  // below.
  EXPECT_NE(shell::ScrambleText(plain), plain);
  EXPECT_EQ(shell::UnscrambleText(shell::ScrambleText(plain)), plain);
}

TEST(CommandLine, OptionsAreTakenOutAndTheRestIsThePasswordText) {
  // Options and plain words are mixed on purpose, with values given both as the next word and
  // after an equals sign. The words left over, "tiza" and "x", are joined by one blank. --headless
  // has to be here because --script and --audio-out are refused without it.
  auto c = shell::ParseCommandLine({"--headless", "tiza", "--seed", "42", "--script=s.txt", "--data", "d",
                                    "x", "--user-dir", "u", "--audio-out", "a.wav", "--nosound"});
  EXPECT_TRUE(c.headless);
  EXPECT_TRUE(c.nosound);
  EXPECT_EQ(c.seed, 42u);
  EXPECT_EQ(c.script, "s.txt");
  EXPECT_EQ(c.dataDir, "d");
  EXPECT_EQ(c.userDir, "u");
  EXPECT_EQ(c.audioOut, "a.wav");
  EXPECT_EQ(c.passwordText, "tiza x");
  // The seed was found to be 42 above, so the first half is true and the line really checks that
  // an empty command line leaves the seed unset.
  EXPECT_FALSE(c.seed.has_value() && shell::ParseCommandLine({}).seed.has_value());
  // A bare "--" ends the options: what follows is password text even when it looks like an option.
  EXPECT_EQ(shell::ParseCommandLine({"--", "--help"}).passwordText, "--help");
  EXPECT_TRUE(shell::ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(shell::ParseCommandLine({"--version"}).version);
  // Parsed apart from the long command line above, since --fullscreen and --scale are refused
  // together with --headless.
  const auto window = shell::ParseCommandLine({"--fullscreen", "--scale", "entero"});
  EXPECT_TRUE(window.fullscreen);
  EXPECT_EQ(window.scaling, platform::Scaling::kWhole);
  EXPECT_EQ(shell::ParseCommandLine({"--scale=ajustado"}).scaling, platform::Scaling::kFit);
  EXPECT_FALSE(shell::ParseCommandLine({}).scaling.has_value()) << "as the player left it";
  EXPECT_EQ(shell::ParseCommandLine({"--clase", "123456"}).classCode, 123456);
  EXPECT_EQ(shell::ParseCommandLine({"--clase=007"}).classCode, 7);
  EXPECT_FALSE(shell::ParseCommandLine({}).classCode.has_value());
}

TEST(CommandLine, BadOptionsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // An empty value after the equals sign counts as a missing one. "-5" is taken as the value of
  // --clase, not as another option, and "+3" is refused although 3 is in range.
  const Case cases[] = {
      {{"--fast"}, "unknown option --fast (see --help)"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "12x"}, "--seed needs a whole number, got \"12x\""},
      {{"--data="}, "--data needs a value"},
      {{"--clase"}, "--clase needs a value"},
      {{"--clase", "0"}, "--clase needs a class code from 1 to 999999, got \"0\""},
      {{"--clase", "1234567"}, "--clase needs a class code from 1 to 999999, got \"1234567\""},
      {{"--clase", "-5"}, "--clase needs a class code from 1 to 999999, got \"-5\""},
      {{"--clase", "12a"}, "--clase needs a class code from 1 to 999999, got \"12a\""},
      {{"--clase=+3"}, "--clase needs a class code from 1 to 999999, got \"+3\""},
      {{"--headless=1"}, "--headless takes no value"},
      {{"--script", "s.txt"}, "--script, --audio-out and --window-waits need --headless"},
      {{"--scale", "doble"}, "--scale needs entero or ajustado, got \"doble\""},
      {{"--headless", "--fullscreen"}, "--fullscreen and --scale are for the window, not --headless"},
  };
  for (const Case& c : cases) {
    try {
      shell::ParseCommandLine(c.args);
      // Reached only if the parser accepted the arguments; the message tells which case it was.
      ADD_FAILURE() << c.message;
    } catch (const shell::CommandLineError& e) {
      EXPECT_EQ(e.message, c.message);
    }
  }
}

TEST(Program, AMissingCountryIndexIsFatalAndCreatesNothing) {
  auto dir = tests::ScratchDir();
  // The data directory exists but is empty, while the user directory is only named, so the checks
  // below can tell whether the run created it.
  fs::create_directories(dir / "data");
  fs::path user = dir / "user";
  auto r = tests::Run(
      {"--headless", "--data", (dir / "data").string(), "--user-dir", user.string()}, dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "File not found: PAISES.NDX\n");
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(fs::exists(user));
  EXPECT_TRUE(fs::is_empty(dir / "data"));
}

TEST(Program, WithoutADisplayTheProgramStops) {
  auto dir = tests::ScratchDir();
  // SDL would fall back to an invisible window; that is no display.
  auto r = tests::Run({"--nosound", "--user-dir", (dir / "user").string()}, dir,
                      {.env = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
  // A program that cannot start ends with 1, as with the missing index above; a bad command line
  // ends with 2.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "No se puede abrir la ventana del juego: no hay pantalla (no están definidas DISPLAY ni "
            "WAYLAND_DISPLAY).\n");
}

TEST(Program, HelpVersionAndBadOptions) {
  auto dir = tests::ScratchDir();
  auto help = tests::Run({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0);
  // Only one option name is looked for, so the help can be reworded without touching this test.
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  auto version = tests::Run({"--version"}, dir);
  EXPECT_EQ(version.exitCode, 0);
  // The menu and the credits show the same kVersion (see their goldens).
  EXPECT_EQ(version.out, "Trotamapa " + std::string(shell::kVersion) + "\n");
  auto bad = tests::Run({"--bogus"}, dir);
  EXPECT_EQ(bad.exitCode, 2);
  // The parser's own message, with the program's name put in front and a line end after it.
  EXPECT_EQ(bad.err, "trotamapa: unknown option --bogus (see --help)\n");
  auto code = tests::Run({"--clase", "abc"}, dir);
  EXPECT_EQ(code.exitCode, 2);
  EXPECT_EQ(code.err, "trotamapa: --clase needs a class code from 1 to 999999, got \"abc\"\n");
}

}  // namespace
