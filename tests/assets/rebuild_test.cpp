// The binary stage (the C++ tools on the committed sources) must rebuild
// every look-and-sound file of assets/ and the scrambled texts byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/assets/support.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

using assettest::kAssets;
using assettest::kSource;
using assettest::ReadBytes;

// Runs the asset build script into a scratch folder, then compares its output with the committed
// copies. Only the names in this list are compared under assets/, so a newly generated file goes
// unchecked until it is added here.
const std::vector<std::string> kFiles = {
    "PANEL.PAL", "LETRAS.SET", "INTRO.000", "QX7LOGO.000", "ZQ.000", "GRAFICOS.DBG",
    "AVIONES.DBG", "TOY.CMF", "BOTON.VOC", "SALIDA.VOC", "AVION.VOC", "PREG1.VOC",
    "PREG2.VOC", "PREG3.VOC", "PREG4.VOC", "PREG5.VOC", "PREG6.VOC", "PREG7.VOC",
    "PREG8.VOC", "PREG9.VOC", "PREG10.VOC", "PREG11.VOC", "MANUAL.DOC", "CONFIG.DAT", "RECORDS.DAT"};

TEST(AssetRebuild, BinaryStageRebuildsEveryFileByteForByte) {
  namespace fs = std::filesystem;
  const fs::path out = tests::ScratchDir();
  fs::create_directories(out / "assets");
  fs::create_directories(out / "shell");
  // The script is passed as an argument to /bin/sh, so it needs no execute permission of its own.
  const tests::RunResult r = tests::Run({kSource + "/tools/build-assets", "--binary", TROTAMAPA_BINARY_DIR,
                                         (out / "assets").string(), (out / "shell").string()},
                                        out, {.program = "/bin/sh", .timeoutSeconds = 600});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const std::string& f : kFiles) {
    auto committed = ReadBytes(kAssets + f);
    // ReadBytes returns an empty vector for a file it cannot open, so a name absent from both
    // folders would otherwise compare equal and pass.
    ASSERT_FALSE(committed.empty()) << f << " missing from assets/";
    EXPECT_TRUE(committed == ReadBytes((out / "assets" / f).string())) << f << " differs when rebuilt";
  }
  EXPECT_TRUE(ReadBytes(kSource + "/shell/scrambled_texts.h") ==
              ReadBytes((out / "shell" / "scrambled_texts.h").string()))
      << "shell/scrambled_texts.h differs from tools/texts/scrambled.txt";
  // A failed ASSERT returns before this line and leaves the scratch folder behind; a failed EXPECT
  // still reaches it.
  fs::remove_all(out);
}

}  // namespace
