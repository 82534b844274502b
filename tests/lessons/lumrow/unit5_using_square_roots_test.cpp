// The B5 sheet and the diagonal of a unit square: the figures' corners,
// ticks, arcs and the stages revealed at each key press.

#include <algorithm>

#include "lumrow_support.h"

namespace {

using namespace lessontest;  // the lesson test kit
using namespace lumrowtest;  // Lumrow's screens and walk

class UsingSquareRootsTest : public ScriptedTest {
 protected:
  // The figure's own strokes: outlines, and lines at least 45 long, at the
  // figure's pen width 5 (the wait boxes are drawn at 3, and the strokes of a
  // radical sign are shorter).
  std::vector<DrawOp> FigureStrokes() const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : rt.Ops()) {
      if (op.penWidth != 5) continue;
      bool longLine = op.kind == OpKind::Line && std::hypot(op.x2 - op.x1, op.y2 - op.y1) >= 45;
      if (longLine || op.kind == OpKind::Box || op.kind == OpKind::Polyline) out.push_back(op);
    }
    return out;
  }
  static void ExpectSegment(const DrawOp& op, OpKind kind, float x1, float y1, float x2, float y2, int colour) {
    EXPECT_EQ(op.kind, kind);
    EXPECT_TRUE(Near(op.x1, x1, 0.02f) && Near(op.y1, y1, 0.02f) && Near(op.x2, x2, 0.02f) && Near(op.y2, y2, 0.02f))
        << "(" << op.x1 << ", " << op.y1 << ")-(" << op.x2 << ", " << op.y2 << ") expected (" << x1 << ", " << y1
        << ")-(" << x2 << ", " << y2 << ")";
    EXPECT_EQ(op.colour, colour);
  }
  // The dots of a dotted arc: filled discs in `colour`, from the op index `from` on.
  std::vector<DrawOp> Dots(int colour, size_t from = 0) const {
    std::vector<DrawOp> out;
    for (size_t i = from; i < rt.Ops().size(); ++i) {
      const DrawOp& op = rt.Ops()[i];
      if (op.kind == OpKind::Disc && op.colour == colour) out.push_back(op);
    }
    return out;
  }
};

