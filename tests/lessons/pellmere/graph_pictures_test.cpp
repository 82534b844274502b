// Pictures of the graph plotter, for looking at by eye. Disabled in the
// normal run; run them with
//   test_lessons_pellmere --gtest_also_run_disabled_tests --gtest_filter='GraphPictures.*'
// and look at the PNGs written into the build directory.
#include <string>

#include "fixture.h"
#include "graph_support.h"
#include "lessons/pellmere/graph_plotter.h"

namespace {

class GraphPictures : public PictureTest {
 protected:
  static void Frame(float x0, float y0, float cell, float scale, float low, float high, float tickNumbersOff) {
    GridFrame.GridX0 = x0;
    GridFrame.GridY0 = y0;
    GridFrame.GridCell = cell;
    graphtest::SetRanges(scale, low, high);
    GraphFrame.TickNumbersOff = tickNumbersOff;
    FramedBox.LineColour = 1;
    DrawGraphFrame();
  }
  static void Graph(float kind, float a, float b, float c, float scale, float colour, const std::string& label) {
    graphtest::PlotGraph(kind, a, b, c, scale, colour, label);
  }
};

// Left: -5 to 5 in cells of 50, with y = 4/x, y = x²/2, the line x + 2y = 4,
// the vertical line 2x = 6, the point A(2, 2) and the slope step from A to
// (3, 4.5) on y = x²/2. Right: scale 2 over -10 to 10 with the scaled
// numbers alone, y = x/2 + 2 and y = 8/x.
TEST_F(GraphPictures, DISABLED_FramesAndGraphs) {
  Frame(40, 60, 50, 1, -5, 5, 0);
  Graph(1, 4, 0, 0, 1, 5, "y=ﾀ4/xﾀ");
  Graph(2, 0.5f, 0, 0, 1, 7, "y=ﾀ1/2ﾀx^2");
  Graph(4, 1, 2, 4, 1, 2, "x+2y=4");
  Graph(4, 2, 0, 6, 1, 9, "x=3");
  GraphPlot.PlotPointX = 2;
  GraphPlot.PlotPointY = 2;
  GraphPlot.PointRadius = 6;
  GraphPlot.PlotColour = 3;
  GraphPlot.PlotLabel = "A";
  PlotPoint();
  SlopeStep.StepStartX = GridFrame.OriginX + 2 * 50;
  SlopeStep.StepStartY = GridFrame.OriginY - 2 * 50;
  SlopeStep.StepEndX = GridFrame.OriginX + 3 * 50;
  SlopeStep.StepEndY = GridFrame.OriginY - 4.5f * 50;
  SlopeStep.StepLabels = "yy";
  DrawSlopeStep();

  ResetAllRecords();
  Frame(1000, 80, 30, 2, -10, 10, -1);
  DrawScaledTickNumbers();
  Graph(3, 0.5f, 2, 0, 2, 5, "y=ﾀ1/2ﾀx+2");
  Graph(1, 8, 0, 0, 2, 7, "y=ﾀ8/xﾀ");
  Write("graph-frames");
}

// Scales with tenths (0.5 and 1.3), a frame whose ranges start above 0 (no
// y axis), and a fractional low end.
TEST_F(GraphPictures, DISABLED_TenthsAndOffsetRanges) {
  Frame(60, 60, 24, 0.5f, -5, 5, -1);
  DrawScaledTickNumbers();
  Graph(2, 1, 0, 0, 0.5f, 5, "y=x^2");

  ResetAllRecords();
  Frame(700, 60, 20, 1.3f, 0, 26, -1);
  DrawScaledTickNumbers();

  ResetAllRecords();
  // Far enough right of the middle frame for its y numbers, which end at
  // its left edge (its y axis is not on the frame).
  GridFrame.GridX0 = 1206;
  GridFrame.GridY0 = 60;
  GridFrame.GridCell = 24;
  GraphFrame.GraphMinX = 2;
  GraphFrame.GraphMaxX = 10;
  GraphFrame.GraphMinY = -4.5f;
  GraphFrame.GraphMaxY = 8;
  FramedBox.LineColour = 1;
  DrawGraphFrame();
  Graph(3, 1, -3, 0, 1, 7, "y=x-3");
  Write("graph-tenths");
}

}  // namespace
