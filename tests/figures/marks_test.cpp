#include <cmath>
#include <vector>

#include "figures/figures.h"
#include "fixture.h"

namespace {

using TicksTest = ScriptedTest;
using ArrowTest = ScriptedTest;

void SetTicks(float ax, float ay, float bx, float by, float offset, float spacing, float half, float count) {
  FigureMarks.TickStartX = ax;
  FigureMarks.TickStartY = ay;
  FigureMarks.TickEndX = bx;
  FigureMarks.TickEndY = by;
  FigureMarks.TickOffset = offset;
  FigureMarks.TickSpacing = spacing;
  FigureMarks.TickHalfLength = half;
  FigureMarks.TickCount = count;
}

void ExpectLine(const DrawOp& op, float x1, float y1, float x2, float y2) {
  EXPECT_EQ(op.kind, OpKind::Line);
  EXPECT_NEAR(op.x1, x1, 0.01);
  EXPECT_NEAR(op.y1, y1, 0.01);
  EXPECT_NEAR(op.x2, x2, 0.01);
  EXPECT_NEAR(op.y2, y2, 0.01);
}

// The B5 sheet: two ticks on the square's diagonal and two on the long side.
TEST_F(TicksTest, MarksTheDiagonalAndTheLongSideOfTheB5Sheet) {
  const float top = 120, bottom = top + 352 * std::sqrt(2.0f), squareTop = bottom - 352;
  FE_SETDRAWWIDTH(5);
  FramedBox.LineColour = 9;

  SetTicks(88, squareTop, 440, bottom, -20, 16, 25, 2);
  EqualLengthTicks();
  ASSERT_EQ(Ops().size(), 2u);
  // Centred 4 before and 12 past the midpoint (264, 441.80), across the diagonal.
  const float h = 25 / std::sqrt(2.0f), midY = (squareTop + bottom) / 2;
  for (int i = 0; i < 2; ++i) {
    float along = (i == 0 ? -4 : 12) / std::sqrt(2.0f);
    ExpectLine(Ops()[i], 264 + along + h, midY + along - h, 264 + along - h, midY + along + h);
    EXPECT_EQ(Ops()[i].colour, 9);
    EXPECT_EQ(Ops()[i].penWidth, 5);
  }
  EXPECT_FLOAT_EQ(FigureMarks.TickSpacing, 48);

  rt.ClearOps();
  SetTicks(440, top, 440, bottom, -60, 16, 25, 2);
  EqualLengthTicks();
  ASSERT_EQ(Ops().size(), 2u);
  ExpectLine(Ops()[0], 465, 324.90f, 415, 324.90f);
  ExpectLine(Ops()[1], 465, 340.90f, 415, 340.90f);
}

// One, two and three strokes on a horizontal segment, and the spacing left.
TEST_F(TicksTest, DrawsAsManyStrokesAsAsked) {
  for (int count : {1, 2, 3}) {
    SCOPED_TRACE(count);
    rt.ClearOps();
    SetTicks(100, 50, 300, 50, -10, 6, 5, static_cast<float>(count));
    EqualLengthTicks();
    ASSERT_EQ(Ops().size(), static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) ExpectLine(Ops()[i - 1], 190 + 6.0f * i, 45, 190 + 6.0f * i, 55);
    EXPECT_FLOAT_EQ(FigureMarks.TickSpacing, 6.0f * (count + 1));
    EXPECT_FLOAT_EQ(DrillMemory.LoopIndex, count + 1.0f);
  }
}

// Out-of-range spacings and counts are replaced; the strokes show which.
TEST_F(TicksTest, ReplacesSpacingAndCountOutsideTheirRanges) {
  struct Case {
    float spacing, count;
    size_t strokes;
    float usedSpacing;
  } cases[] = {
      {0, 2, 2, 8}, {31, 2, 2, 8}, {30, 2, 2, 30}, {-4, 2, 2, -4},
      {10, 7, 1, 10}, {10, -1, 1, 10}, {10, 0, 0, 10}, {10, 6, 6, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "spacing " << c.spacing << " count " << c.count);
    rt.ClearOps();
    SetTicks(0, 100, 0, 300, 0, c.spacing, 4, c.count);  // downwards: n points to the right
    EqualLengthTicks();
    ASSERT_EQ(Ops().size(), c.strokes);
    if (c.strokes > 0) ExpectLine(Ops()[0], 4, 200 + c.usedSpacing, -4, 200 + c.usedSpacing);
    EXPECT_FLOAT_EQ(FigureMarks.TickSpacing, (c.strokes + 1) * c.usedSpacing);
  }
}

TEST_F(TicksTest, ZeroLengthSegmentDrawsNothing) {
  SetTicks(70, 70, 70, 70, 0, 0, 10, 3);
  EqualLengthTicks();
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(FigureMarks.TickSpacing, 32);  // as if the three strokes were drawn
  EXPECT_FLOAT_EQ(DrillMemory.LoopIndex, 4);
}

void SetArrow(float ax, float ay, float bx, float by, float reverse, float size, float colour) {
  FigureMarks.SegStartX = ax;
  FigureMarks.SegStartY = ay;
  FigureMarks.ArrowFromX = bx;
  FigureMarks.ArrowFromY = by;
  FigureMarks.ArrowReverse = reverse;
  FigureMarks.MarkSize = size;
  FramedBox.LineColour = colour;
}

// The run of a slope step: the head at B, 16 back and 8 to either side.
TEST_F(ArrowTest, HeadAtTheEndPoint) {
  FE_SETDRAWWIDTH(4);
  SetArrow(790, 330, 850, 330, 1, 16, 7);
  DrawArrow();
  ASSERT_EQ(Ops().size(), 3u);
  ExpectLine(Ops()[0], 790, 330, 850, 330);
  ExpectLine(Ops()[1], 834, 330 + 8, 850, 330);
  ExpectLine(Ops()[2], 834, 330 - 8, 850, 330);
  for (const DrawOp& op : Ops()) {
    EXPECT_EQ(op.colour, 7);
    EXPECT_EQ(op.penWidth, 4);
  }
  EXPECT_FLOAT_EQ(FigureMarks.ArrowReverse, 0);
  EXPECT_FLOAT_EQ(FigureMarks.SegLength, 60);
  EXPECT_FLOAT_EQ(FigureMarks.UnitDX, 1);
  EXPECT_FLOAT_EQ(FigureMarks.UnitDY, 0);
  EXPECT_FLOAT_EQ(FigureMarks.MarkX, 834);
  EXPECT_FLOAT_EQ(FigureMarks.SegEndX, 850);
}

// ArrowReverse -1 puts the head at A; the colour is rounded to the palette.
TEST_F(ArrowTest, ReversedHeadAtTheStartPoint) {
  SetArrow(850, 330, 850, 270, -1, 16, 2.6f);
  DrawArrow();
  ASSERT_EQ(Ops().size(), 3u);
  ExpectLine(Ops()[0], 850, 330, 850, 270);
  // Tail (850, 270), tip (850, 330): u points down, P = (850, 314).
  ExpectLine(Ops()[1], 850 - 8, 314, 850, 330);
  ExpectLine(Ops()[2], 850 + 8, 314, 850, 330);
  EXPECT_EQ(Ops()[0].colour, 3);
  EXPECT_FLOAT_EQ(FigureMarks.ArrowReverse, 0);
}

TEST_F(ArrowTest, ArrowFromAPointToItselfDrawsNothing) {
  SetArrow(500, 400, 500, 400, -1, 16, 3);
  DrawArrow();
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(FigureMarks.ArrowReverse, 0);
  EXPECT_FLOAT_EQ(FigureMarks.SegLength, 0);
  EXPECT_FLOAT_EQ(FigureMarks.UnitDX, 0);
  EXPECT_FLOAT_EQ(FigureMarks.UnitDY, 0);
}

}  // namespace
