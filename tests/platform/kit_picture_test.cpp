// GIF87a pictures: the result codes on small files written here with
// giflib, the colour table handed over as stored, and drawing.
#include <gif_lib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/platform/support/kit_fixture.h"

using kit_test::KitTest;
using kit_test::Region;
using Rows = std::vector<std::string>;
namespace p = platform;
namespace fs = std::filesystem;

namespace {

// Options for WriteGif. The defaults are part of the tests: an empty GifSpec gives the 4 x 3
// picture with colours 0..3 whose rows the drawing test spells out.
struct GifSpec {
  bool gif89 = false;
  bool global_table = true;
  bool local_table = false;
  bool interlaced = false;
  bool comment = false;  // an extension block before the image
  int width = 4, height = 3;
  int bits = 2;  // colour table of 2^bits entries
};

// Entry i of the test colour table: 8-bit levels, some above 63.
GifColorType Colour(int i) {
  // The levels of an entry differ, so swapped channels are noticed: entry 1 is 201, 3, 254. From i
  // = 56 on the red level wraps round in its byte; only the 256-colour picture goes that far, and
  // no test compares its levels.
  return {static_cast<GifByteType>(200 + i), static_cast<GifByteType>(i * 3),
          static_cast<GifByteType>(255 - i)};
}

std::string Path(const std::string& name) { return tests::ScratchFile(name).string(); }

// Writes a picture whose pixel (x, y) has colour (x + y) % colours.
std::string WriteGif(const std::string& name, const GifSpec& g) {
  const std::string path = Path(name);
  int err = 0;
  GifFileType* f = EGifOpenFileName(path.c_str(), false, &err);
  EXPECT_NE(f, nullptr);
  // The signature goes out with the screen descriptor, so the version must be chosen before that
  // call. A comment block put in later leaves the GIF87a signature as it is.
  EGifSetGifVersion(f, g.gif89);
  const int count = 1 << g.bits;
  std::vector<GifColorType> colours;
  for (int i = 0; i < count; ++i) colours.push_back(Colour(i));
  ColorMapObject* map = GifMakeMapObject(count, colours.data());
  EXPECT_EQ(EGifPutScreenDesc(f, g.width, g.height, g.bits, 0, g.global_table ? map : nullptr), GIF_OK);
  if (g.comment) {
    EXPECT_EQ(EGifPutComment(f, "made by a test"), GIF_OK);
  }
  EXPECT_EQ(EGifPutImageDesc(f, 0, 0, g.width, g.height, g.interlaced, g.local_table ? map : nullptr), GIF_OK);
  std::vector<GifPixelType> line(static_cast<size_t>(g.width));
  for (int y = 0; y < g.height; ++y) {
    // Each row starts one colour further on: with four colours the rows read 0123, 1230, 2301, so
    // a misplaced row or column shows.
    for (int x = 0; x < g.width; ++x) line[static_cast<size_t>(x)] = static_cast<GifPixelType>((x + y) % count);
    EXPECT_EQ(EGifPutLine(f, line.data(), g.width), GIF_OK);
  }
  EXPECT_EQ(EGifCloseFile(f, &err), GIF_OK);
  // giflib makes its own copies of the tables it is given, so the map still belongs to this
  // function.
  GifFreeMapObject(map);
  return path;
}

std::string WriteBytes(const std::string& name, const std::string& bytes) {
  const std::string path = Path(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int Info(const std::string& path) {
  int w = 0, h = 0, c = 0;
  p::Palette rec{};
  return p::PictureInfo(path, w, h, c, rec);
}

}  // namespace

TEST_F(KitTest, PictureResultCodes) {
  const std::string good = WriteGif("good.gif", {});
  ASSERT_EQ(ReadBytes(good).substr(0, 6), "GIF87a");
  GifSpec gif89;
  gif89.gif89 = true;
  GifSpec interlaced;
  interlaced.interlaced = true;
  GifSpec local;
  local.local_table = true;
  GifSpec no_global;
  no_global.global_table = false;
  no_global.local_table = true;
  GifSpec big;
  big.width = 64;
  big.height = 64;
  big.bits = 8;
  const std::string whole = ReadBytes(WriteGif("big.gif", big));

  struct Case {
    const char* what;
    std::string path;
    int info, draw;
  } cases[] = {
      {"GIF87a", good, 1, 1},
      {"with a comment block", WriteGif("comment.gif", [] { GifSpec g; g.comment = true; return g; }()), 1, 1},
      {"missing", Path("missing.gif"), 0, 0},
      {"GIF89a", WriteGif("89a.gif", gif89), 255, 255},
      {"not a picture", WriteBytes("text.gif", "hello, world"), 255, 255},
      {"empty", WriteBytes("empty.gif", ""), 255, 255},
      {"interlaced", WriteGif("interlaced.gif", interlaced), 254, 254},
      {"local colour table", WriteGif("local.gif", local), 253, 253},
      {"no global colour table", WriteGif("noglobal.gif", no_global), 253, 253},
      {"cut in the header", WriteBytes("cut_header.gif", whole.substr(0, 10)), 252, 252},
      {"cut in the colour table", WriteBytes("cut_table.gif", whole.substr(0, 100)), 252, 252},
      {"cut in the image data", WriteBytes("cut_data.gif", whole.substr(0, whole.size() / 2)), 1, 252},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Info(c.path), c.info) << c.what;
    EXPECT_EQ(p::PictureDraw(0, 0, c.path), c.draw) << c.what;
  }
  // Drawing nothing reads no file and reports success.
  p::FillScreen(0);
  EXPECT_EQ(p::PictureDraw(0, 0, Path("missing.gif"), p::DrawMode::kNothing), 1);
  EXPECT_EQ(p::PictureDraw(0, 0, good, p::DrawMode::kNothing), 1);
  EXPECT_EQ(kit_test::CountNonZero(), 0);
}

TEST_F(KitTest, PictureInfoHandsOverTheColourTableAsStored) {
  GifSpec g;
  g.width = 5;
  g.height = 7;
  g.bits = 3;
  const std::string path = WriteGif("table.gif", g);
  int w = 0, h = 0, colours = 0;
  p::Palette rec;
  // A marker for bytes that must not be written. Eight colours fill bytes 0..23 with reds
  // 200..207, greens 0..21 and blues 248..255, none of which is 0xAA, so bytes 24 and 767 tell
  // whether the copy ran too far.
  rec.fill(0xAA);
  ASSERT_EQ(p::PictureInfo(path, w, h, colours, rec), 1);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 7);
  EXPECT_EQ(colours, 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(rec[static_cast<size_t>(i) * 3], Colour(i).Red) << i;  // 8-bit levels, untouched
    EXPECT_EQ(rec[static_cast<size_t>(i) * 3 + 1], Colour(i).Green) << i;
    EXPECT_EQ(rec[static_cast<size_t>(i) * 3 + 2], Colour(i).Blue) << i;
  }
  EXPECT_EQ(rec[24], 0xAA);  // entries beyond the table stay as they were
  EXPECT_EQ(rec[767], 0xAA);

