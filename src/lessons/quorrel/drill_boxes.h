// The answer boxes of Quorrel's drills. A drill draws its worked line with
// boxes that show a circled number (or nothing), and on a key press draws the
// same box again in the same place with the value in it, which covers the
// placeholder.
#pragma once

#include <string>

// A box of the drills: border 3, `width` x `height`, its text in `ink` on
// `fill`, its left edge at x, centred on the text line whose top is y (a box
// 60 high reaches from y - 8 to y + 52, one 90 high from y - 23 to y + 67),
// or, when `above` is set, reaching that far over the line and its text on
// the line. A drill that fills the box within one step keeps it in such a value.
//
// A circled placeholder in a box lower than kFullCircledBoxHeight is drawn
// smaller than the typesetter draws it (48 high), centred in the box.
struct DrillBox {
  float x, y, width, height, ink;
  float fill = 11;
  float above = -1;  // below 0: centred on the line
};
// Draws the box with `text` and keeps the pen: LineEndX := the box's right
// edge, LineY := y.
void ShowDrillBox(const DrillBox& box, const std::string& text);

// The pen width of the boxes' borders that the heights below are made for. A
// drill screen that may follow a screen leaving another width (unit 1's
// figures leave 5) sets it first.
constexpr float kBoxBorderWidth = 3;

// The heights of the boxes whose texts reach further than a line's 44 units:
// each is the least that keeps 2 units of the fill between the text's ink
// and the inside of a border 2 or 3 wide (the widths the drills draw with).
// A fraction with a root over a whole number, whose denominator stands lower
// than a plain fraction's (90 would put its feet on the border, and 93 the
// round foot of a 3 or a 5 within 2 units of it).
constexpr float kRootFractionBoxHeight = 95;
// A fraction with roots in its denominator too, whose root signs reach
// lower still: its ink runs from 17.5 over the line's top to 66.5 under it,
// and the least box with 2 units of fill round it reaches 23 over the line
// (centred on the line it would need 99, and boxes in rows 100 apart would
// touch).
constexpr float kRootOverRootBoxHeight = 95;
constexpr float kRootOverRootBoxAbove = 23;
// A plain fraction such as 1/10 or 2/100 (70 would cut its denominator).
constexpr float kFractionBoxHeight = 79;
// A line with a root in it, whose overline rises 6 over the line (60 would
// put it on the border).
constexpr float kRootBoxHeight = 66;
// A low box of one line of digits, such as a factor or a given value (48
// would put their feet on the border).
constexpr float kDigitBoxHeight = 51;
// The width of a box that may hold 1/100: its bar's ends clear of the sides.
constexpr float kHundredthBoxWidth = 110;
// The height from which a circled placeholder is drawn as the typesetter
// draws it: its 48 units, and a border of 3 with 2 units of fill above and below.
constexpr float kFullCircledBoxHeight = 58;

// Box k of a worked line that is filled in a later step: shown as above, its
// place remembered in FigX(k), FigY(k).
void DrillBoxAt(int k, float x, float y, float width, float height, float ink, float fill, const std::string& text,
                float above = -1);
// Box k again at its remembered place, the same size and colours, now with
// `text`. Keeps the pen as ShowDrillBox does.
void FillDrillBox(int k, float width, float height, float ink, float fill, const std::string& text, float above = -1);
