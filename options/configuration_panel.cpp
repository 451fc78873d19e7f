/*
 * Repaints the fixed part of the options screen while the palette is black: headings first, then
 * the labels of the number controls and the origin box. The controls and the origin's name are
 * left to the caller, who also fades the palette in.
 */
#include "options/configuration_panel.h"

#include "data/country_sets.h"
#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/texts.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"

namespace options {

namespace colour = toolkit::colour;

void DrawConfigurationPanel() {
  using platform::Text;
  using platform::TextId;
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  const data::State& d = data::state();
  // Fading before the fill lets the old screen go out whole and hides the repainting.
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);

  toolkit::LabelPanel(10, 3, 150, 16, Text(TextId::kOptionsHeading));
  toolkit::LabelPanel(10, 27, 86, 36, Text(TextId::kOptionsContinents));
  // With a country set chosen on "Más opciones" the continents do not
  // count; the set's name beside them says which countries a game takes.
  const std::string set = data::CountrySetName();
  if (!set.empty()) platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kOptionsSetInPlay, {set}), 92, 27);
  toolkit::LabelPanel(10, 50, 150, 64, Text(TextId::kOptionsAskAbout));

  platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kOptionsJokers), 130, 135);
  platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kMoneyLabel), 224, 135);
  platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kOptionsFailures), 130, 152);

  // Holds two lines: the label at row 110 and, below it, the origin's name at kOriginY. Its 22
  // characters of 6 pixels end at 293, inside the box.
  platform::DrawFilledBox(kOriginBoxColour, 160, 110, 306, 129);
  platform::DrawText(colour::kBlack, kOriginBoxColour, Text(TextId::kOptionsOrigin), 162, 110);
}

}  // namespace options
