// Pellmere's function-graph plotter: a scaled coordinate plane with its grid,
// axes and tick numbers; points and the graphs of y = a/x, y = ax²,
// y = ax + b and ax + by = c on it; and slope steps between two of its
// points. No screen of the program calls it yet.
//
// Like the figure routines, each takes its inputs from record fields
// (GraphFrame, GraphPlot, SlopeStep, GridFrame, FramedBox, TextPen) and
// leaves its results there. The order of use: fill GraphFrame and GridFrame,
// draw the frame once, then any number of points, graphs and steps.
//
// A graph point (x, y), in units, lies on the screen at
//   (OriginX + GridCell * x / GraphScaleX, OriginY - GridCell * y / GraphScaleY).
// Grid line i of an axis stands for the value i * scale. Numbers are single
// precision, as in every lesson.
#pragma once

// ---------------------------------------------------------------------------
// The frame.

// Draws the plane: a squared grid with a heavy line every fifth cell and its
// number, the two axes, the letters "x" and "y" and the "0" at the origin.
// In:  GraphScaleX, GraphScaleY (units per cell; 0 is taken as 1 and a
//      negative scale by its size, both written back); GraphMinX, GraphMaxX,
//      GraphMinY, GraphMaxY (the ranges, in units); TickNumbersOff (-1: no
//      numbers at the heavy lines; it holds for this one frame);
//      GridX0, GridY0 (top-left corner; both 0 give (640, 180)); GridCell;
//      FramedBox.LineColour (0: no grid and no numbers, only the axes and
//      their letters); the pen width and font at entry.
// Out: the ranges in cells (divided by the scales, in place: draw the frame
//      once for each set of ranges, since a second call divides them again);
//      GridLeft = GridX0, GridTop = GridY0, OriginX = GridX0 - GridCell *
//      GraphMinX, OriginY = GridY0 + GridCell * GraphMaxY, GridRight =
//      OriginX + GridCell * GraphMaxX, GridBottom = OriginY - GridCell *
//      GraphMinY (so a positive low end moves the origin out to the left or
//      below, and the grid still fills its frame); GraphFontSize = 26 when
//      GridCell is below 40, else 30; TickNumbersOff = 0; SavedPenWidth.
// Lines run from each range's low end, one a cell, while they do not pass the
// high end (at most kMostGridLines of them); a low end's fraction is kept, so
// -2.5 gives lines at -2.5, -1.5, ...; a reversed range draws its low end's
// line alone. Line i is heavy when i, rounded to the nearest whole number
// (halves away from zero), is a multiple of 5. Thin lines: pen width 1,
// colour 0, half a unit up and left of their place; heavy lines: width 3,
// colour 1, with the number text of i (none at 0) in colour 0, scales 2 x 1,
// centred below the x axis or ending at the y axis; an axis that is not on the
// frame (its 0 outside its range) has its numbers against the frame instead:
// the x axis's hang from GridBottom, the y axis's end at GridLeft.
// An axis is drawn (width 4, colour 0) only where its 0 lies within the other
// axis's range: the y axis with its "y", the x axis with its "x" (italic
// Times New Roman at 0.8 * GraphFontSize, scales 3 x 2), and the "0" at the
// origin when both are. "0" and "y" are bold Gothic, scales 2 x 1.
// On return: the pen width of entry, the font "ゴシック" at 16, bold and
// italic off; InkColour 0; PenX, PenY and MarkupText those of the last label
// drawn.
void DrawGraphFrame();

// Writes at the heavy lines of the frame just drawn the values they stand
// for, i * scale, with one decimal where the value has one: the whole part,
// the tenths digit right after it, and a "." laid over their joint. The x
// numbers stand 4 lower than the frame's own, the y numbers level with them,
// against the axes or, for an axis not on the frame, against the frame's
// bottom and left edges, as the frame places its own.
// In:  the ranges in cells, GraphScaleX, GraphScaleY, GraphFontSize,
//      GridCell, OriginX, OriginY, as DrawGraphFrame leaves them. It draws no
//      lines and does not look at LineColour or TickNumbersOff (draw the frame
//      with TickNumbersOff -1 to have these numbers alone).
// A value is rounded to tenths once, halves away from zero: exact while
// 5 * scale has at most one decimal; other scales show their values rounded
// to tenths (scales below 0.1 lose the value: 0.05 reads 0.1). A value that
// rounds to 0 is written "0", without a sign.
// On return: the font size 16, face, weight and pen width as at entry;
// InkColour, PenX, PenY and MarkupText those of the last label drawn.
void DrawScaledTickNumbers();

