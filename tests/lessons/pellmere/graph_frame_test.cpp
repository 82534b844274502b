// The plotter's frame: the worked frame line by line, its inputs' rules,
// the scaled tick numbers, and the mended points (signed low ends, axes only
// where their 0 lies in range, tenths rounded once, counted lines).

#include <algorithm>
#include <cmath>

#include "fixture.h"
#include "graph_support.h"
#include "lesson_kit.h"
#include "lessons/pellmere/graph_plotter.h"

namespace {

using lessontest::Near;

class GraphFrameTest : public ScriptedTest {
 protected:
  // The worked frame's inputs: -5 to 5 on both axes, scales 1, cells of 30,
  // the corner left at (0, 0), a grid, numbers on.
  void WorkedInputs() {
    graphtest::SetRanges(1, -5, 5);
    GridFrame.GridCell = 30;
    FramedBox.LineColour = 1;
  }
  struct Label {
    std::string text;
    float x, y;
  };
  // The texts drawn with PsSYMBOL40, with their places.
  std::vector<Label> Labels() const {
    std::vector<Label> out;
    for (const DrawOp& op : OpsOf(OpKind::Text)) out.push_back({op.text, op.x1, op.y1});
    return out;
  }
  static std::vector<float> Xs(const std::vector<DrawOp>& lines) {
    std::vector<float> out;
    for (const DrawOp& op : lines) out.push_back(op.x1);
    return out;
  }
  static std::vector<float> Ys(const std::vector<DrawOp>& lines) {
    std::vector<float> out;
    for (const DrawOp& op : lines) out.push_back(op.y1);
    return out;
  }
  // The vertical and horizontal lines drawn at a pen width, in order.
  std::vector<DrawOp> Lines(bool vertical, int width) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : OpsOf(OpKind::Line))
      if (op.penWidth == width && (vertical ? op.x1 == op.x2 : op.y1 == op.y2)) out.push_back(op);
    return out;
  }
  bool Drawn(const std::string& text) const {
    const auto labels = Labels();
    return std::any_of(labels.begin(), labels.end(), [&](const Label& l) { return l.text == text; });
  }
  void ExpectLabels(const std::vector<Label>& expected) const {
    const auto labels = Labels();
    for (const Label& e : expected) {
      bool found = std::any_of(labels.begin(), labels.end(),
                               [&](const Label& l) { return l.text == e.text && Near(l.x, e.x) && Near(l.y, e.y); });
      EXPECT_TRUE(found) << "\"" << e.text << "\" at (" << e.x << ", " << e.y << ")";
    }
  }
};

