#include "options/configuration_panel.h"

#include "data/state.h"
#include "platform/files/cp850.h"
#include "platform/kit/kit.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"

namespace options {

namespace colour = toolkit::colour;

void DrawConfigurationPanel() {
  using platform::Utf8ToCp850;
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  const data::State& d = data::state();
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);

  toolkit::LabelPanel(10, 3, 150, 16, Utf8ToCp850("Configuración del juego"));
  toolkit::LabelPanel(10, 27, 86, 36, "CONTINENTES:");
  toolkit::LabelPanel(10, 50, 150, 64, "Preguntar sobre:");

  platform::DrawText(colour::kBlack, colour::kGrey, "Comodines:", 130, 135);
  platform::DrawText(colour::kBlack, colour::kGrey, "Dinero:", 224, 135);
  platform::DrawText(colour::kBlack, colour::kGrey, "Fallos:", 130, 152);

  platform::DrawFilledBox(kOriginBoxColour, 160, 110, 306, 129);
  platform::DrawText(colour::kBlack, kOriginBoxColour, Utf8ToCp850("País origen:"), 162, 110);
}

}  // namespace options
