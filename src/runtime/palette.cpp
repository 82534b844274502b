#include "runtime/palette.h"

#include <algorithm>
#include <cmath>

namespace {

// Tight pairs (ratio): the prompt-box colour 13 on the background (3.19),
// the problem numbers 13 on their box fill 3 (3.42) and the answers 5 on the
// box fill 13 (3.48). 13 has to stay between them: dark enough on white,
// light enough behind black, the answers' colour and 3; and so 3 is a dark
// teal. The approximation answer boxes and the names of the number sets
// stand in 13 on the fills 2, 6 and 8, so those are dark: an indigo (3.32;
// the irrational numbers' box, which adjoins the rational numbers' box in
// the menu panel's dark green 10, as dark as a green would be but of a hue
// across the colour wheel from it, so that the two sets part at a glance),
// a dark brown (3.19) and a charcoal grey (4.1). A side label
// of the nested squares of x^2 = 2 stands in 7 on 13, so 7 is a dark red (3.19).
constexpr std::array<PaletteColour, 16> kPalette = {{
    {0x00, 0x00, 0x00},  //  0 black: ordinary text
    {0x00, 0x00, 0xA8},  //  1 blue
    {0x2C, 0x38, 0x80},  //  2 indigo: a set box of the number-set diagram
    {0x00, 0x42, 0x5A},  //  3 dark teal: working steps, problem-number boxes
    {0xFF, 0xC4, 0xC4},  //  4 light pink: press-any-key box
    {0x70, 0x00, 0x68},  //  5 deep magenta: answers, typed characters
    {0x5C, 0x3A, 0x00},  //  6 brown: labels, a set box
    {0x84, 0x10, 0x10},  //  7 dark red: headings, textbook pointers, a label on 13
    {0x30, 0x30, 0x30},  //  8 charcoal: fill of the approximation answer boxes
    {0x10, 0x30, 0xA0},  //  9 blue: prompt texts
    {0x0A, 0x3C, 0x1E},  // 10 dark green: main-menu panel
    {0xB4, 0xF0, 0xF0},  // 11 light cyan: box fill
    {0xFF, 0xDC, 0xA8},  // 12 light peach: next-step box
    {0xE4, 0x56, 0xD4},  // 13 pink magenta: prompt-box borders, odd menu items
    {0xC8, 0x96, 0x00},  // 14 amber: grid lines
    {0xFF, 0xFF, 0xFF},  // 15 white: background
}};

double Linear(std::uint8_t channel) {
  double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

const std::array<PaletteColour, 16>& Palette() { return kPalette; }

PaletteColour PaletteEntry(int colour) {
  if (colour < 0 || colour > 15) colour = kBackgroundColour;
  return kPalette[static_cast<size_t>(colour)];
}

double RelativeLuminance(PaletteColour c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(int colourA, int colourB) {
  double a = RelativeLuminance(PaletteEntry(colourA));
  double b = RelativeLuminance(PaletteEntry(colourB));
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
