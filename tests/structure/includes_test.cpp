// The layering holds: a layer includes only headers of itself and of the
// layers below it (their order is the root CMakeLists.txt's order of
// add_subdirectory lines for folders that build a trotamapa_layer), only
// platform/backend/ includes SDL, and the portable platform includes
// nothing of platform/backend/.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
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

TEST(Layers, EachIncludesOnlyItselfAndTheLayersBelow) {
  const std::vector<std::string> layers = Layers();
  ASSERT_GE(layers.size(), 7u) << "the root CMakeLists.txt names the layers";
  EXPECT_EQ(layers.front(), "platform");
  for (size_t i = 0; i < layers.size(); ++i)
    for (const Include& inc : IncludesOf(layers[i])) {
      if (inc.target.front() == '<') continue;
      const std::string top = inc.target.substr(0, inc.target.find('/'));
      const auto at = std::find(layers.begin(), layers.end(), top);
      if (inc.target.find('/') == std::string::npos) continue;  // beside the file, or generated
      if (at == layers.end()) {
        ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.target << ", of no layer";
        continue;
      }
      EXPECT_LE(at - layers.begin(), static_cast<long>(i))
          << inc.file << ":" << inc.line << " includes " << inc.target << " of a layer above it";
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