  // A rejected picture still leaves its colour table in the record.
  g.interlaced = true;
  rec.fill(0);
  EXPECT_EQ(p::PictureInfo(WriteGif("interlaced.gif", g), w, h, colours, rec), 254);
  EXPECT_EQ(rec[0], Colour(0).Red);
  EXPECT_EQ(p::state().dac, p::Palette{});  // the display is never loaded
}

TEST_F(KitTest, PictureDrawPlacesRowsLikeABlockAndClips) {
  const std::string path = WriteGif("draw.gif", {});  // 4 x 3, colours 0..3
  ASSERT_EQ(p::PictureDraw(1, 2, path), 1);
  EXPECT_EQ(Region(0, 0, 6, 6), (Rows{
                                    "......",
                                    "......",
                                    "..123.",
                                    ".123..",
                                    ".23.1.",
                                    "......",
                                }));
  EXPECT_TRUE(p::state().dirty);
  p::FillScreen(0);
  ASSERT_EQ(p::PictureDraw(318, 198, path), 1);
  ASSERT_EQ(p::PictureDraw(-2, -1, path), 1);
  EXPECT_EQ(Region(316, 196, 4, 4), (Rows{"....", "....", "...1", "..12"}));
  EXPECT_EQ(Region(0, 0, 3, 3), (Rows{"3..", ".1.", "..."}));
  p::FillScreen(3);
  ASSERT_EQ(p::PictureDraw(0, 0, path, p::DrawMode::kXor), 1);  // other modes combine as usual
  EXPECT_EQ(Region(0, 0, 4, 1), (Rows{"321."}));
}