TEST_F(UsingSquareRootsTest, B5SheetSquareDiagonalAndLongSide) {
  ASSERT_TRUE(RunWithKeys(rt, DrawB5RatioFigure, AnyKeys(4)));
  const float bottom = 120 + 352 * std::sqrt(2.0f);  // 617.80
  EXPECT_NEAR(NumberWork.FigY[32], 617.80f, 0.01f);
  EXPECT_NEAR(NumberWork.FigY[33], 265.80f, 0.01f);
  std::vector<DrawOp> strokes = FigureStrokes();
  ASSERT_EQ(strokes.size(), 8u);
  ExpectSegment(strokes[0], OpKind::Box, 88, 120, 440, bottom, 0);             // the sheet
  ExpectSegment(strokes[1], OpKind::Box, 88, bottom - 352, 440, bottom, 3);    // the square
  ExpectSegment(strokes[2], OpKind::Line, 88, bottom - 352, 440, bottom, 7);   // its diagonal
  ExpectSegment(strokes[3], OpKind::Line, 440, 120, 440, bottom, 7);           // the long side

  // Two strokes 50 long across the diagonal, centred 4 before and 12 past its
  // midpoint (264, 441.80); two across the long side, at y 324.90 and 340.90.
  const float r = std::sqrt(0.5f);
  for (int i = 0; i < 2; ++i) {
    float along = i == 0 ? -4.0f : 12.0f;
    float cx = 264 + along * r, cy = 441.80f + along * r;
    ExpectSegment(strokes[4 + i], OpKind::Line, cx + 25 * r, cy - 25 * r, cx - 25 * r, cy + 25 * r, 9);
  }
  ExpectSegment(strokes[6], OpKind::Line, 465, 324.90f, 415, 324.90f, 9);
  ExpectSegment(strokes[7], OpKind::Line, 465, 340.90f, 415, 340.90f, 9);

  ExpectPlaced(rt, {
      {ScreenNamed("B5RatioFigure").signature, 0, 44, 30, 6},
      {"縦と横の比は、正方形の1辺の長さと", 0, 528, 100, 3},
      {"対角線の長さの比になる。", 0, 528, 170, 3},
  });
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

// Each key press adds one stage: the square, its diagonal, then the long
// side with both pairs of ticks; the conclusion comes after the fourth.
TEST_F(UsingSquareRootsTest, B5StagesAtEachKey) {
  std::vector<size_t> strokesAtWait;
  std::vector<size_t> formulasAtWait;
  rt.onPoll = [&](const std::string&) {
    strokesAtWait.push_back(FigureStrokes().size());
    formulasAtWait.push_back(CountOf(rt, "縦と横の比は、正方形の1辺の長さと"));
  };
  ASSERT_TRUE(RunWithKeys(rt, DrawB5RatioFigure, AnyKeys(4)));
  rt.onPoll = nullptr;
  EXPECT_EQ(strokesAtWait, (std::vector<size_t>{1, 2, 3, 8}));
  EXPECT_EQ(formulasAtWait, (std::vector<size_t>{0, 0, 0, 0}));
}

TEST_F(UsingSquareRootsTest, DiagonalTaskPointsFromTheInvisibleFrames) {
  ASSERT_TRUE(RunWithKeys(rt, UnitSquareDiagonalTask, AnyKeys(11)));
  const float xs[] = {792, 892, 992, 1092, 1192, 572, 772};
  const float ys[] = {120, 220, 320, 420, 520, 220, 420};
  for (int i = 31; i <= 37; ++i) {
    EXPECT_FLOAT_EQ(NumberWork.FigX[i], xs[i - 31]) << i;
    EXPECT_FLOAT_EQ(NumberWork.FigY[i], ys[i - 31]) << i;
  }
  // No grid is drawn: no line runs the height of a frame (y 120 to 520) or
  // the width of one (x 572 to 772, 792 to 1192).
  for (const DrawOp& op : rt.Ops()) {
    if (op.kind != OpKind::Line) continue;
    float top = std::min(op.y1, op.y2), low = std::max(op.y1, op.y2);
    float left = std::min(op.x1, op.x2), right = std::max(op.x1, op.x2);
    EXPECT_FALSE(op.x1 == op.x2 && top == 120 && low == 520) << "grid line at x " << op.x1;
    EXPECT_FALSE(op.y1 == op.y2 && ((left == 572 && right == 772) || (left == 792 && right == 1192)))
        << "grid line at y " << op.y1;
  }
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

TEST_F(UsingSquareRootsTest, DiagonalTaskFigure) {
  std::vector<size_t> strokesAtWait;
  rt.onPoll = [&](const std::string&) { strokesAtWait.push_back(FigureStrokes().size()); };
  ASSERT_TRUE(RunWithKeys(rt, UnitSquareDiagonalTask, AnyKeys(11)));
  rt.onPoll = nullptr;
  // The first square and its diagonal at once, then one stage a key.
  ASSERT_GE(strokesAtWait.size(), 4u);
  EXPECT_EQ(strokesAtWait[0], 2u);
  EXPECT_EQ(strokesAtWait[1], 4u);
  EXPECT_EQ(strokesAtWait[2], 5u);
  EXPECT_EQ(strokesAtWait[3], 6u);

  std::vector<DrawOp> strokes = FigureStrokes();
  ASSERT_EQ(strokes.size(), 6u);
  ExpectSegment(strokes[0], OpKind::Box, 572, 220, 772, 420, 0);
  ExpectSegment(strokes[1], OpKind::Line, 572, 220, 772, 420, 3);
  ExpectSegment(strokes[2], OpKind::Box, 892, 220, 1092, 420, 0);
  ExpectSegment(strokes[3], OpKind::Line, 892, 220, 1092, 420, 3);
  ExpectSegment(strokes[4], OpKind::Line, 892, 420, 1092, 220, 3);
  const DrawOp& tilted = strokes[5];
  EXPECT_EQ(tilted.kind, OpKind::Polyline);
  EXPECT_EQ(tilted.colour, 3);
  const std::vector<Point> corners = {{792, 320}, {992, 120}, {1192, 320}, {992, 520}, {792, 320}};
  ASSERT_EQ(tilted.points.size(), corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    EXPECT_FLOAT_EQ(tilted.points[i].x, corners[i].x);
    EXPECT_FLOAT_EQ(tilted.points[i].y, corners[i].y);
  }
}

// Two arcs of 37 dots (every 5°), 16 deep: under the bottom of the first
// square, and outside the tilted square's lower-left side.
TEST_F(UsingSquareRootsTest, DiagonalTaskArcs) {
  ASSERT_TRUE(RunWithKeys(rt, UnitSquareDiagonalTask, AnyKeys(11)));
  std::vector<DrawOp> dots = Dots(0);
  ASSERT_EQ(dots.size(), 74u);
  auto farthest = [](std::vector<DrawOp>::const_iterator begin, std::vector<DrawOp>::const_iterator end,
                     auto distance) {
    return *std::max_element(begin, end, [&](const DrawOp& a, const DrawOp& b) { return distance(a) < distance(b); });
  };
  // Below y 420, deepest in the middle: (672, 436).
  for (auto it = dots.begin(); it != dots.begin() + 37; ++it) {
    EXPECT_GE(it->y1, 420 - 0.01f);
    EXPECT_TRUE(it->x1 >= 572 - 0.01f && it->x1 <= 772 + 0.01f);
  }
  DrawOp deepest = farthest(dots.begin(), dots.begin() + 37, [](const DrawOp& d) { return d.y1; });
  EXPECT_NEAR(deepest.x1, 672, 0.05f);
  EXPECT_NEAR(deepest.y1, 436, 0.05f);
  // Outside the side (792, 320)-(992, 520): towards the lower left, 16 from its midpoint (892, 420).
  auto outside = [](const DrawOp& d) { return ((d.y1 - 320) - (d.x1 - 792)) / std::sqrt(2.0f); };
  for (auto it = dots.begin() + 37; it != dots.end(); ++it) EXPECT_GE(outside(*it), -0.01f);
  DrawOp middle = farthest(dots.begin() + 37, dots.end(), outside);
  EXPECT_NEAR(middle.x1, 892 - 16 * std::sqrt(0.5f), 0.05f);
  EXPECT_NEAR(middle.y1, 420 + 16 * std::sqrt(0.5f), 0.05f);
  EXPECT_EQ(Only(rt, "1cm").colour, 5);
  EXPECT_EQ(Only(rt, "!2ﾝcm").colour, 5);
  EXPECT_NEAR(Only(rt, "1cm").y, 436, 0.05f);  // hangs from the middle of the arc
}

TEST_F(UsingSquareRootsTest, DiagonalTaskTexts) {
  ASSERT_TRUE(RunWithKeys(rt, UnitSquareDiagonalTask, AnyKeys(11)));
  ExpectPlaced(rt, {
      {ScreenNamed("SquareDiagonalTask").signature, 0, 44, 30, 7},
      {"(1)対角線の長さを1辺とする", 0, 44, 110, 0},
      {"正方形の面積は？", 0, 132, 170, 0},
      // The areas clear of the lines: under the unit square's diagonal, and in
      // the tilted square's lowest corner.
      {"1cm^2", 0, 580, 345, 5},
      {"2cm^2", 0, 940, 419, 5},
      {"(2)1辺の長さは？", 0, 44, 250, 0},
      {"(3)辺の長さと対角線の長さ", 0, 44, 330, 0},
      {"の比は？", 0, 132, 390, 0},
      {"B5判コピー用紙の、短い辺と", 0, 44, 470, 7},
      {"長い辺の長さの比は、", 0, 44, 530, 7},
  });
  // The answers carry on their question's line; the area labels in the
  // figure do not move the text column.
  EXPECT_EQ(Only(rt, " 2cm^2").y, 170);
  EXPECT_GT(Only(rt, " 2cm^2").x, 132);
  EXPECT_EQ(Only(rt, " 2cm^2").colour, 3);
  EXPECT_EQ(Only(rt, " !2ﾝcm").y, 250);
  EXPECT_EQ(Only(rt, " 1:!2ﾝ").y, 390);
  EXPECT_EQ(Only(rt, "1:!2ﾝ").y, 530);
  EXPECT_EQ(Only(rt, "1:!2ﾝ").colour, 3);
}

}  // namespace
