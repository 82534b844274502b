#include <algorithm>
#include <tuple>
#include <vector>

#include "figures/figures.h"
#include "fixture.h"

namespace {

using GridTest = ScriptedTest;

// A line as (x1, y1, x2, y2, colour, pen width), for comparing sets of lines.
using Stroke = std::tuple<float, float, float, float, int, int>;

std::vector<Stroke> Strokes(const std::vector<DrawOp>& ops) {
  std::vector<Stroke> out;
  for (const DrawOp& op : ops) out.emplace_back(op.x1, op.y1, op.x2, op.y2, op.colour, op.penWidth);
  std::sort(out.begin(), out.end());
  return out;
}

void SetFrame(float x0, float y0, float columns, float rows, float cell, float colour) {
  GridFrame.GridX0 = x0;
  GridFrame.GridY0 = y0;
  GridFrame.GridColumns = columns;
  FramedBox.BoxHeight = rows;
  GridFrame.GridCell = cell;
  FramedBox.LineColour = colour;
}

// The invisible frame of the squares-on-a-grid figure: fields only.
TEST_F(GridTest, InvisibleFrameLeavesItsEdgesAndDrawsNothing) {
  SetFrame(40, 300, 15, 3, 80, 15);
  FramedBox.FillColour = 6;
  FE_SETDRAWWIDTH(5);
  DrawGrid();
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(GridFrame.GridLeft, 40);
  EXPECT_FLOAT_EQ(GridFrame.GridTop, 300);
  EXPECT_FLOAT_EQ(GridFrame.GridRight, 1240);
  EXPECT_FLOAT_EQ(GridFrame.GridBottom, 540);
  EXPECT_FLOAT_EQ(GridFrame.OriginX, 40);
  EXPECT_FLOAT_EQ(GridFrame.OriginY, 540);
  EXPECT_FLOAT_EQ(FigureMarks.PI, 3.14159f);
  EXPECT_FLOAT_EQ(FramedBox.FillColour, 6);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
  // The inputs stay as they were.
  EXPECT_FLOAT_EQ(GridFrame.GridX0, 40);
  EXPECT_FLOAT_EQ(FramedBox.BoxHeight, 3);
}

// The prism's frame: the origin is the bottom-left corner.
TEST_F(GridTest, OriginIsTheBottomLeftCorner) {
  SetFrame(880, 150, 10, 15, 30, 15);
  DrawGrid();
  EXPECT_FLOAT_EQ(GridFrame.OriginX, 880);
  EXPECT_FLOAT_EQ(GridFrame.OriginY, 600);
  EXPECT_FLOAT_EQ(GridFrame.GridRight, 1180);
}

// A visible 6 x 6 frame: every line counted 0 or 5 is heavy. Rows count from
// the bottom edge, so the heavy rows are the bottom one and the one a cell
// below the top; columns count from the left edge.
TEST_F(GridTest, VisibleFrameDrawsEveryFifthLineHeavier) {
  SetFrame(100, 200, 6, 6, 10, 8);
  FE_SETDRAWWIDTH(4);
  DrawGrid();

  std::vector<Stroke> expected;
  for (int k = 0; k <= 6; ++k) {
    bool heavy = k % 5 == 0;
    float x = 100 + 10.0f * k;
    expected.emplace_back(x, 200, x, 260, heavy ? 14 : 8, heavy ? 3 : 1);
    float y = 260 - 10.0f * k;
    expected.emplace_back(100, y, 160, y, heavy ? 14 : 8, heavy ? 3 : 1);
  }
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(OpsOf(OpKind::Line).size(), Ops().size());
  EXPECT_EQ(Strokes(Ops()), expected);
  // The heavy lines lie on top of the thin ones.
  auto firstHeavy = std::find_if(Ops().begin(), Ops().end(), [](const DrawOp& op) { return op.colour == 14; });
  EXPECT_TRUE(std::all_of(firstHeavy, Ops().end(), [](const DrawOp& op) { return op.colour == 14; }));
  EXPECT_FLOAT_EQ(FramedBox.FillColour, 14);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 4);
  EXPECT_FLOAT_EQ(GridFrame.GridBottom, 260);
}

TEST_F(GridTest, EmptyAndNegativeFrames) {
  SetFrame(50, 50, 0, 0, 20, 0);
  DrawGrid();
  std::vector<Stroke> expected = {{50, 50, 50, 50, 14, 3}, {50, 50, 50, 50, 14, 3}};
  EXPECT_EQ(Strokes(Ops()), expected);

  rt.ClearOps();
  SetFrame(50, 50, -1, -2, 20, 0);
  DrawGrid();
  EXPECT_TRUE(Ops().empty());
}

}  // namespace
