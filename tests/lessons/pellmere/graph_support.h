// What Pellmere's graph-plotter tests set before they draw: the ranges and
// scales of a frame, and a graph to plot on it.
#pragma once

#include <string>

#include "lessons/pellmere/graph_plotter.h"

namespace graphtest {

// Both axes from `low` to `high` at the same scale.
inline void SetRanges(float scale, float low, float high) {
  GraphFrame.GraphScaleX = scale;
  GraphFrame.GraphScaleY = scale;
  GraphFrame.GraphMinX = low;
  GraphFrame.GraphMaxX = high;
  GraphFrame.GraphMinY = low;
  GraphFrame.GraphMaxY = high;
}

// Plots the function of `kind` with coefficients a, b, c at this scale, in
// `colour`, with its label.
inline void PlotGraph(float kind, float a, float b, float c, float scale, float colour, const std::string& label) {
  GraphPlot.FunctionKind = kind;
  GraphPlot.CoefficientA = a;
  GraphPlot.CoefficientB = b;
  GraphPlot.CoefficientC = c;
  GraphPlot.PlotColour = colour;
  GraphPlot.PlotLabel = label;
  GraphFrame.GraphScaleX = scale;
  GraphFrame.GraphScaleY = scale;
  PlotFunction();
}

}  // namespace graphtest
