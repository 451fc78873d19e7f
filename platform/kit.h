// The graphics kit: every drawing operation of the program on the 320x200
// framebuffer. Coordinates are pixels, colours palette indices; mode 1
// overwrites (the program always passes 1), 2 XOR, 3 OR, 4 AND, 0 nothing.
// All drawing is clipped to the clip window.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Block image: width-1 and height-1 as 16-bit little-endian words, then one
// palette index per pixel, row by row.
using Image = std::vector<uint8_t>;
int ImageWidth(const Image& img);   // header + 1 (1 for an empty image)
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
void DrawPoint(int mode, int colour, int x, int y);
void DrawLine(int mode, int colour, int x1, int y1, int x2, int y2);
void DrawBox(int mode, int colour, int x1, int y1, int x2, int y2);
void DrawFilledBox(int mode, int colour, int x1, int y1, int x2, int y2);
void DrawCircle(int mode, int colour, int cx, int cy, int radius);
void DrawFilledCircle(int mode, int colour, int cx, int cy, int radius);
void SetClipWindow(int x1, int y1, int x2, int y2);

int BlockGet(int x1, int y1, int x2, int y2, Image& img);
void BlockPut(int mode, int x, int y, const Image& img);
void BlockPutTransparent(int mode, int key, int x, int y, const Image& img);
void BlockSwapTransparent(int key, int x, int y, const Image& sprite, Image& save);

void WaitRetrace(int n);

int PaletteGet(Palette& record, int first, int last);
int PaletteSet(const Palette& record, int first, int last);
void PaletteFadeIn(const Palette& record, int first, int last, int speed);
void PaletteFadeBetween(const Palette& from, const Palette& to, int first, int last, int step);

// GIF87a pictures; codes: 1 ok, 0 cannot open, 255 not GIF87a, 253 no global
// or a local colour table, 254 interlaced, 252 any other fault.
int PictureInfo(const std::string& file, int& width, int& height, int& colours, Palette& record);
int PictureDraw(int mode, int x, int y, const std::string& file);

void SetFont(const FontRecord& font);
// text is code page 850.
void DrawText(int mode, int foreground, int background, std::string_view text, int x, int y);

// The 80x25 text screen: what the program writes there goes to standard
// output, converted from code page 850 to UTF-8.
void TextWrite(std::string_view cp850_text);

}  // namespace platform
