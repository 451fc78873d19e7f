// Every text the program shows is good Spanish to hunspell's es_ES
// dictionary, apart from the reviewed names of screen_words.txt: the
// screen-text catalogue, the scrambled texts and the manual; and the screen
// layers' sources word no text of their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/cp850.h"
#include "platform/texts.h"
#include "quiz/question.h"
#include "tests/assets/support.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;
using assettest::kSource;

// Sources whose texts are not shown: those going only to the terminal, in
// English for the people who run the program from it (options, usage,
// back-end names), and the DOS commands of BLASTER.BAT.
const std::set<std::string> kNotShown = {"shell/command_line.cpp", "shell/main.cpp", "shell/program.cpp",
                                         "options/blaster_file.cpp",
                                         // the replay names of the buttons
                                         "shell/screen_places.cpp"};
// Literals that name sounds and files rather than say anything.
const std::set<std::string> kNames = {"PC", "PREG"};

// The string literals of a source file as UTF-8 (code page 850 "\xNN"
// escapes converted), without those of #include lines, comments, fatal
// messages and lines for standard error (which name files and places in
// English for whoever runs the program).
std::vector<std::string> Literals(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  bool joining = false;
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line.compare(first, 2, "//") == 0 || line.compare(first, 1, "#") == 0) continue;
    if (line.find("Fatal(") != std::string::npos || line.find("std::cerr") != std::string::npos ||
        line.find("stderr") != std::string::npos)
      continue;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
      if (line[i] == '\'') {
        i += i + 1 < line.size() && line[i + 1] == '\\' ? 3 : 2;
        continue;
      }
      if (line[i] != '"') continue;
      std::string lit;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\' || i + 1 >= line.size()) {
          lit += line[i];
        } else if (line[i + 1] == 'x') {
          size_t end = i + 2;
          while (end < line.size() && end < i + 4 && std::isxdigit(static_cast<unsigned char>(line[end]))) ++end;
          lit += platform::Cp850ToUtf8(std::string(1, static_cast<char>(std::stoi(line.substr(i + 2, end - i - 2),
                                                                                  nullptr, 16))));
          i = end - 1;
        } else {
          lit += ' ';  // \n, \", \\ …
          ++i;
        }
      }
      // "Cr\x82" "ditos": adjacent literals are one text.
      size_t next = line.find_first_not_of(' ', i + 1);
      if (joining && !out.empty()) {
        out.back() += lit;
      } else {
        out.push_back(lit);
      }
      joining = next != std::string::npos && line[next] == '"';
    }
    joining = false;
  }
  return out;
}

// A literal that is a file name, a key or a code rather than words.
bool Words(const std::string& lit) {
  int letters = 0;
  for (unsigned char c : lit) letters += std::isalpha(c) || c >= 0x80;
  if (letters < 2) return false;
  if (lit.find(' ') != std::string::npos) return true;
  // A file (CONFIG.DAT, game/state.h), a path or a setting; "Opciones." and
  // "respondiendo..." are words.
  static const std::regex file("[A-Za-z0-9_]*\\.[A-Za-z0-9]{1,3}");
  return !std::regex_match(lit, file) && lit.find('/') == std::string::npos && lit.find('_') == std::string::npos &&
         lit.find('=') == std::string::npos;
}

std::string Read(const fs::path& p) { return tests::ReadBytes(p); }

// The words hunspell does not know, one a line, sorted and once each.
std::string Unknown(const std::string& file) {
  const tests::RunResult r =
      tests::Run({"-d", "es_ES", "-p", kSource + "/tests/assets/screen_words.txt", "-i", "utf-8", "-l", file},
                 fs::path(file).parent_path(), {.program = "/usr/bin/hunspell"});
  std::set<std::string> words;
  std::istringstream in(r.out);
  for (std::string w; std::getline(in, w);) words.insert(w);
  std::string out;
  for (const std::string& w : words) out += w + "\n";
  return out;
}

