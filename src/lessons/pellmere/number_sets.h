// The diagram of the number sets (unit 5, 数分類): the frame of all numbers
// titled "数", and in it the rational numbers with the integers inside them
// and the natural numbers inside those, the irrational numbers beside them.
//
// DrawNumberSetFrame lays out the table of corners in NumberWork and the box
// routines only read it, so the frame must have run before any box:
//   FigX(1), FigY(1) = (44, 60)    top-left of the frame and the rational box
//   FigX(2) = 836, FigY(2) = 610   rational | irrational boundary; bottom of all three
//   FigX(3) = 1188                 right edge of the frame and the irrational box
//   FigX(4), FigY(4) = (132, 260)  top-left of the integer box
//   FigX(5), FigY(5) = (748, 588)  its bottom-right
//   FigX(6), FigY(6) = (220, 410)  top-left of the natural-number box
//   FigX(7), FigY(7) = (660, 566)  its bottom-right
// Each box is filled between its corners with a border in the background
// colour 15, its name in colour 13 and its examples in colour 15 on the fill.
#pragma once

#include "records/records.h"

// Sets the corner table, draws the frame's outline in colour 0 at the pen
// width in force (the screen sets none) and the title box "数" (text 13 on
// fill 0, border 15), 132 x 50 centred on a line whose top is 30, from x 748:
// (748, 27)-(880, 77), across the frame's top edge over the boundary.
// Out: PenX 880, PenY 30, InkColour 13; BoxWidth, BoxHeight, LineColour,
// FillColour and WorkText as set for the title box.
void DrawNumberSetFrame();

// One set each: the box, its name, its examples. Each leaves InkColour 15
// and PenX at the end of its last text.
void DrawIrrationalBox();  // (836, 60)-(1188, 610), fill 2: -√2,√5 / πなど
void DrawRationalBox();    // (44, 60)-(836, 610), fill 10
void DrawIntegerBox();     // (132, 260)-(748, 588), fill 6
void DrawNaturalBox();     // (220, 410)-(660, 566), fill 8
