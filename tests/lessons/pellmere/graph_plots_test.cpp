// The plotter's points and graphs: a point and its label, the dots of each
// function kind across the frame, the vertical line of ax = c, and the
// mended points (kind 4 without a line, ranges divided once, dots clipped
// to the frame's width too).

#include <algorithm>
#include <cmath>

#include "fixture.h"
#include "graph_support.h"
#include "lesson_kit.h"
#include "lessons/pellmere/graph_plotter.h"

namespace {

using lessontest::Near;

class GraphPlotsTest : public ScriptedTest {
 protected:
  // The worked frame (-5 to 5, cells of 30, origin (790, 330)) drawn, and
  // the log cleared for what is plotted on it.
  void Frame(float scale = 1, float low = -5, float high = 5) {
    graphtest::SetRanges(scale, low, high);
    GridFrame.GridCell = 30;
    FramedBox.LineColour = 1;
    DrawGraphFrame();
    rt.ClearOps();
    rt.ClearFormulas();
  }
  void Graph(float kind, float a, float b, float c, float scale = 1) {
    graphtest::PlotGraph(kind, a, b, c, scale, 5, "G");
  }
  std::vector<DrawOp> Dots() const { return OpsOf(OpKind::Disc); }
  FormulaNote Label() const {
    std::vector<FormulaNote> labels = lessontest::FormulasWith(rt, "G");
    EXPECT_EQ(labels.size(), 1u);
    return labels.empty() ? FormulaNote{} : labels.back();
  }
  void ExpectDotsInsideTheFrame() const {
    const GridFrameRecord& f = GridFrame;
    for (const DrawOp& d : Dots()) {
      ASSERT_TRUE(d.x1 >= std::min(f.GridLeft, f.GridRight) && d.x1 <= std::max(f.GridLeft, f.GridRight)) << d.x1;
      ASSERT_TRUE(d.y1 >= f.GridTop && d.y1 <= f.GridBottom) << d.y1;
    }
  }
};

TEST_F(GraphPlotsTest, PointAndItsLabel) {
  Frame();
  GraphPlot.PlotPointX = 2;
  GraphPlot.PlotPointY = 3;
  GraphPlot.PointRadius = 6;
  GraphPlot.PlotColour = 7;
  GraphPlot.PlotLabel = "P";
  FE_SETDRAWWIDTH(2);
  PlotPoint();
  ASSERT_EQ(Dots().size(), 1u);
  EXPECT_EQ(Dots()[0].x1, 850);
  EXPECT_EQ(Dots()[0].y1, 240);
  EXPECT_EQ(Dots()[0].r, 6);
  EXPECT_EQ(Dots()[0].fill, 7);
  lessontest::ExpectPlaced(rt, {{"P", 0, 830, 200, 7}});
  EXPECT_EQ(TextPen.InkColour, 7);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);

  // An offset holds for one point; a point outside the frame is drawn too.
  GraphPlot.PlotLabelDX = 10;
  PlotPoint();
  GraphPlot.PlotPointX = 20;
  PlotPoint();
  lessontest::ExpectPlaced(rt, {{"P", 1, 840, 200, 7}, {"P", 2, 1370, 200, 7}});
  EXPECT_EQ(Dots().back().x1, 1390);
  // No label, but the offsets still reset; a zero scale is made 1 and kept.
  GraphPlot.PlotLabel = "";
  GraphPlot.PlotLabelDY = 5;
  GraphFrame.GraphScaleX = 0;
  GraphFrame.GraphScaleY = 2;
  PlotPoint();
  EXPECT_EQ(GraphPlot.PlotLabelDY, 0);
  EXPECT_EQ(GraphFrame.GraphScaleX, 1);
  EXPECT_EQ(GraphFrame.GraphScaleY, 2);
  EXPECT_EQ(Dots().back().y1, 330 - 45);
}

// 5001 samples from -5 to 5 in steps of 0.002: the line y = x across the
// frame, its label at the last dot; the scales back to 1, the pen width kept.
TEST_F(GraphPlotsTest, LineAcrossTheFrame) {
  Frame();
  FE_SETDRAWWIDTH(2);
  Graph(3, 1, 0, 0);
  const std::vector<DrawOp> dots = Dots();
  EXPECT_GE(dots.size(), 5000u);
  EXPECT_LE(dots.size(), 5001u);
  EXPECT_EQ(dots.front().x1, 640);
  EXPECT_EQ(dots.front().y1, 480);
  EXPECT_TRUE(Near(dots[1].x1, 640.06f, 0.001f));
  EXPECT_TRUE(Near(dots.back().x1, 940, 0.1f));
  EXPECT_EQ(dots.front().r, 1);
  EXPECT_EQ(dots.front().fill, 5);
  lessontest::ExpectPlaced(rt, {{"G", 0, dots.back().x1, dots.back().y1, 5}});
  EXPECT_EQ(GraphFrame.GraphScaleX, 1);
  EXPECT_EQ(GraphFrame.GraphScaleY, 1);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  EXPECT_EQ(GraphPlot.FunctionKind, 3);
}