bool HaveHunspell() {
  return fs::exists("/usr/bin/hunspell") && fs::exists("/usr/share/hunspell/es_ES.dic");
}

// Good words in the wrong place, which a dictionary cannot see: the usted
// form (the game speaks as tú), and question words without their accent.
const char* const kWrongHere[] = {"usted", "Elija", "elija", "seleccione", "Presione", "presione", "Revise",
                                  "Cámbielo", "informe ", "Debe ", "Ya está ", "su viaje", "¿Cual", "¿Cuantos",
                                  "¿Cuantas", "¿De cuantos", " mas ", "Tu has"};

// The screen layers' sources word nothing themselves: every text they show
// comes from the catalogue (platform/texts/es.txt), so a translation is whole.
TEST(ScreenTexts, NoLayerWordsATextOfItsOwn) {
  std::string found;
  for (const char* layer : {"toolkit", "quiz", "travel", "game", "options", "shell"}) {
    for (const auto& e : fs::recursive_directory_iterator(kSource + "/" + layer)) {
      const auto ext = e.path().extension();
      const std::string rel = fs::relative(e.path(), kSource).string();
      if ((ext != ".cpp" && ext != ".h") || kNotShown.count(rel) || rel == "shell/scrambled_texts.h") continue;
      for (const std::string& lit : Literals(Read(e.path())))
        if (Words(lit) && !kNames.count(lit)) found += rel + ": \"" + lit + "\"\n";
    }
  }
  EXPECT_EQ(found, "") << "texts to move into platform/texts/es.txt";
}

TEST(Spelling, EveryScreenTextIsSpanish) {
  const fs::path list = tests::ScratchFile("screen_texts.txt");
  std::ofstream out(list, std::ios::binary);
  std::string all;
  int texts = 0;
  // The catalogue's Spanish texts, as they show: without the hot letters'
  // marks, a value where "{}" stands, paragraphs on lines of their own.
  for (std::string_view text : platform::Catalogues()[0].texts) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '&' && i + 1 < text.size()) ++i;
      if (text.compare(i, 2, "{}") == 0) {
        shown += "1";
        ++i;
        continue;
      }
      shown += text[i];
    }
    if (!Words(shown)) continue;  // 220H
    out << shown << "\n";
    all += shown + "\n";
    ++texts;
  }
  // The scrambled texts in their plain wording.
  std::istringstream scrambled(Read(kSource + "/tools/texts/scrambled.txt"));
  for (std::string line; std::getline(scrambled, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, length, text;
    words >> name >> length >> std::ws;
    std::getline(words, text);
    out << text << "\n";
    ++texts;
  }
  out.close();
  EXPECT_GT(texts, 100);
  for (const char* wrong : kWrongHere) EXPECT_EQ(all.find(wrong), std::string::npos) << "\"" << wrong << "\" on screen";
  if (!HaveHunspell()) GTEST_SKIP() << "hunspell with its Spanish dictionary is not installed";
  const std::string unknown = Unknown(list.string());
  EXPECT_EQ(unknown, "") << "words of " << list.string() << " that hunspell does not know:\n"
                         << unknown;
}

TEST(Recordings, SayTheWordsOfTheQuestionOnScreen) {
  std::istringstream lines(Read(kSource + "/tools/sounds/questions.txt"));
  int code = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++code;
    // The recording asks about "the country": the question with no country
    // named, less those words where the recording leaves them out.
    std::string screen;
    for (const quiz::MessageLine& l : quiz::QuestionLines(code, 0))
      screen += (screen.empty() ? "" : " ") + platform::Cp850ToUtf8(l.text);
    for (const std::string place : {" del país?", " en el país?"})
      if (line.find(place) == std::string::npos && screen.ends_with(place))
        screen = screen.substr(0, screen.size() - place.size()) + "?";
    EXPECT_EQ(line, screen) << "PREG" << code << ".VOC";
  }
  EXPECT_EQ(code, data::CategoryCount());
}

}  // namespace
