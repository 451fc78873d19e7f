// The flat look every widget shares: bevel frames, grooved group frames,
// label panels, number fields and centred captions. These only draw; they
// read no input and keep no state.
#pragma once
#include <string>

namespace toolkit {

// Bevel styles: raised (light at top and left), sunken or pressed (dark at
// top and left), raised on a grey face; any other value draws a black
// outline. The corners where light meets dark take the corner colour.
enum class Edge { kSunken = 0,
                  kRaised = 1,
                  kPressed = 2,
                  kRaisedFace = 10 };
void Bevel(int x1, int y1, int x2, int y2, Edge style);
// A dark line with a light one inside it at top and left, outside it at
// bottom and right.
void EtchedFrame(int x1, int y1, int x2, int y2);
// A sunken label panel with the text centred in the label colours.
void LabelPanel(int x1, int y1, int x2, int y2, const std::string& text);
// A right-aligned number in a sunken box digits characters wide: white on
// blue (a focused or live value), or black on grey.
void NumberBoxLit(int x, int y, int digits, int value);
void NumberBox(int x, int y, int digits, int value);
// The text without its outer blanks, between two equal runs of blanks:
// width characters long when width - length is even, one short when odd.
// A text longer than width is cut to width.
std::string CentreText(const std::string& text, int width);

// A caption as the catalogue writes it, "&" before its hot letter ("&&" an
// "&"): the text shown and the place of the hot letter in it (npos: none).
struct Caption {
  std::string text;
  size_t hot = std::string::npos;
};
Caption ReadCaption(const std::string& marked);
// The marked caption centred in width characters as CentreText centres its
// text, the mark kept.
std::string CentreCaption(const std::string& marked, int width);

// Helpers of the widgets' texts.
std::string Trim(const std::string& text);
// The text padded with blanks or cut to exactly width characters.
std::string FitText(const std::string& text, int width);
// The text right-aligned in width characters (leading blanks), or cut to
// width when it is longer.
std::string RightAlign(const std::string& text, int width);

}  // namespace toolkit