// The most lines one pass over a range draws (a tiny scale would ask for
// millions).
inline constexpr int kMostGridLines = 10000;

// ---------------------------------------------------------------------------
// Points and graphs.

// A filled disc of radius PointRadius in PlotColour at (PlotPointX,
// PlotPointY) (in units), wherever it falls, and PlotLabel (may be "") drawn
// in PlotColour with its top-left 20 left of and 40 above the point, moved by
// PlotLabelDX, PlotLabelDY.
// In:  GraphPlot's point fields, GraphScaleX, GraphScaleY (0 is made 1 in the
//      field; a negative scale mirrors), OriginX, OriginY, GridCell.
// Out: PlotLabelDX = PlotLabelDY = 0; InkColour = PlotColour; PenX after the
//      label. The scales and the pen width are as they were.
void PlotPoint();

// The graph of FunctionKind, as a row of 5001 dots (radius 1, PlotColour, the
// pen width in force) at evenly spaced x across the frame; then PlotLabel in
// PlotColour at the last dot drawn, moved by the offsets.
//   kind 1: y = a / x         kind 2: y = a x²         kind 3: y = a x + b
//   kind 4: a x + b y = c     any other kind: y = a x + b
// Kinds other than 3 pass over x = 0 (a first x of 0 becomes 0.002; a later
// one is stepped over, and the dots after it move on one step).
// In:  FunctionKind, CoefficientA, B, C; PlotColour, PlotLabel, PlotLabelDX,
//      PlotLabelDY; GraphScaleX, GraphScaleY (0 is made 1; a negative scale
//      mirrors the graph); the ranges in cells as DrawGraphFrame leaves them
//      (x runs from GraphMinX * GraphScaleX to GraphMaxX * GraphScaleX, so the
//      dots span the frame for any scale); OriginX, OriginY, GridCell and the
//      frame's edges; PenX, PenY (the label's place when no dot is drawn).
// Only dots inside the frame are drawn, its edges included.
// Kind 4 with b not 0 is drawn as kind 3: FunctionKind becomes 3,
// CoefficientA -a / b and CoefficientB c / b, so a second call draws the same
// line. With b = 0 it is the vertical line x = c / a (pen width 5, PlotColour,
// from the frame's bottom to its top, not clipped; the label 10 right of its
// top end); the coefficients are left as they were. With a = b = 0 there is
// no line: only the label is drawn, at the caller's pen.
// Out: GraphScaleX = GraphScaleY = 1 (set them again before the next graph),
//      PlotLabelDX = PlotLabelDY = 0, InkColour = PlotColour, the pen width of
//      entry.
void PlotFunction();
// The two drawings of PlotFunction, called only by it: the dots, and the
// vertical line of kind 4 with b = 0. Each leaves PenX, PenY where the label goes.
void SampleFunction();
void PlotVerticalLine();

// ---------------------------------------------------------------------------
// Slope steps.

// The step between two points of a graph, in screen units: the run, an arrow
// in colour 7 from the left point P1 to the corner C = (StepEndX, StepStartY),
// and the rise, an arrow in colour 3 from C to the right point P2 (pen width
// 4, heads of size 16; a run or rise of length 0 draws no arrow).
// In:  StepStartX, StepStartY, StepEndX, StepEndY (exchanged in place so that
//      the start is the point with the smaller x); StepLabels (a first
//      character "y" asks for the run's label, a second "y" for the rise's;
//      positions count single-byte characters); GridCell.
// Out: RunText, the run in cells without a zero before the point (half a
//      cell reads ".5"); RiseText, the rise in cells, negative for a fall,
//      with a "0" before a leading point ("0.5", "-0.5"); both "" and no
//      labels drawn when GridCell is 0. The pen width 4, LineColour 3 and
//      MarkSize 16 are left; InkColour is 3 after a rise label, 7 after a run
//      label alone, else unchanged.
void DrawSlopeStep();
// The labels, called only by DrawSlopeStep: the run's text in colour 7, 14
// left of the run's middle, above it on a rising step, below it otherwise;
// the rise's text in colour 3, from the rise arrow's x, 16 above its middle.
void DrawRunLabel();
void DrawRiseLabel();