TEST_F(GraphFrameTest, WorkedFrame) {
  WorkedInputs();
  FE_SETDRAWWIDTH(2);
  DrawGraphFrame();

  const GridFrameRecord& f = GridFrame;
  EXPECT_EQ((std::vector<float>{f.GridX0, f.GridY0, f.GridLeft, f.GridTop, f.GridRight, f.GridBottom}),
            (std::vector<float>{640, 180, 640, 180, 940, 480}));
  EXPECT_EQ(f.OriginX, 790);
  EXPECT_EQ(f.OriginY, 330);
  EXPECT_EQ(GraphFrame.GraphFontSize, 26);

  std::vector<float> thinX, thinY;
  for (int k = 0; k <= 10; ++k) thinX.push_back(639.5f + 30 * k), thinY.push_back(479.5f - 30 * k);
  std::reverse(thinY.begin(), thinY.end());
  std::vector<float> ys = Ys(Lines(false, 1));
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(Xs(Lines(true, 1)), thinX);
  EXPECT_EQ(ys, thinY);
  for (const DrawOp& op : Lines(true, 1)) {
    EXPECT_EQ(op.y1, 180);
    EXPECT_EQ(op.y2, 480);
    EXPECT_EQ(op.colour, 0);
  }
  EXPECT_EQ(Xs(Lines(true, 3)), (std::vector<float>{640, 790, 940}));
  EXPECT_EQ(Ys(Lines(false, 3)), (std::vector<float>{480, 330, 180}));
  for (const DrawOp& op : Lines(false, 3)) EXPECT_EQ(op.colour, 1);
  // The axes at width 4: the y axis, then the x axis.
  std::vector<DrawOp> axes;
  for (const DrawOp& op : OpsOf(OpKind::Line))
    if (op.penWidth == 4) axes.push_back(op);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ((std::vector<float>{axes[0].x1, axes[0].y1, axes[0].x2, axes[0].y2}),
            (std::vector<float>{790, 180, 790, 480}));
  EXPECT_EQ((std::vector<float>{axes[1].x1, axes[1].y1, axes[1].x2, axes[1].y2}),
            (std::vector<float>{640, 330, 940, 330}));

  // Numbers, then the letters, in this order; no number at line 0.
  const std::vector<Label> labels = Labels();
  ASSERT_EQ(labels.size(), 7u);
  const std::vector<std::string> order = {"-5", "5", "-5", "5", "x", "0", "y"};
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(labels[i].text, order[i]);
  ExpectLabels({{"-5", 614, 330}, {"5", 927, 330}, {"5", 764, 163}, {"-5", 738, 463}, {"x", 919.2f, 291},
                {"0", 764, 330}, {"y", 790, 167}});
  std::vector<DrawOp> texts = OpsOf(OpKind::Text);
  EXPECT_EQ(texts[0].hs, 2);
  EXPECT_EQ(texts[0].vs, 1);
  EXPECT_FLOAT_EQ(texts[0].font.size, 26);
  EXPECT_FALSE(texts[0].font.bold);
  const DrawOp& x = texts[4];
  EXPECT_EQ(x.font.face, "Times New Roman");
  EXPECT_FLOAT_EQ(x.font.size, 20.8f);
  EXPECT_TRUE(x.font.italic && x.font.bold);
  EXPECT_EQ(x.hs, 3);
  EXPECT_EQ(x.vs, 2);
  const DrawOp& y = texts[6];
  EXPECT_EQ(y.font.face, "ゴシック");
  EXPECT_TRUE(y.font.bold && !y.font.italic);

  // What it leaves.
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  EXPECT_EQ(CurrentFont(), (FontState{"ゴシック", 16, false, false}));
  EXPECT_EQ(TextPen.InkColour, 0);
  EXPECT_EQ(TextPen.MarkupText, "y");
  EXPECT_EQ(TextPen.PenX, 790);
  EXPECT_EQ(TextPen.PenY, 167);
  EXPECT_EQ(GraphFrame.TickNumbersOff, 0);
  EXPECT_EQ(GraphFrame.GraphMinX, -5);
}

TEST_F(GraphFrameTest, ScalesCornerAndNumberSize) {
  struct Case {
    float scaleX, scaleY, x0, y0, cell;
    float wantScaleX, wantScaleY, wantX0, wantY0, wantSize;
  };
  for (const Case& c : std::vector<Case>{{0, -2, 0, 0, 30, 1, 2, 640, 180, 26},
                                         {-0.5f, 3, 0, 100, 40, 0.5f, 3, 0, 100, 30},
                                         {1, 1, 20, 0, 39.5f, 1, 1, 20, 0, 26}}) {
    ResetAllRecords();
    graphtest::SetRanges(c.scaleX, -6, 6);
    GraphFrame.GraphScaleY = c.scaleY;
    GridFrame.GridX0 = c.x0;
    GridFrame.GridY0 = c.y0;
    GridFrame.GridCell = c.cell;
    DrawGraphFrame();
    EXPECT_EQ(GraphFrame.GraphScaleX, c.wantScaleX);
    EXPECT_EQ(GraphFrame.GraphScaleY, c.wantScaleY);
    EXPECT_EQ(GridFrame.GridX0, c.wantX0);
    EXPECT_EQ(GridFrame.GridY0, c.wantY0);
    EXPECT_EQ(GraphFrame.GraphFontSize, c.wantSize);
    // The ranges are left in cells.
    EXPECT_FLOAT_EQ(GraphFrame.GraphMaxX, 6 / c.wantScaleX);
    EXPECT_FLOAT_EQ(GraphFrame.GraphMinY, -6 / c.wantScaleY);
  }
}

