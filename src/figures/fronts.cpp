// The parameter-taking fronts of the figure routines.
#include "figures/figures.h"

void GridFrameAt(float x0, float y0, float columns, float rows, float cell, float lineColour) {
  GridFrame.GridX0 = x0;
  GridFrame.GridY0 = y0;
  GridFrame.GridColumns = columns;
  FramedBox.BoxHeight = rows;
  GridFrame.GridCell = cell;
  FramedBox.LineColour = lineColour;
  DrawGrid();
}

void DottedArcOver(float x0, float y0, float x1, float y1, float side, float bulge, float step, float dotColour,
                   const std::string& label, float labelColour) {
  FigureMarks.SegStartX = x0;
  FigureMarks.SegStartY = y0;
  FigureMarks.SegEndX = x1;
  FigureMarks.SegEndY = y1;
  FigureMarks.ArcSide = side;
  FigureMarks.ArcBulge = bulge;
  FramedBox.BoxWidth = step;
  FramedBox.LineColour = dotColour;
  if (!label.empty()) TextPen.InkColour = labelColour;
  FigureMarks.FigureLabel = label;
  DottedArc();
}

void TicksAcross(float ax, float ay, float bx, float by, float offset, float spacing, float halfLength, float count,
                 float colour) {
  FigureMarks.TickStartX = ax;
  FigureMarks.TickStartY = ay;
  FigureMarks.TickEndX = bx;
  FigureMarks.TickEndY = by;
  FigureMarks.TickOffset = offset;
  FigureMarks.TickSpacing = spacing;
  FigureMarks.TickHalfLength = halfLength;
  FigureMarks.TickCount = count;
  FramedBox.LineColour = colour;
  EqualLengthTicks();
}

void ArrowBetween(float ax, float ay, float bx, float by, float colour, float reverse, float headSize) {
  FigureMarks.SegStartX = ax;
  FigureMarks.SegStartY = ay;
  FigureMarks.ArrowFromX = bx;
  FigureMarks.ArrowFromY = by;
  FigureMarks.ArrowReverse = reverse;
  FigureMarks.MarkSize = headSize;
  FramedBox.LineColour = colour;
  DrawArrow();
}
