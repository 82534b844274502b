// The 16 colours of the window. Colour 15 is the background; the roles of
// the others (ordinary text 0, working steps 3, answers 5, labels 6,
// headings 7, prompt texts 9, prompt-box borders 13, fills 4, 10, 11, 12)
// are what the screens use them for. The colours are chosen so that every
// text reads on the surface it is drawn on (contrast ratio at least 3:1).
#pragma once

#include <array>
#include <cstdint>

struct PaletteColour {
  std::uint8_t r = 0, g = 0, b = 0;
};

constexpr int kBackgroundColour = 15;

const std::array<PaletteColour, 16>& Palette();
// The palette entry of a colour number; numbers outside 0..15 give the background.
PaletteColour PaletteEntry(int colour);

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(PaletteColour c);
// Contrast ratio of two palette colours, 1 to 21 (the larger luminance over the smaller, each + 0.05).
double ContrastRatio(int colourA, int colourB);
