// Figure drawing: grid frames, dotted arcs with a label, equal-length ticks
// and arrows. Inputs and results are fields of GridFrame, FigureMarks and
// FramedBox.
//
// Coordinates are logical units with y growing downwards. "Right of the
// direction A to B" is meant as the learner sees it: right of a segment drawn
// from left to right is below it.
#pragma once

#include <string>

#include "records/records.h"

// The frame of a squared grid.
// In:  GridX0, GridY0 (top-left corner), GridColumns, FramedBox.BoxHeight (the
//      number of rows), GridCell (side of a cell), FramedBox.LineColour.
// Out: GridLeft = GridX0, GridTop = GridY0, GridRight = GridX0 + GridCell *
//      GridColumns, GridBottom = GridY0 + GridCell * rows, OriginX = GridLeft,
//      OriginY = GridBottom (the bottom-left corner, from which figure points
//      are counted x to the right and y upwards) and FigureMarks.PI = 3.14159.
// With LineColour 15 nothing is drawn: the frame only lays out a figure.
// Otherwise the GridColumns + 1 vertical lines (counted from the left edge)
// and rows + 1 horizontal lines (counted from the bottom edge) are drawn: a
// line whose count is a multiple of 5 at pen width 3 in colour 14 (left in
// FramedBox.FillColour), every other line at pen width 1 in LineColour. The
// thin lines go first so that the heavy ones lie on top. The pen width is
// given back; DrillMemory.LoopIndex is overwritten.
void DrawGrid();

// A dotted half-ellipse over the chord (SegStartX, SegStartY) to (SegEndX,
// SegEndY), with a label at its middle.
// In:  ArcSide (> 0: right of the direction start to end, else left),
//      ArcBulge (the depth; 0 < v < 16 is taken 16 times, a negative value by
//      its size, and the result is written back), FramedBox.BoxWidth (the step
//      between dots in degrees), FramedBox.LineColour (dots), FigureLabel (a
//      MarkupString, "" for none), TextPen.InkColour (label), and the one-shot
//      shift FramedBox.BoxTextOffsetX, BoxTextOffsetY of the label.
// The dot for the angle t lies (1 + cos t) / 2 of the way from start to end
// and ArcBulge * |sin t| off the chord; t runs 180, 180 + step, ... up to 360
// on the right-hand side, 0, step, ... up to 180 on the left-hand side, so
// both ends carry a dot when the step divides 180 (61 dots for a step of 3).
// Each dot is a filled circle of radius 0.5 at the pen width in force.
// The label's box (W wide, as MeasureFormula gives it, and H = 44 high, 80
// when it holds a fraction) is laid against the arc's middle point M from the
// side away from the chord: with n the unit normal from the chord towards the
// arc (screen coordinates), its top-left corner is
//   (M.x + W (n.x - 1) / 2, M.y - H (1 - n.y) / 2) + the offsets,
// so under a chord drawn left to right with ArcSide > 0 the label hangs
// centred below M with its top at M.y, and above the chord (ArcSide <= 0) its
// bottom stands on M.
// On return: FigureLabel is "", the label offsets, MarkSize and MarkOffset
// are 0; SegStartX/Y hold M, SegEndX/Y the chord's start, ArrowFromX/Y its
// end and LabelDistance the label's height H; LoopIndex is one step past the
// last dot's angle; PenX, PenY and WorkText are overwritten. InkColour,
// LineColour, BoxWidth and the pen width are unchanged.
// A chord of length 0 or a step of 0 or less draws nothing (neither dots nor
// label) and leaves the fields as above.
void DottedArc();

// Short strokes across the segment (TickStartX, TickStartY) to (TickEndX,
// TickEndY), in FramedBox.LineColour at the pen width in force, marking
// segments of equal length.
// With u the unit vector from start to end and n = (u.y, -u.x), stroke i
// (i = 1 to TickCount) is centred at the midpoint + (TickOffset + i *
// TickSpacing) * u and runs from centre + TickHalfLength * n to centre -
// TickHalfLength * n. A TickSpacing of 0 or above 30 is taken as 8; a
// TickCount below 0 or above 6 is taken as 1.
// On return TickSpacing holds (strokes + 1) times the spacing used, and
// LoopIndex is strokes + 1. A segment of length 0 draws nothing and leaves
// the same values.
void EqualLengthTicks();

// A straight arrow from A = (SegStartX, SegStartY) to B = (ArrowFromX,
// ArrowFromY) in FramedBox.LineColour (rounded) at the pen width in force,
// with an open head of two strokes at B, or at A when ArrowReverse is -1.
// With u the unit vector from tail to tip and P = tip - MarkSize * u, the
// strokes run from P +- (MarkSize / 2) * (-u.y, u.x) to the tip.
// On return ArrowReverse is 0; SegEndX/Y hold the tip, MarkX/Y the point P,
// SegDX/DY the vector tail to tip, SegLength its length and UnitDX/DY u.
// An arrow from a point to itself draws nothing (SegLength, SegDX/DY and
// UnitDX/DY are 0, MarkX/Y the point).
void DrawArrow();

// ---------------------------------------------------------------------------
// Fronts: each fills the fields of its routine above and calls it; what the
// routine leaves is left as it says.

// DrawGrid for a frame from (x0, y0), `columns` x `rows` cells of side
// `cell`, its lines in `lineColour` (15: nothing drawn, only the frame laid out).
void GridFrameAt(float x0, float y0, float columns, float rows, float cell, float lineColour);
// DottedArc over the chord (x0, y0) to (x1, y1) on `side`, `bulge` deep,
// dots every `step` degrees in `dotColour`; a label in `labelColour`
// (InkColour is set only when there is a label).
void DottedArcOver(float x0, float y0, float x1, float y1, float side, float bulge, float step, float dotColour,
                   const std::string& label = "", float labelColour = 0);
// EqualLengthTicks: `count` strokes `spacing` apart, each `halfLength` to
// either side, shifted `offset` from the midpoint of (ax, ay) to (bx, by),
// in `colour`.
void TicksAcross(float ax, float ay, float bx, float by, float offset, float spacing, float halfLength, float count,
                 float colour);
// DrawArrow from (ax, ay) to (bx, by) in `colour`, a head of `headSize` at
// (bx, by), or at (ax, ay) when `reverse` is -1.
void ArrowBetween(float ax, float ay, float bx, float by, float colour, float reverse = 1, float headSize = 16);
