// The graphics kit: every drawing operation of the program on the 320x200
// framebuffer. Coordinates are pixels, colours palette indices. A drawing
// mode says how a pixel meets the screen: copied over it (the default), or
// combined with XOR, OR or AND. All drawing is clipped to the clip window.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DrawMode { kNothing = 0,
                      kCopy = 1,
                      kXor = 2,
                      kOr = 3,
                      kAnd = 4 };

// Block image: width-1 and height-1 as 16-bit little-endian words, then one
// palette index per pixel, row by row.
using Image = std::vector<uint8_t>;
int ImageWidth(const Image& img);  // header + 1 (1 for an empty image)
int ImageHeight(const Image& img);

// 256 entries of red, green, blue levels 0..63.
using Palette = std::array<uint8_t, 768>;
// Width, height, then 256 glyphs of 16 rows.
using FontRecord = std::array<uint8_t, 4098>;

int DetectAdapter();  // 0 when no display can be opened
void EnterGraphicsMode();
void LeaveGraphicsMode();
int GetVideoMode();
void SetVideoMode(int mode);

void FillScreen(int colour);
void DrawPoint(int colour, int x, int y, DrawMode mode = DrawMode::kCopy);
void DrawLine(int colour, int x1, int y1, int x2, int y2, DrawMode mode = DrawMode::kCopy);
void DrawBox(int colour, int x1, int y1, int x2, int y2, DrawMode mode = DrawMode::kCopy);
void DrawFilledBox(int colour, int x1, int y1, int x2, int y2, DrawMode mode = DrawMode::kCopy);
void DrawCircle(int colour, int cx, int cy, int radius, DrawMode mode = DrawMode::kCopy);
void DrawFilledCircle(int colour, int cx, int cy, int radius, DrawMode mode = DrawMode::kCopy);
void SetClipWindow(int x1, int y1, int x2, int y2);
void GetClipWindow(int& x1, int& y1, int& x2, int& y2);

int BlockGet(int x1, int y1, int x2, int y2, Image& img);
void BlockPut(int x, int y, const Image& img, DrawMode mode = DrawMode::kCopy);
void BlockPutTransparent(int key, int x, int y, const Image& img, DrawMode mode = DrawMode::kCopy);
void BlockSwapTransparent(int key, int x, int y, const Image& sprite, Image& save);

void WaitRetrace(int n);

int PaletteGet(Palette& record, int first, int last);
int PaletteSet(const Palette& record, int first, int last);
void PaletteFadeIn(const Palette& record, int first, int last, int speed);
void PaletteFadeBetween(const Palette& from, const Palette& to, int first, int last, int step);

// GIF87a pictures; codes: 1 ok, 0 cannot open, 255 not GIF87a, 253 no global
// or a local colour table, 254 interlaced, 252 any other fault.
int PictureInfo(const std::string& file, int& width, int& height, int& colours, Palette& record);
int PictureDraw(int x, int y, const std::string& file, DrawMode mode = DrawMode::kCopy);
// A picture decoded elsewhere (the start-up check, on its own thread): its
// file's stamp taken before it was read, then the whole screen's indices.
// KeepPictures, on the program's thread, makes the next draws take them.
struct CheckedPicture {
  std::string file;
  bool stamped = false;
  uintmax_t size = 0;
  int64_t mtimeNanos = 0;
  uint64_t inode = 0;
  int width = 0, height = 0, colours = 0;
  std::vector<uint8_t> table;   // 3 x colours levels, as stored
  std::vector<uint8_t> pixels;  // width x height
};
CheckedPicture StampPicture(const std::string& file);  // the stamp only
void KeepPictures(std::vector<CheckedPicture> pictures);

void SetFont(const FontRecord& font);
// text is code page 850.
void DrawText(int foreground, int background, std::string_view text, int x, int y, DrawMode mode = DrawMode::kCopy);

// The 80x25 text screen: what the program writes there goes to standard
// output, converted from code page 850 to UTF-8.
void TextWrite(std::string_view cp850_text);

}  // namespace platform
