// Figure drawing: grid frames, dotted arcs with a label, equal-length ticks
// and arrows. Inputs and results are fields of GridFrame, FigureMarks and
// FramedBox.
#pragma once

#include "shell/records.h"

void DrawGrid();
void DottedArc();
void EqualLengthTicks();
void DrawArrow();
