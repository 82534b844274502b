// The answer boxes of Quorrel's drills. A drill draws its worked line with
// boxes that show a circled number (or nothing), and on a key press draws the
// same box again in the same place with the value in it, which covers the
// placeholder.
#pragma once

#include <string>

// A box of the drills: border 3, `width` x `height`, its text in `ink` on
// `fill`, its left edge at x, centred on the text line whose top is y (a box
// 60 high reaches from y - 8 to y + 52, one 90 high from y - 23 to y + 67).
// A drill that fills the box within one step keeps it in such a value.
struct DrillBox {
  float x, y, width, height, ink;
  float fill = 11;
};
// Draws the box with `text` and keeps the pen: LineEndX := the box's right
// edge, LineY := y.
void ShowDrillBox(const DrillBox& box, const std::string& text);

// Box k of a worked line that is filled in a later step: shown as above, its
// place remembered in FigX(k), FigY(k).
void DrillBoxAt(int k, float x, float y, float width, float height, float ink, float fill, const std::string& text);
// Box k again at its remembered place, the same size and colours, now with
// `text`. Keeps the pen as ShowDrillBox does.
void FillDrillBox(int k, float width, float height, float ink, float fill, const std::string& text);