// The curves: only the dots within the frame are drawn, the edges included.
TEST_F(GraphPlotsTest, FunctionKinds) {
  struct Case {
    float kind, a, b;
    float x, y;  // a point of the graph that a dot lies on (in units)
  };
  for (const Case& c : std::vector<Case>{{1, 4, 0, 2, 2}, {2, 0.5f, 0, 2, 2}, {3, -1, 2, 1, 1}, {0, 2, -1, 1, 1}}) {
    SCOPED_TRACE(c.kind);
    ResetAllRecords();
    Frame();
    Graph(c.kind, c.a, c.b, 0);
    ExpectDotsInsideTheFrame();
    const std::vector<DrawOp> dots = Dots();
    ASSERT_FALSE(dots.empty());
    const bool onGraph = std::any_of(dots.begin(), dots.end(), [&](const DrawOp& d) {
      return Near(d.x1, 790 + 30 * c.x, 0.1f) && Near(d.y1, 330 - 30 * c.y, 0.5f);
    });
    EXPECT_TRUE(onGraph);
  }
}

// Kinds other than 3 step over x = 0 and the dots after it move on one step:
// the last then lies past the frame and is not drawn. With steps of 1/8
// (-312.5 to 312.5) the additions are exact and x lands on 0.
TEST_F(GraphPlotsTest, ZeroSkippedAndClippedAtTheRight) {
  for (float kind : {2.0f, 1.0f, 0.0f, 3.0f}) {
    SCOPED_TRACE(kind);
    ResetAllRecords();
    GraphFrame.GraphMinX = -312.5f;
    GraphFrame.GraphMaxX = 312.5f;
    GraphFrame.GraphMinY = -10;
    GraphFrame.GraphMaxY = 10;
    GridFrame.GridCell = 1;
    DrawGraphFrame();
    rt.ClearOps();
    Graph(kind, 0, 0, 0);
    ExpectDotsInsideTheFrame();
    const std::vector<DrawOp> dots = Dots();
    const bool atZero =
        std::any_of(dots.begin(), dots.end(), [](const DrawOp& d) { return d.x1 == GridFrame.OriginX; });
    if (kind == 3) {
      EXPECT_EQ(dots.size(), 5001u);
      EXPECT_TRUE(atZero);
    } else if (kind == 1) {
      EXPECT_FALSE(atZero);  // a/x with a = 0 is 0 everywhere else
    } else {
      EXPECT_EQ(dots.size(), 5000u);
      EXPECT_FALSE(atZero);
    }
    EXPECT_EQ(dots.back().x1, GridFrame.GridRight);
  }
}

// A range starting at 0 starts at 0.002 for kinds other than 3.
TEST_F(GraphPlotsTest, NudgeAtAZeroStart) {
  for (float kind : {1.0f, 2.0f, 3.0f}) {
    ResetAllRecords();
    Frame(1, 0, 5);
    Graph(kind, 1, 0, 0);
    ASSERT_FALSE(Dots().empty());
    const float firstX = kind == 3 ? 0 : 0.002f;
    if (kind != 1) {
      EXPECT_TRUE(Near(Dots().front().x1, GridFrame.OriginX + 30 * firstX, 1e-3f)) << kind;
    }
  }
}

// The frame's top and bottom edges are in; a fraction of a unit beyond is out.
TEST_F(GraphPlotsTest, EdgesOfTheFrameHeight) {
  for (const auto& [b, drawn] : std::vector<std::pair<float, bool>>{{5, true}, {-5, true}, {5.01f, false}}) {
    ResetAllRecords();
    Frame();
    TextPen.PenX = 100;
    TextPen.PenY = 200;
    GraphPlot.PlotLabelDX = 3;
    Graph(3, 0, b, 0);
    EXPECT_EQ(Dots().empty(), !drawn) << b;
    // Nothing drawn: the label at the caller's pen, moved by the offsets.
    if (!drawn) {
      lessontest::ExpectPlaced(rt, {{"G", 0, 103, 200, 5}});
    }
  }
}

// A reversed range runs right to left and labels the leftmost dot; an empty
// range puts all 5001 dots on one place.
TEST_F(GraphPlotsTest, ReversedAndEmptyRanges) {
  Frame(1, -5, 5);
  GraphFrame.GraphMinX = 4;
  GraphFrame.GraphMaxX = -4;
  Graph(3, 0, 1, 0);
  ASSERT_FALSE(Dots().empty());
  EXPECT_GT(Dots().front().x1, Dots().back().x1);
  EXPECT_TRUE(Near(Dots().back().x1, 790 - 120, 0.1f));
  EXPECT_TRUE(Near(Label().x, Dots().back().x1));

  rt.ClearOps();
  GraphFrame.GraphMinX = 2;
  GraphFrame.GraphMaxX = 2;
  Graph(3, 0, 1, 0);
  const std::vector<DrawOp> dots = Dots();
  ASSERT_EQ(dots.size(), 5001u);
  EXPECT_TRUE(std::all_of(dots.begin(), dots.end(), [](const DrawOp& d) { return d.x1 == 850 && d.y1 == 300; }));
}

