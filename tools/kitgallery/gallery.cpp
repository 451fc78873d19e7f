#include "gallery.h"

#include <array>
#include <string>
#include <vector>

#include "platform/files/cp850.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace kitgallery {
namespace {

namespace colour = toolkit::colour;

using platform::Utf8ToCp850;

// Everything the gallery screen keeps between passes.
struct Gallery {
  // Borrowed from RunGallery's caller, so the Look must outlive the run.
  const Look* look = nullptr;
  std::array<int, 3> spinners{0, 3, 250};  // [1] failures, [2] money
  int country = 1;
  // One mark for each entry of look.countries, including the unused element 0, so a country number
  // indexes both.
  std::vector<uint8_t> visited;
  std::array<int, 4> dma{0, 0, 0, 1};
  std::array<int, 4> dmaRecord{};
  bool nameActive = false;
  std::string name;
  bool effects = true;
  int presses = 0;
  std::string status;
  bool statusChanged = true;
};

// Safe to call several times in a pass: the last text wins. The flag also triggers the redraw of
// the press and country boxes, so a change to either number must come with a call here to be seen.
void Status(Gallery& g, const std::string& text) {
  g.status = text;
  g.statusChanged = true;
}

// What the widgets sit on: a raised panel, the heading, the group frames
// and the captions of the fields.
void DrawBackground() {
  platform::FillScreen(colour::kGrey);
  toolkit::Bevel(0, 0, 319, 199, toolkit::Edge::kRaised);
  toolkit::LabelPanel(4, 3, 315, 15, Utf8ToCp850("Galería de controles"));
  toolkit::EtchedFrame(4, 20, 86, 110);
  toolkit::EtchedFrame(92, 20, 164, 140);
  toolkit::EtchedFrame(170, 94, 315, 124);
  toolkit::LabelPanel(205, 88, 280, 100, "DMA");
  // DrawText writes straight to the screen, so the pointer is hidden around the captions.
  toolkit::MouseHide();
  platform::DrawText(colour::kBlack, colour::kGrey, "Fallos", 98, 24);
  platform::DrawText(colour::kBlack, colour::kGrey, "Dinero", 98, 52);
  platform::DrawText(colour::kBlack, colour::kGrey, "Nombre", 98, 80);
  platform::DrawText(colour::kBlack, colour::kGrey, "Pulsados", 98, 110);
  platform::DrawText(colour::kBlack, colour::kGrey, "Efectos", 42, 156);
  platform::DrawText(colour::kBlack, colour::kGrey, Utf8ToCp850("Comodín"), 8, 176);
  toolkit::MouseShow();
}

// A message window over the gallery: its own screen, run from inside the
// gallery's pass; the gallery's toolkit state comes back afterwards.
void MessageWindow(Gallery& g) {
  const toolkit::ScreenGuard gallery;
  platform::Image background, block;
  toolkit::SetFocusGroup(1);
  const toolkit::Message m{{70, 45, 250, 145},
                           "Mensaje",
                           {{0, Utf8ToCp850("Arrastra la ventana por")},
                            {10, Utf8ToCp850("su barra de título.")},
                            {20, Utf8ToCp850("Esc o la caja la cierran.")}},
                           {{24, 70, toolkit::CentreText("Ok", 8), g.look->buttonSound},
                            {100, 70, toolkit::CentreText("Cancelar", 8), g.look->exitSound}}};
  const int pressed = toolkit::MessageWindow(m, background, block);
  Status(g, pressed == 1 ? "Ventana: Ok" : pressed == 2 ? "Ventana: Cancelar"
                                                        : "Ventana cerrada");
}

}  // namespace

