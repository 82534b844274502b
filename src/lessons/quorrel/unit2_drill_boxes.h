// The answer boxes of the drills of units 2 and 3. A drill draws its worked
// line with boxes that show a circled number (or nothing), remembers where
// each box stands, and on a key press draws the same box again in the same
// place with the value in it, which covers the placeholder.
#pragma once

#include <string>

// Box k: FramedFormulaCentred with border 3, the given fill and the answer
// colour 5, its left edge at x and its text line's top at y (a box 60 high
// reaches from y - 8 to y + 52, one 90 high from y - 23 to y + 67). Its
// place is remembered in FigX(k), FigY(k). Keeps the pen: LineEndX := the
// box's right edge, LineY := y.
void DrillBox(int k, float x, float y, float width, float height, float fill, const std::string& text);
// Box k again at its remembered place, the same size and fill, now with
// `text`. Keeps the pen as DrillBox does.
void FillDrillBox(int k, float width, float height, float fill, const std::string& text);