// ax + by = c with b = 0: the vertical line x = c / a across the frame's
// height, at width 5, the label 10 right of its top; a second call draws the
// same line, since the coefficients stay as they were.
TEST_F(GraphPlotsTest, VerticalLine) {
  Frame();
  FE_SETDRAWWIDTH(2);
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    rt.ClearOps();
    rt.ClearFormulas();
    Graph(4, 2, 0, 6);
    const std::vector<DrawOp> lines = OpsOf(OpKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ((std::vector<float>{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              (std::vector<float>{880, 480, 880, 180}));
    EXPECT_EQ(lines[0].penWidth, 5);
    EXPECT_EQ(lines[0].colour, 5);
    lessontest::ExpectPlaced(rt, {{"G", 0, 890, 180, 5}});
    EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
    EXPECT_EQ(GraphPlot.FunctionKind, 4);
    EXPECT_EQ(GraphPlot.CoefficientA, 2);
    EXPECT_EQ(GraphPlot.CoefficientC, 6);
  }
}

// ax + by = c with b not 0 becomes y = (-a/b) x + c/b, kind 3: a second call
// draws the same line.
TEST_F(GraphPlotsTest, GeneralLineRewritten) {
  Frame();
  Graph(4, 1, 2, 4);
  EXPECT_EQ(GraphPlot.FunctionKind, 3);
  EXPECT_EQ(GraphPlot.CoefficientA, -0.5f);
  EXPECT_EQ(GraphPlot.CoefficientB, 2);
  const std::vector<DrawOp> first = Dots();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().x1, 640);
  EXPECT_EQ(first.front().y1, 330 - 30 * 4.5f);
  rt.ClearOps();
  Graph(GraphPlot.FunctionKind, GraphPlot.CoefficientA, GraphPlot.CoefficientB, GraphPlot.CoefficientC);
  ASSERT_EQ(Dots().size(), first.size());
  EXPECT_EQ(Dots().back().y1, first.back().y1);
}

// 0x + 0y = c is no line: nothing is drawn but the label, at the caller's pen.
TEST_F(GraphPlotsTest, NoLineForZeroCoefficients) {
  Frame();
  TextPen.PenX = 300;
  TextPen.PenY = 250;
  GraphPlot.PlotLabelDY = -10;
  FE_SETDRAWWIDTH(3);
  Graph(4, 0, 0, 6);
  EXPECT_TRUE(OpsOf(OpKind::Line).empty());
  EXPECT_TRUE(Dots().empty());
  lessontest::ExpectPlaced(rt, {{"G", 0, 300, 240, 5}});
  EXPECT_EQ(GraphPlot.FunctionKind, 4);
  EXPECT_EQ(GraphPlot.CoefficientC, 6);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 3);
}

// With a scale of 2 over -10 to 10 the frame holds -5 to 5 cells: the dots
// of y = x span the whole frame, corner to corner, and the vertical line
// x = 4 stands at 4 units, from the frame's bottom to its top.
TEST_F(GraphPlotsTest, ScaledRangesSpanTheFrame) {
  Frame(2, -10, 10);
  Graph(3, 1, 0, 0, 2);
  const std::vector<DrawOp> dots = Dots();
  ASSERT_GE(dots.size(), 5000u);
  EXPECT_EQ(dots.front().x1, 640);
  EXPECT_EQ(dots.front().y1, 480);
  EXPECT_TRUE(Near(dots.back().x1, 940, 0.1f));
  EXPECT_TRUE(Near(dots.back().y1, 180, 0.1f));

  rt.ClearOps();
  Graph(4, 1, 0, 4, 2);
  const std::vector<DrawOp> lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ((std::vector<float>{lines[0].x1, lines[0].y1, lines[0].y2}), (std::vector<float>{850, 480, 180}));
}

// A negative scale, set for the plot after the frame, mirrors the graph: y = x
// then runs from the top left to the bottom right.
TEST_F(GraphPlotsTest, NegativeScaleMirrors) {
  Frame();
  GraphPlot.FunctionKind = 3;
  GraphPlot.CoefficientA = 1;
  GraphFrame.GraphScaleX = -1;
  GraphFrame.GraphScaleY = 1;
  PlotFunction();
  ASSERT_FALSE(Dots().empty());
  EXPECT_EQ(Dots().front().x1, 640);
  EXPECT_EQ(Dots().front().y1, 180);
  EXPECT_TRUE(Near(Dots().back().y1, 480, 0.1f));
}

}  // namespace
