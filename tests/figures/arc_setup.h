// What the figure tests set before a dotted arc: its segment, the side and
// depth of its bulge, the step between its dots and its label.
#pragma once

#include <string>

#include "records/records.h"

namespace figuretest {

inline void SetArc(float sx, float sy, float ex, float ey, float side, float bulge, float step,
                   const std::string& label) {
  FigureMarks.SegStartX = sx;
  FigureMarks.SegStartY = sy;
  FigureMarks.SegEndX = ex;
  FigureMarks.SegEndY = ey;
  FigureMarks.ArcSide = side;
  FigureMarks.ArcBulge = bulge;
  FramedBox.BoxWidth = step;
  FigureMarks.FigureLabel = label;
}

}  // namespace figuretest
