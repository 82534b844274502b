// The number lines of units 4 and 5 and their point marks: the line from -2
// to 2 of the order-of-roots unit (task 1 and the review) and the line from
// -4 to 4 of the rational-number unit (task 2 and question 7).
//
// Both lines have the unit length 2 * GridCell = 90 (GridCell 45, half a
// unit): the value v lies at FigX(32) + 90 v, where FigX(32), the x of 0, is
// what the line routine leaves. A mark reads GridCell, FigX(32), FigY(31),
// FigY(34) and FigY(35) as the line routine last left them, so it must follow
// one. The routines set the pen width they need and leave it at 2; they erase
// nothing, so marks add up and a later one overdraws an earlier one.
#pragma once

#include <string>

#include "records/records.h"

// ---------------------------------------------------------------------------
// The line from -2 to 2.

// In:  FigX(31) = X, the x of -2; FigY(31) = Y, the y of the line.
// Out: GridCell = 45; FigX(32) = X + 180 (0), FigX(33) = X + 360 (2);
//      FigY(32), FigY(33) = Y -+ 15 (half-unit ticks), FigY(34), FigY(35) =
//      Y -+ 25 (unit ticks). InkColour 0, pen width 2.
// The axis runs half a unit past both ends, from X - 45 to X + 405; the
// numbers -2 .. 2 stand in label text 34 below the line, each under its tick.
void DrawNumberLine2();

// The values NumArr(1) (dot and label in colour 9) and NumArr(2) (colour 7),
// labelled NumText(1) and NumText(2), each label centred on its dot at 44
// units a character (FirstLabelLength, SecondLabelLength): the first 70
// above the line, the second 125 above it. Out: FigX(34), FigX(35) the dots'
// x; InkColour 7, pen width 2.
void MarkTwoPoints();

// The value NumArr(1), its dot and label NumText(1) (FirstLabelLength
// characters, 70 above the line) in InkColour, joined to 0 by a dotted arc
// 32 deep in LineColour that hangs below the line on either side of 0. Out:
// FigX(34) the dot's x; pen width 2; the arc's fields as DottedArc leaves
// them. A value of 0 draws the dot and the label but no arc.
void MarkPointWithDistance();

// ---------------------------------------------------------------------------
// The line from -4 to 4.

// In:  FigX(31) = X, the x of -4; FigY(31) = Y.
// Out: GridCell = 45; FigX(32) = X + 360 (0), FigX(33) = X + 720 (4);
//      FigY(32) .. FigY(35) as for the line from -2 to 2. Pen width 2.
// The axis runs from X - 45 to X + 765; 17 half-unit ticks, 9 unit ticks,
// and the numbers -4 .. 4 written straight with PsSYMBOL40 (3 across, 4
// down, colour 0) 34 below the line in the font in force, which is the
// Gothic 16 that DrawMarkup leaves: the screens draw a formula just before.
void DrawNumberLine4();

// The value NumArr(1) with its dot and its label NumText(1) in colour 3, the
// label centred on the dot with its top at FigY(35) + 90 * BelowLabelDrop
// (read, never reset). Out: FigX(34) the dot's x; InkColour 3; PenX at the
// end of the label; pen width 2; WorkText and MeasuredWidth overwritten.
void MarkPointBelow();

// The same in colour 7 with the label's top at FigY(34) - 45, 70 above the
// line. BelowLabelDrop is not read. Leaves InkColour 7.
void MarkPointAbove();

// ---------------------------------------------------------------------------
// Fronts: each fills the fields of its routine above and calls it.

// DrawNumberLine2 or DrawNumberLine4 with the left end mark at (x, y).
void NumberLine2At(float x, float y);
void NumberLine4At(float x, float y);
// MarkTwoPoints for (value, label, label length) twice.
void MarkPair(float value1, const std::string& label1, float length1, float value2, const std::string& label2,
              float length2);
// MarkPointWithDistance in `colour`, the arc in `arcColour`.
void MarkWithDistance(float value, const std::string& label, float length, float colour, float arcColour);
// MarkPointBelow (with the BelowLabelDrop in force) and MarkPointAbove.
void MarkBelow(float value, const std::string& label);
void MarkAbove(float value, const std::string& label);
