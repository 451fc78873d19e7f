// assetsheet: draws the game's pictures, sprites and font the way the
// screens use them (in the panel palette, at their screen places) on the
// headless display and writes each view as a PNG, to look at the assets in
// context.
//
//   assetsheet DATADIR OUTDIR
//
// The frames and buttons are drawn here in the toolkit's look; they are a
// preview, not the screens themselves.
#include <cstdio>
#include <string>
#include <vector>

#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/sprite_bundle.h"
#include "game/colours.h"
#include "platform/backend.h"
#include "platform/files/cp850.h"
#include "platform/kit/kit.h"
#include "platform/kit/png_file.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "shell/scrambled_texts.h"
#include "shell/version.h"

namespace {

using namespace platform;
namespace colour = game::colour;

// main sets both before anything is drawn. dir ends in a slash, so file names are appended to it
// directly; out does not, and Snap puts the slash in.
std::string dir, out;

// For UTF-8 literals. A string already in code page 850 must go straight to DrawText, or its
// accented bytes would be converted a second time.
void Text(int fg, int bg, const std::string& utf8, int x, int y) { DrawText(fg, bg, Utf8ToCp850(utf8), x, y); }

// The light falls from the top left: raised gives white top and left edges, sunken swaps the two
// colours. The corners where both colours meet are painted last, because the lines would otherwise
// cover them.
void Bevel(int x1, int y1, int x2, int y2, bool raised) {
  int a = raised ? colour::kWhite : colour::kDarkGrey, b = raised ? colour::kDarkGrey : colour::kWhite;
  DrawLine(a, x1, y1, x2, y1);
  DrawLine(b, x1, y2, x2, y2);
  DrawLine(a, x1, y1, x1, y2);
  DrawLine(b, x2, y1, x2, y2);
  DrawPoint(colour::kBevelCorner, x1, y2);
  DrawPoint(colour::kBevelCorner, x2, y1);
}

void Window(int x1, int y1, int x2, int y2, const std::string& title) {
  DrawFilledBox(colour::kGrey, x1, y1, x2, y2);
  Bevel(x1, y1, x2, y2, true);
  DrawFilledBox(colour::kBlue, x1 + 2, y1 + 2, x2 - 2, y1 + 11);
  Text(colour::kWhite, colour::kBlue, title, x1 + 3, y1 + 2);
  Bevel(x1 + 2, y1 + 13, x2 - 2, y2 - 2, false);
  DrawFilledBox(colour::kGrey, x2 - 9, y1 + 4, x2 - 4, y1 + 9);
  DrawLine(colour::kBlack, x2 - 8, y1 + 5, x2 - 5, y1 + 8);
  DrawLine(colour::kBlack, x2 - 5, y1 + 5, x2 - 8, y1 + 8);
  Bevel(x2 - 10, y1 + 3, x2 - 3, y1 + 10, true);
}

// Cells are 6 pixels wide, and the width comes from the converted caption: "Información" is 12
// bytes of UTF-8 but 11 glyphs. An even caption gets one more space and starts 4 pixels further
// right, so the box always spans an odd number of cells.
void Button(int x, int y, std::string caption, bool focused = false) {
  std::string cp = Utf8ToCp850(caption);
  int p = 0;
  if (cp.size() % 2 == 0) cp += ' ', p = 4;
  int n = static_cast<int>(cp.size());
  DrawFilledBox(colour::kGrey, x, y, x + 6 * n + 5, y + 15);
  DrawText(colour::kBlack, colour::kGrey, cp, x + p + 3, y + 3);
  // The hot letter is the first one that is not a space. It is redrawn together with the blanks
  // before it, so it lands on the same cell. For a blank caption, npos + 1 wraps to 0 and nothing
  // is redrawn.
  size_t hot = cp.find_first_not_of(' ');
  DrawText(colour::kRed, colour::kGrey, cp.substr(0, hot + 1), x + p + 3, y + 3);
  Bevel(x + 1, y + 1, x + 6 * n + 5, y + 14, true);
  if (focused) {
    // The ring fits just inside the bevel and the black outline just outside it, so both can
    // follow the bevel without covering it.
    DrawBox(colour::kFocusRing, x + 2, y + 2, x + 6 * n + 4, y + 13);
    DrawBox(colour::kBlack, x, y, x + 6 * n + 6, y + 15);
  }
}

// The button takes its size from the picture: w + 6 by h + 6, which leaves one pixel of bevel and
// two of grey on each side.
void PictureButton(const Image& img, int x, int y) {
  int w = data::BlockWidth(img), h = data::BlockHeight(img);
  DrawFilledBox(colour::kGrey, x + 1, y + 1, x + w + 4, y + h + 4);
  BlockPut(x + 3, y + 3, img);
  Bevel(x, y, x + w + 5, y + h + 5, true);
}

// The number is aligned right with blanks: 117 in 4 digits becomes " 117". The value must not have
// more characters than digits, since the count of blanks is unsigned and would wrap.
void NumberLit(int x, int y, int digits, int value) {
  DrawFilledBox(colour::kBlue, x + 1, y + 1, x + 6 * digits + 2, y + 8);
  std::string t = std::to_string(value);
  t.insert(0, digits - t.size(), ' ');
  DrawText(colour::kWhite, colour::kBlue, t, x + 2, y);
  Bevel(x, y, x + 6 * digits + 3, y + 9, false);
}

// The frame holds palette indexes, so the caller must pass the palette that belongs to what was
// drawn. A failed write is reported and the run goes on to the next view.
void Snap(const std::string& name, const Palette& pal) {
  const State& s = state();
  if (!WritePng(out + "/" + name + ".png", s.frame.data(), kWidth, kHeight, pal.data()))
    std::fprintf(stderr, "assetsheet: cannot write %s\n", name.c_str());
}

// Byte i was stored raised by i + 1, modulo 256: "Kw" gives "Ju". The result is drawn as code page
// 850, without going through Text.
std::string Unscramble(std::string_view s) {
  std::string r(s);
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<char>(static_cast<uint8_t>(r[i]) - (i + 1));
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetsheet DATADIR OUTDIR\n");
    return 2;
  }
  dir = std::string(argv[1]) + "/";
  out = argv[2];
  try {
    state().backend = MakeBackend("headless", {"", ""});
    DetectAdapter();
    EnterGraphicsMode();
    Palette panel = data::ReadPalette(dir + "PANEL.PAL");
    SetFont(data::ReadFont(dir + "LETRAS.SET"));
    auto g = data::ReadBundle(dir + "GRAFICOS.DBG",
                              std::vector<int>(data::kGraphicsSlots.begin(), data::kGraphicsSlots.end()));
    // Eight slots of one size, one for each heading drawn in the travel view.
    auto planes = data::ReadBundle(dir + "AVIONES.DBG", std::vector<int>(8, data::kAeroplaneSlot));

    // These two pictures bring their own palettes, so they are saved with those and not with the
    // panel's.
    for (const char* pic : {"INTRO.000", "ZQ.000"}) {
      Palette p{};
      int w, h, c;
      PictureInfo(dir + pic, w, h, c, p);
      // Snap is given 6-bit levels, as in the panel palette, so the picture's 8-bit ones are
      // scaled down: 255 becomes 63.
      for (auto& v : p) v = static_cast<uint8_t>(v / 4);
      PictureDraw(0, 0, dir + pic);
      Snap(pic[0] == 'I' ? "intro" : "farewell", p);
    }

    // The main menu.
    FillScreen(colour::kGrey);
    const std::string title = "Trotamapa v" + std::string(shell::kVersion);
    // Centring counts bytes, which equals glyphs only while the title is plain ASCII.
    Text(colour::kLabelFace, colour::kGrey, title, (320 - 6 * static_cast<int>(title.size())) / 2, 180);
    DrawText(colour::kBlack, colour::kGrey, Unscramble(shell::kMenuLineScrambled), 88, 190);
    PictureDraw(0, 0, dir + "QX7LOGO.000");
    Window(90, 43, 230, 163, "Trotamapa");
    const char* entries[] = {"Jugar", "Opciones", "Información", "Puntuaciones", "Créditos", "Salir del juego"};
    for (int i = 0; i < 6; ++i) {
      std::string e = entries[i];
      // Padding brings every entry to 21 cells, so the buttons are equally wide: "Jugar" is 8 + 5
      // + 8, while "Opciones" reaches 20 and Button adds the last one.
      int len = static_cast<int>(Utf8ToCp850(e).size()), pad = (21 - len) / 2;
      Button(94, 59 + 17 * i, std::string(pad, ' ') + e + std::string(pad, ' '), i == 0);
    }
    Snap("menu", panel);

    // Character selection.
    FillScreen(colour::kGrey);
    Bevel(41, 20, 278, 42, false);
    DrawFilledBox(colour::kBlue, 42, 21, 277, 41);
    Text(colour::kWhite, colour::kBlue, "Jugador 1, selecciona tu personaje.", 56, 26);
    // Columns are 55 pixels wide and 61 apart; the last ends at 224 + 54 = 278, level with the
    // heading's frame.
    for (int k = 0; k < 4; ++k) {
      int x = 41 + 61 * k;
      Text(colour::kBlack, colour::kGrey, "F" + std::to_string(k + 1), x + 22, 63);
      Bevel(x, 63, x + 54, 72, true);
      PictureButton(g[k], x, 73);
      Bevel(x, 129, x + 54, 140, false);
    }
    Button(111, 160, "   CONTINUAR   ", true);
    PictureButton(g[4], 285, 3);
    Snap("select", panel);

    // Turn screen with a question window.
    FillScreen(colour::kBlack);
    PictureDraw(0, 61, dir + "PLANISF.000");
    // The ground goes first, because it shows through wherever the portrait has the key colour.
    DrawFilledBox(colour::kPortraitGround, 0, 0, 49, 48);
    BlockPutTransparent(colour::kKey, 0, 0, g[1]);
    DrawFilledBox(colour::kNameBox, 0, 49, 49, 60);
    Text(colour::kBlack, colour::kNameBox, "TOMÁS", 10, 50);
    Bevel(0, 49, 49, 60, true);
    // A null second line means a single caption, which is set lower in its box.
    struct Box {
      int colour, y1, y2;
      const char* a;
      const char* b;
    };
    for (Box b : {Box{colour::kCountriesBox, 0, 21, "Países", "recorridos"}, Box{colour::kAnswersBox, 22, 43, "Respuestas", "correctas"},
                  Box{colour::kFailuresBox, 44, 60, "Fallos", nullptr}}) {
      DrawFilledBox(b.colour, 50, b.y1, 144, b.y2);
      Bevel(50, b.y1, 144, b.y2, true);
      Text(colour::kBlack, b.colour, b.a, 52, b.y1 + (b.b ? 1 : 4));
      if (b.b) Text(colour::kBlack, b.colour, b.b, 52, b.y1 + 11);
    }
    // Drawn after the loop, whose fill would cover it; with the numbers on either side it reads "1
    // de 5".
    Text(colour::kBlack, colour::kFailuresBox, "de", 112, 48);
    NumberLit(114, 6, 4, 3);
    NumberLit(114, 28, 4, 12);
    NumberLit(92, 48, 2, 1);
    NumberLit(126, 48, 2, 5);
    Bevel(145, 0, 182, 39, true);
    DrawFilledBox(colour::kPointsBox, 146, 1, 181, 38);
    Text(colour::kBlack, colour::kPointsBox, "Puntos", 146, 10);
    NumberLit(147, 20, 5, 300);
    Bevel(182, 0, 279, 39, false);
    DrawFilledBox(colour::kCountryNameBox, 146, 41, 318, 59);
    Text(colour::kBlack, colour::kCountryNameBox, "      Argentina       ", 167, 45);
    Bevel(145, 40, 319, 60, true);
    PictureButton(g[4], 284, 2);
    // The lines cross at (100, 150), beneath the question window, which is drawn over them.
    DrawLine(colour::kCrosshair, 100, 61, 100, 199);
    DrawLine(colour::kCrosshair, 0, 150, 319, 150);
    Window(71, 33, 247, 166, "Preguntas sobre el País");
    PictureButton(g[9], 77 + 144, 33 + 14);
    Text(colour::kBlack, colour::kGrey, "¿Cuántos habitantes hay", 90, 33 + 40);
    Text(colour::kBlack, colour::kGrey, "por kilómetro cuadrado?", 90, 33 + 50);
    // The three captions are padded to 19 glyphs each, so the answers line up.
    Button(81, 113, "      15/km²       ");
    Button(81, 130, "      87/km²       ", true);
    Button(81, 147, "      212/km²      ");
    Snap("turn", panel);

    // Travel: the list and a flight over the map.
    FillScreen(colour::kBlack);
    PictureDraw(0, 61, dir + "PLANISF.000");
    DrawFilledBox(colour::kGrey, 0, 0, 319, 60);
    Bevel(0, 0, 319, 60, true);
    Bevel(50, 0, 196, 13, true);
    DrawFilledBox(colour::kRed, 52, 2, 194, 11);
    Text(colour::kWhite, colour::kRed, "LISTA DE PAÍSES", 52 + 29, 2);
    Bevel(50, 13, 187, 58, true);
    Bevel(52, 15, 185, 56, false);
    const char* names[] = {"Afganistán", "Albania", "Alemania", "Andorra"};
    for (int r = 0; r < 4; ++r) {
      std::string n = Utf8ToCp850(names[r]);
      // Resized after conversion, so that 22 bytes are 22 glyphs: the row's ground fills 53..184,
      // just inside the list's frame, and wipes to the same edge for short names.
      n.resize(22, ' ');
      int fg = r == 2 ? colour::kMarked : colour::kBlack, bg = r == 1 ? colour::kBlue : colour::kListGround;
      if (r == 1) fg = colour::kWhite;
      DrawText(fg, bg, n, 53, 16 + 10 * r);
    }
    DrawFilledBox(colour::kScrollTrack, 188, 20, 196, 51);
    Text(colour::kBlack, colour::kGrey, "Dinero:", 200, 10);
    NumberLit(245, 10, 5, 750);
    Text(colour::kBlack, colour::kGrey, "Pasaje:", 200, 25);
    NumberLit(245, 25, 4, 117);
    // Up, left, down, right, then up-left, down-left, down-right, up-right. This order has to
    // match the aeroplanes in the bundle.
    const int dx[8] = {0, -1, 0, 1, -1, -1, 1, 1}, dy[8] = {-1, 0, 1, 0, -1, 1, 1, -1};
    for (int k = 0; k < 8; ++k) {
      int cx = 60 + 30 * k, cy = 130;
      // The trail runs opposite to the heading and is drawn first, so the aeroplane covers its
      // near end. A wrong heading shows up as a trail on the wrong side.
      for (int t = 1; t < 12; ++t) DrawPoint(colour::kWhite, cx - dx[k] * t, cy - dy[k] * t);
      BlockPutTransparent(colour::kKey, cx - 8, cy - 8, planes[k]);
    }
    Snap("travel", panel);

    // Sound setup.
    FillScreen(colour::kGrey);
    DrawFilledBox(colour::kLabelFace, 6, 6, 149, 24);
    Text(colour::kLabelText, colour::kLabelFace, "Tarjeta de sonido", 26, 10);
    Bevel(5, 5, 150, 25, false);
    PictureButton(g[6], 10, 140);
    PictureButton(g[5], 58, 140);
    PictureButton(g[8], 110, 140);
    PictureButton(g[7], 158, 140);
    PictureButton(g[4], 285, 3);
    for (int i = 0; i < 4; ++i) {
      Bevel(15, 80 + 10 * i, 23, 88 + 10 * i, false);
      Text(colour::kBlack, colour::kGrey, std::to_string(220 + 20 * i) + "H", 25, 80 + 10 * i);
      // Repaints the middle digit in blue, one cell to the right of the label's start: 2, 4, 6 and
      // 8 for 220 to 280.
      Text(colour::kBlue, colour::kGrey, std::string(1, '2' + (i == 0 ? 0 : i > 2 ? 6
                                                                                  : i * 2)),
           31, 80 + 10 * i);
    }
    // Fills the first of the four round marks, whose frame is centred on (19, 84).
    DrawFilledCircle(colour::kRed, 19, 84, 2);
    // Records window.
    Window(200, 40, 316, 180, "POSICIONES");
    // Each place has its own colour, entries 37 to 46. The blank before 1 to 9 keeps the columns
    // aligned with 10.
    for (int n = 1; n <= 10; ++n)
      Text(36 + n, colour::kGrey, (n < 10 ? " " : "") + std::to_string(n) + "- " + std::to_string(1300 - 100 * n) + " NOMBRE", 204, 40 + 12 * n + 5);
    Snap("sound_records", panel);

    // The font: every glyph, and Spanish text in the screens' colour pairs.
    FillScreen(colour::kGrey);
    // The low four bits of the code give the column and the high four the row: 65 is at column 1,
    // row 4, so at (14, 44). The bytes are code page 850 already, hence DrawText.
    for (int c = 0; c < 256; ++c) DrawText(colour::kBlack, colour::kListGround, std::string(1, static_cast<char>(c)), 4 + 10 * (c % 16), 4 + 10 * (c / 16));
    // Text and ground as palette entries, such as 15 on 152 for title bars and 18 on 1 for label
    // panels.
    const int pairs[][2] = {{0, 7}, {15, 152}, {18, 1}, {15, 4}, {0, 19}, {205, 19}, {4, 7}, {15, 23}, {0, 50}, {15, 135}};
    for (int i = 0; i < 10; ++i)
      Text(pairs[i][0], pairs[i][1], "¿Año? ¡Sí! Perú, Camerún, ñandú, km², 1º 2ª 30°", 166, 4 + 10 * i);
    Text(colour::kBlack, colour::kGrey, "ÁÉÍÓÚÑÜ áéíóú ü ñ ¿¡ ²ºª°", 166, 110);
    Snap("font", panel);
  } catch (const FatalError& e) {
    std::fprintf(stderr, "assetsheet: %s\n", e.message.c_str());
    return 1;
  }
  return 0;
}