void RunGallery(const Look& look) {
  Gallery g;
  g.look = &look;
  const int n = static_cast<int>(look.countries.size()) - 1;
  g.visited.assign(look.countries.size(), 0);
  for (int k = 3; k <= n; k += 7) g.visited[static_cast<size_t>(k)] = 1;
  Status(g, look.notes.empty() ? "Listo" : "Sin " + look.notes.front() + ": aspecto de prueba");

  toolkit::ClearWindowRect();
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(1);
  for (;;) {
    if (!toolkit::ScreenDrawn()) DrawBackground();
    const std::string& sound = look.buttonSound;

    // Group 1: text buttons.
    if (toolkit::TextButton(10, 26, toolkit::CentreText("Jugar", 11), sound) == 1) {
      ++g.presses;
      Status(g, "Jugar");
    }
    if (toolkit::TextButton(10, 46, toolkit::CentreText("Nombre", 11), sound) == 1) g.nameActive = true;
    if (toolkit::TextButton(10, 66, toolkit::CentreText("Ventana", 11), sound) == 1) MessageWindow(g);
    if (toolkit::TextButton(10, 86, toolkit::CentreText("Salir", 11), look.exitSound) == 1) return;

    // Group 2: picture buttons; the exit picture answers to Esc anywhere.
    if (toolkit::PictureButton(look.exitButton, 8, 118, toolkit::kKeyEsc, look.exitSound) == 1) return;
    if (toolkit::PictureButton(g.effects ? look.effectsOn : look.effectsOff, 42, 118, "E", sound) == 1) {
      g.effects = !g.effects;
      toolkit::MouseHide();  // the raised face with the other picture
      platform::BlockPut(42 + 3, 118 + 3, g.effects ? look.effectsOn : look.effectsOff);
      toolkit::MouseShow();
      Status(g, g.effects ? "Efectos: s\xA1" : "Efectos: no");
    }
    if (toolkit::PictureButton(look.joker, 64, 166, "/", sound) == 1) Status(g, Utf8ToCp850("Comodín"));

    // Group 3: spinners.
    // The money's arrows stand right of and below these: a finger's areas reach left.
    const int failures = toolkit::Spinner(98, 33, 9, 1, g.spinners[1], toolkit::TouchReach::kLeft);
    const int money = toolkit::Spinner(98, 61, 1000, 10, g.spinners[2]);
    if (failures != g.spinners[1] || money != g.spinners[2])
      Status(g, "Fallos " + std::to_string(failures) + ", dinero " + std::to_string(money));
    g.spinners[1] = failures;
    g.spinners[2] = money;

    // Group 4: the list.
    const int before = g.country;
    toolkit::ListBox({.x = 170, .y = 20, .width = 20, .rows = 4, .items = look.countries, .count = n, .title = "LISTA DE PA\xD6SES", .marks = g.visited, .letterJump = true},
                     g.country);
    if (g.country != before) Status(g, look.countries[static_cast<size_t>(g.country)]);

    // No group: radio buttons and the text field.
    const int dmaBefore = g.dmaRecord[1];
    toolkit::RadioButton(178, 108, "DMA &0", 1, g.dma, g.dmaRecord, sound);
    toolkit::RadioButton(224, 108, "DMA &1", 2, g.dma, g.dmaRecord, sound);
    toolkit::RadioButton(270, 108, "DMA &3", 3, g.dma, g.dmaRecord, sound);
    if (toolkit::ScreenDrawn() && g.dmaRecord[1] != dmaBefore)
      Status(g, g.dmaRecord[1] == 1 ? "DMA 0" : g.dmaRecord[1] == 2 ? "DMA 1"
                                                                    : "DMA 3");

    // The field draws itself once and then only runs when "Nombre" opens it:
    // it flushes the pending key when it ends, so it is not called idle.
    if (!toolkit::ScreenDrawn() || g.nameActive) {
      const std::string typed = toolkit::TextField(98, 89, 8, g.nameActive);
      if (g.nameActive) {
        g.nameActive = false;
        g.name = typed;
        Status(g, typed.empty() ? "Sin nombre" : "Nombre: " + typed);
      }
      toolkit::MouseHide();
      platform::DrawText(colour::kBlack, colour::kGrey, g.name, 101, 90);
      toolkit::MouseShow();
    }

    if (g.statusChanged) {
      toolkit::NumberBoxLit(98, 120, 3, g.presses);
      toolkit::NumberBox(124, 120, 3, g.country);
      toolkit::LabelPanel(4, 184, 315, 196, g.status);
      g.statusChanged = false;
    }
    if (!toolkit::ScreenDrawn()) toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
  }
}

}  // namespace kitgallery