// A picture drawn again comes from memory, but a file changed on disk (a
// new picture, one cut short, one gone) is read again.
TEST_F(KitTest, PictureDrawnAgainFollowsTheFileOnDisk) {
  const std::string path = WriteGif("again.gif", {});  // 4 x 3, colours 0..3
  ASSERT_EQ(p::PictureDraw(0, 0, path), 1);
  ASSERT_EQ(p::PictureDraw(0, 0, path), 1);
  EXPECT_EQ(Region(0, 0, 4, 1), (Rows{".123"}));
  GifSpec wide;
  wide.width = 6;
  wide.bits = 3;
  WriteGif("again.gif", wide);
  ASSERT_EQ(p::PictureDraw(0, 0, path), 1);
  EXPECT_EQ(Region(0, 0, 6, 1), (Rows{".12345"}));
  int w = 0, h = 0, c = 0;
  p::Palette rec{};
  ASSERT_EQ(p::PictureInfo(path, w, h, c, rec), 1);
  EXPECT_EQ(w, 6);
  EXPECT_EQ(c, 8);
  const std::string whole = ReadBytes(path);
  WriteBytes("again.gif", whole.substr(0, whole.size() - 8));
  EXPECT_EQ(p::PictureDraw(0, 0, path), 252) << "the cut file is read, not the kept picture";
  fs::remove(path);
  EXPECT_EQ(p::PictureDraw(0, 0, path), 0);
}

// Pictures decoded by the start-up check are drawn as kept, unless their
// file changed after its stamp was taken or what was handed over is not a
// whole picture.
TEST_F(KitTest, PicturesDecodedElsewhereAreKeptWhileTheirFileIsTheSame) {
  const std::string path = WriteGif("checked.gif", {});  // 4 x 3, colours 0..3
  auto handed = [&](uint8_t fill) {
    p::CheckedPicture c = p::StampPicture(path);
    c.width = 4, c.height = 3, c.colours = 4;
    c.table.assign(12, 7);
    c.pixels.assign(12, fill);
    return c;
  };
  p::KeepPictures({handed(2)});
  ASSERT_EQ(p::PictureDraw(0, 0, path), 1);
  EXPECT_EQ(Region(0, 0, 4, 1), (Rows{"2222"})) << "drawn as handed over, not decoded";
  int w = 0, h = 0, c = 0;
  p::Palette rec{};
  ASSERT_EQ(p::PictureInfo(path, w, h, c, rec), 1);
  EXPECT_EQ(rec[0], 7);

  p::CheckedPicture stale = handed(3);
  GifSpec wide;
  wide.width = 6;
  WriteGif("checked.gif", wide);  // changed after the stamp
  p::CheckedPicture cut = handed(1);
  cut.pixels.resize(5);  // not a whole picture
  p::KeepPictures({stale});
  ASSERT_EQ(p::PictureDraw(0, 0, path), 1);
  EXPECT_EQ(Region(0, 0, 6, 1), (Rows{".123.1"})) << "the file as it is now";
  p::KeepPictures({cut});
  ASSERT_EQ(p::PictureDraw(0, 0, path), 1);
  EXPECT_EQ(Region(0, 0, 6, 1), (Rows{".123.1"}));
}