// Without a grid only the axes and their letters; numbers off for one frame.
TEST_F(GraphFrameTest, GridAndNumberSwitches) {
  WorkedInputs();
  FramedBox.LineColour = 0;
  DrawGraphFrame();
  EXPECT_EQ(OpsOf(OpKind::Line).size(), 2u);
  EXPECT_EQ(DrawnText(), "x0y");

  for (float off : {-1.0f, 1.0f}) {
    ResetAllRecords();
    rt.ClearOps();
    WorkedInputs();
    GraphFrame.TickNumbersOff = off;
    DrawGraphFrame();
    EXPECT_EQ(Lines(true, 3).size(), 3u);
    EXPECT_EQ(DrawnText(), off == -1 ? "x0y" : "-55-55x0y");
    EXPECT_EQ(GraphFrame.TickNumbersOff, 0);
  }
}

// A reversed range draws the line at its low end alone, heavy when it marks one.
TEST_F(GraphFrameTest, ReversedRange) {
  WorkedInputs();
  GraphFrame.GraphMinX = 5;
  GraphFrame.GraphMaxX = 3;
  DrawGraphFrame();
  ASSERT_EQ(Lines(true, 1).size(), 1u);
  EXPECT_EQ(Lines(true, 1)[0].x1, GridFrame.GridX0 - 0.5f);
  ASSERT_EQ(Lines(true, 3).size(), 1u);
  EXPECT_EQ(Lines(true, 3)[0].x1, GridFrame.GridX0);
}

// A positive low end: the grid starts at the frame's edge, and the axis whose
// 0 lies outside the range is not drawn, nor its letter, nor the "0"; the
// other axis's numbers, the frame's own and the scaled ones alike, stand
// against the frame where that axis would be: the y axis's end at the
// frame's left edge, the x axis's hang from its bottom edge.
TEST_F(GraphFrameTest, PositiveLowEnds) {
  WorkedInputs();
  GraphFrame.GraphMinX = 2;
  GraphFrame.GraphMaxX = 8;
  DrawGraphFrame();
  EXPECT_EQ(GridFrame.OriginX, 640 - 60);
  EXPECT_EQ(GridFrame.GridRight, 640 - 60 + 240);
  EXPECT_EQ(Lines(true, 1).front().x1, 639.5f);
  EXPECT_EQ(Lines(true, 1).back().x1, GridFrame.GridRight - 0.5f);
  for (const DrawOp& op : Lines(false, 1)) {
    EXPECT_EQ(op.x1, GridFrame.GridLeft);
    EXPECT_EQ(op.x2, GridFrame.GridRight);
  }
  EXPECT_EQ(Xs(Lines(true, 3)), (std::vector<float>{640 + 90}));  // line 5
  EXPECT_FALSE(Drawn("y"));
  EXPECT_FALSE(Drawn("0"));
  EXPECT_TRUE(Drawn("x"));
  std::vector<DrawOp> axes;
  for (const DrawOp& op : OpsOf(OpKind::Line))
    if (op.penWidth == 4) axes.push_back(op);
  ASSERT_EQ(axes.size(), 1u);
  EXPECT_EQ(axes[0].y1, GridFrame.OriginY);
  // The y numbers end at the frame's left edge, x 640, not at the origin's x 580.
  ExpectLabels({{"5", 640 - 26, 330 - 150 - 13 - 4}, {"-5", 640 - 52, 330 + 150 - 13 - 4}, {"5", 640 + 90 - 13, 330}});
  rt.ClearOps();
  DrawScaledTickNumbers();
  ExpectLabels({{"5", 640 - 26, 330 - 150 - 13}, {"-5", 640 - 52, 330 + 150 - 13}, {"5", 640 + 90 - 13, 334}});
  EXPECT_EQ(Labels().size(), 3u);

  ResetAllRecords();
  rt.ClearOps();
  WorkedInputs();
  GraphFrame.GraphMinY = 1;
  DrawGraphFrame();
  EXPECT_EQ(GridFrame.GridBottom, GridFrame.OriginY - 30);
  EXPECT_EQ(GridFrame.GridBottom - GridFrame.GridTop, 4 * 30);
  EXPECT_FALSE(Drawn("x"));
  EXPECT_FALSE(Drawn("0"));
  EXPECT_TRUE(Drawn("y"));
  // The x numbers hang from the frame's bottom edge, not from the origin's y 30 below it.
  const float bottom = GridFrame.GridBottom;
  ExpectLabels({{"-5", 790 - 150 - 26, bottom}, {"5", 790 + 150 - 13, bottom}});
  rt.ClearOps();
  DrawScaledTickNumbers();
  ExpectLabels({{"-5", 790 - 150 - 26, bottom + 4}, {"5", 790 + 150 - 13, bottom + 4}, {"5", 790 - 26, 330 - 150 - 13}});
  EXPECT_EQ(Labels().size(), 3u);
}

