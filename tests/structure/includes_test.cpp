// The layering holds: a layer includes only headers of itself and of the
// layers it builds on (the trotamapa_* libraries of its trotamapa_layer
// line, and theirs in turn), which all come before it in the root
// CMakeLists.txt's order of add_subdirectory lines; so neither of two
// sibling layers (game/ and options/) includes the other. Only
// platform/backend/ includes SDL, and the portable platform includes
// nothing of platform/backend/.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/files.h"

namespace {

namespace fs = std::filesystem;

// The layers from the bottom up.
std::vector<std::string> Layers() {
  std::vector<std::string> layers;
  std::istringstream root(tests::ReadBytes(tests::SourceDir() / "CMakeLists.txt"));
  const std::regex sub(R"(^\s*add_subdirectory\((\w+)\))");
  for (std::string line; std::getline(root, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, sub)) continue;
    const std::string folder = m[1];
    if (tests::ReadBytes(tests::SourceDir() / folder / "CMakeLists.txt").find("trotamapa_layer(") != std::string::npos)
      layers.push_back(folder);
  }
  return layers;
}

// The layers each layer's trotamapa_layer line builds on directly.
std::map<std::string, std::vector<std::string>> Dependencies(const std::vector<std::string>& layers) {
  std::map<std::string, std::vector<std::string>> deps;
  const std::regex call(R"(trotamapa_layer\((\w+)([^)]*)\))"), lib(R"(\btrotamapa_(\w+))");
  for (const std::string& layer : layers) {
    const std::string text = tests::ReadBytes(tests::SourceDir() / layer / "CMakeLists.txt");
    std::smatch m;
    if (!std::regex_search(text, m, call)) continue;
    const std::string args = m[2];
    for (std::sregex_iterator it(args.begin(), args.end(), lib), end; it != end; ++it)
      if (std::find(layers.begin(), layers.end(), (*it)[1].str()) != layers.end()) deps[layer].push_back((*it)[1]);
  }
  return deps;
}

// The layer itself and every layer it builds on, directly or through others.
std::set<std::string> Reach(const std::string& layer, const std::map<std::string, std::vector<std::string>>& deps) {
  std::set<std::string> seen{layer};
  std::vector<std::string> todo{layer};
  while (!todo.empty()) {
    const std::string l = todo.back();
    todo.pop_back();
    if (auto it = deps.find(l); it != deps.end())
      for (const std::string& d : it->second)
        if (seen.insert(d).second) todo.push_back(d);
  }
  return seen;
}

struct Include {
  std::string file;  // relative to the source tree
  int line;
  std::string target;  // "toolkit/state.h", or <SDL.h> as "<SDL.h>"
};

std::vector<Include> IncludesOf(const std::string& layer) {
  std::vector<Include> out;
  const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re"), angled(R"re(^\s*#\s*include\s*<([^>]+)>)re");
  for (const auto& e : fs::recursive_directory_iterator(tests::SourceDir() / layer)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(e.path());
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      std::smatch m;
      const std::string rel = fs::relative(e.path(), tests::SourceDir()).string();
      if (std::regex_search(line, m, quoted)) out.push_back({rel, n, m[1]});
      if (std::regex_search(line, m, angled)) out.push_back({rel, n, "<" + std::string(m[1]) + ">"});
    }
  }
  return out;
}

TEST(Layers, EachIncludesOnlyItselfAndTheLayersItBuildsOn) {
  const std::vector<std::string> layers = Layers();
  ASSERT_GE(layers.size(), 7u) << "the root CMakeLists.txt names the layers";
  EXPECT_EQ(layers.front(), "platform");
  const auto deps = Dependencies(layers);
  const auto index = [&](const std::string& l) { return std::find(layers.begin(), layers.end(), l) - layers.begin(); };
  for (const auto& [layer, below] : deps)
    for (const std::string& d : below)
      EXPECT_LT(index(d), index(layer)) << layer << "/CMakeLists.txt builds on " << d << ", which comes after it";
  EXPECT_TRUE(Reach("shell", deps).size() == layers.size()) << "the shell builds on every layer";
  for (const std::string& layer : layers) {
    const std::set<std::string> allowed = Reach(layer, deps);
    for (const Include& inc : IncludesOf(layer)) {
      if (inc.target.front() == '<') continue;
      if (inc.target.find('/') == std::string::npos) continue;  // beside the file, or generated
      const std::string top = inc.target.substr(0, inc.target.find('/'));
      if (std::find(layers.begin(), layers.end(), top) == layers.end()) {
        ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.target << ", of no layer";
        continue;
      }
      if (allowed.count(top)) continue;
      if (index(top) > index(layer))
        ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.target << " of a layer above it";
      else
        ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.target << " of " << top
                      << "/, which " << layer << "/ does not build on (a sibling in the layer order)";
    }
  }
}

TEST(Layers, OnlyTheBackEndsSeeTheirLibraries) {
  for (const std::string& layer : Layers())
    for (const Include& inc : IncludesOf(layer)) {
      const bool inBackend = inc.file.rfind("platform/backend/", 0) == 0;
      if (inc.target.rfind("<SDL", 0) == 0 || inc.target.rfind("<emscripten", 0) == 0) {
        EXPECT_TRUE(inBackend) << inc.file << ":" << inc.line << " includes " << inc.target;
      }
      if (inc.target.rfind("platform/backend/", 0) == 0 && inc.file.rfind("platform/", 0) == 0) {
        EXPECT_TRUE(inBackend) << inc.file << ":" << inc.line << " (the portable platform) includes "
                               << inc.target;
      }
    }
}

}  // namespace