// A low end's fraction is kept; the heavy-line test rounds halves away from
// zero, so -4.5 and 4.5 are heavy lines.
TEST_F(GraphFrameTest, FractionalLowEndAndHeavyHalves) {
  WorkedInputs();
  GraphFrame.GraphMinX = -4.5f;
  GraphFrame.GraphMaxX = 5;
  DrawGraphFrame();
  std::vector<float> thin = Xs(Lines(true, 1));
  ASSERT_EQ(thin.size(), 10u);
  EXPECT_EQ(thin.front(), GridFrame.OriginX - 135 - 0.5f);
  EXPECT_EQ(thin.back(), GridFrame.OriginX + 135 - 0.5f);
  EXPECT_EQ(Xs(Lines(true, 3)), (std::vector<float>{GridFrame.OriginX - 135, GridFrame.OriginX + 135}));
  EXPECT_TRUE(Drawn("-4.5"));
  EXPECT_TRUE(Drawn("4.5"));
}

// Single-precision counters would stop at 2^24 or run for millions of lines:
// the count is whole and capped.
TEST_F(GraphFrameTest, LineCountsAreBounded) {
  struct Case {
    float scale, low, high;
  };
  for (const Case& c : std::vector<Case>{{1e-6f, -1, 1}, {1, 16777216, 16777226}, {1, -1e9f, 1e9f}}) {
    ResetAllRecords();
    rt.ClearOps();
    WorkedInputs();
    GridFrame.GridCell = 0.001f;
    GraphFrame.GraphScaleX = c.scale;
    GraphFrame.GraphMinX = c.low;
    GraphFrame.GraphMaxX = c.high;
    DrawGraphFrame();
    EXPECT_LE(Lines(true, 1).size(), static_cast<size_t>(kMostGridLines));
    EXPECT_GE(Lines(true, 1).size(), 10u);
    DrawScaledTickNumbers();
    EXPECT_FALSE(ShowsErrorScreen());
  }
}

// A scale of 2 over -10 to 10: the frame of the worked example, its own
// numbers in cells, the scaled ones in units, 4 lower.
TEST_F(GraphFrameTest, ScaledNumbersInUnits) {
  WorkedInputs();
  graphtest::SetRanges(2, -10, 10);
  DrawGraphFrame();
  EXPECT_EQ(GridFrame.GridRight, 940);
  EXPECT_EQ(GridFrame.GridBottom, 480);
  rt.ClearOps();
  DrawScaledTickNumbers();
  ExpectLabels({{"-10", 790 - 150 - 39, 334}, {"10", 790 + 150 - 26, 334}, {"10", 790 - 52, 330 - 150 - 13},
                {"-10", 790 - 78, 330 + 150 - 13}});
  EXPECT_EQ(Labels().size(), 4u);
  EXPECT_FLOAT_EQ(CurrentFont().size, 16);
}

// Values with tenths: the whole part, the tenths digit, and a point over the joint.
TEST_F(GraphFrameTest, ScaledNumbersWithTenths) {
  struct Case {
    float scale;
    float line;          // in cells, on the x axis
    std::string label;   // "" when the line carries none
    std::string whole;   // the part the point follows ("" when there is no point)
  };
  const std::vector<Case> cases = {
      {0.5f, 5, "25", "2"},   {0.5f, 10, "5", ""},    {0.5f, -5, "-25", "-2"}, {0.5f, 0, "", ""},
      {0.1f, 5, "05", "0"},   {1.3f, 45, "585", "58"}, {1.3f, 90, "117", ""},  {2.1f, 50, "105", ""},
      {2.1f, 100, "210", ""}, {0.001f, -5, "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " line " + std::to_string(c.line));
    ResetAllRecords();
    rt.ClearOps();
    WorkedInputs();
    GraphFrame.GraphScaleX = c.scale;
    GraphFrame.GraphMinX = c.line * c.scale;
    GraphFrame.GraphMaxX = c.line * c.scale;
    GraphFrame.GraphMinY = 1;  // no y numbers: a range from 1 to 5 cells has no heavy line but 5
    GraphFrame.GraphMaxY = 4;
    DrawGraphFrame();
    ASSERT_FLOAT_EQ(GraphFrame.GraphMinX, c.line);
    rt.ClearOps();
    DrawScaledTickNumbers();
    const std::vector<Label> labels = Labels();
    if (c.label.empty()) {
      EXPECT_TRUE(labels.empty());
      continue;
    }
    ASSERT_EQ(labels.size(), c.whole.empty() ? 1u : 2u);
    const float n = static_cast<float>(c.label.size());
    // The one line is the range's low end, at the frame's left edge; the x
    // axis is not on the frame (0 lies below its y range), so the numbers
    // hang from the frame's bottom edge.
    const float x = GridFrame.GridX0 - 26 * n / 2;
    EXPECT_EQ(labels[0].text, c.label);
    EXPECT_TRUE(Near(labels[0].x, x)) << labels[0].x;
    EXPECT_FLOAT_EQ(labels[0].y, GridFrame.GridBottom + 4);
    if (!c.whole.empty()) {
      EXPECT_EQ(labels[1].text, ".");
      EXPECT_TRUE(Near(labels[1].x, x + 26 * static_cast<float>(c.whole.size()) - 6)) << labels[1].x;
      EXPECT_FLOAT_EQ(labels[1].y, GridFrame.GridBottom + 8);
    }
  }
}

// On the y axis the labels end at the axis, the point 4 below their top.
TEST_F(GraphFrameTest, ScaledNumbersOnTheYAxis) {
  WorkedInputs();
  GraphFrame.GraphScaleY = 0.5f;
  GraphFrame.GraphMinY = 0;
  GraphFrame.GraphMaxY = 2.5f;
  GraphFrame.GraphMinX = 0;
  GraphFrame.GraphMaxX = 1;
  DrawGraphFrame();
  rt.ClearOps();
  DrawScaledTickNumbers();
  const float y = GridFrame.OriginY - 150 - 13;
  ExpectLabels({{"25", GridFrame.OriginX - 52, y}, {".", GridFrame.OriginX - 52 + 26 - 6, y + 4}});
  EXPECT_EQ(Labels().size(), 2u);
}

}  // namespace
