// The number lines of units 4 and 5 and their marks, by the coordinates of
// the lessons' own figures: the line from -2 to 2 at (200, 270) and (660,
// 480), the line from -4 to 4 at (132, 360).
#include <cmath>
#include <string>
#include <vector>

#include "lessons/pellmere/number_lines.h"
#include "shell/lesson_script.h"
#include "units4to5_support.h"

namespace {

using namespace units45;

class NumberLineTest : public ScriptedTest {
 protected:
  // The straight lines drawn, as (x1, y1, x2, y2).
  std::vector<std::vector<float>> Strokes() const {
    std::vector<std::vector<float>> out;
    for (const DrawOp& op : OpsOf(OpKind::Line)) out.push_back({op.x1, op.y1, op.x2, op.y2});
    return out;
  }
  // The strokes of the ticks: vertical, from y1 to y2, at these x.
  static std::vector<std::vector<float>> TicksAt(float x0, float spacing, int count, float y1, float y2) {
    std::vector<std::vector<float>> out;
    for (int i = 0; i < count; ++i) out.push_back({x0 + spacing * i, y1, x0 + spacing * i, y2});
    return out;
  }
  // The dots of the arcs (radius 0.5).
  std::vector<DrawOp> ArcDots() const { return DiscsOfRadius(rt, 0.5f); }
};

// -2 at 200, 0 at 380, 2 at 560: the axis half a unit past both ends, nine
// half-unit ticks, the numbers, then five unit ticks over them.
TEST_F(NumberLineTest, LineFromMinus2To2) {
  FE_SETDRAWWIDTH(1);
  NumberLine2At(200, 270);

  std::vector<std::vector<float>> expected = {{155, 270, 605, 270}};
  for (auto& t : TicksAt(200, 45, 9, 255, 285)) expected.push_back(t);
  for (auto& t : TicksAt(200, 90, 5, 245, 295)) expected.push_back(t);
  EXPECT_EQ(Strokes(), expected);
  for (const DrawOp& op : OpsOf(OpKind::Line)) {
    EXPECT_EQ(op.colour, 0);
    EXPECT_EQ(op.penWidth, 4);
  }
  // The numbers in label text, 34 below the line, starting 24 left of the
  // tick for a negative number and 12 for the others.
  std::vector<std::pair<std::string, float>> glyphs;
  for (const DrawOp& op : OpsOf(OpKind::Text)) {
    EXPECT_EQ(op.y1, 304) << op.text;
    EXPECT_EQ(op.colour, 0);
    EXPECT_TRUE(op.font.bold);
    glyphs.push_back({op.text, op.x1});
  }
  EXPECT_EQ(glyphs, (std::vector<std::pair<std::string, float>>{
                        {"-", 176}, {"2", 196}, {"-", 266}, {"1", 286}, {"0", 368}, {"1", 458}, {"2", 548}}));

  const auto& fig = NumberWork;
  EXPECT_EQ(GridFrame.GridCell, 45);
  EXPECT_EQ(fig.FigX[32], 380);
  EXPECT_EQ(fig.FigX[33], 560);
  EXPECT_EQ(fig.FigY[32], 255);
  EXPECT_EQ(fig.FigY[33], 285);
  EXPECT_EQ(fig.FigY[34], 245);
  EXPECT_EQ(fig.FigY[35], 295);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  EXPECT_EQ(TextPen.InkColour, 0);
}

// √2 and its mirror image: the dot at 380 ± 126, the label 44 a character
// left of it and 70 above the line, and an arc 32 deep under the line from 0
// to the dot on either side.
TEST_F(NumberLineTest, PointWithItsDistanceFromZero) {
  struct Case {
    float value;
    const char* label;
    float length;
    float colour;
    float dotX, labelX;
  };
  for (const Case& c : {Case{1.4f, "!2ﾝ", 2, 3, 506, 462}, Case{-1.4f, "①", 1, 5, 254, 232},
                        Case{-1.4f, "-!2ﾝ", 3, 5, 254, 188}}) {
    SCOPED_TRACE(c.label);
    ResetAllRecords();
    NumberLine2At(200, 270);
    rt.ClearOps();
    rt.ClearFormulas();
    MarkWithDistance(c.value, c.label, c.length, c.colour, 7);

    std::vector<DrawOp> dots = LineDots(rt);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x1, c.dotX, 0.01);
    EXPECT_EQ(dots[0].y1, 270);
    EXPECT_EQ(dots[0].fill, c.colour);
    EXPECT_EQ(dots[0].penWidth, 4);
    ExpectPlaced(rt, {{c.label, 0, c.labelX, 200, static_cast<int>(c.colour)}});
    EXPECT_NEAR(NumberWork.FigX[34], c.dotX, 0.01);

    // The arc: a dot a degree from 0 to the mark, all under the line, 32 deep.
    std::vector<DrawOp> arc = ArcDots();
    ASSERT_EQ(arc.size(), 181u);
    float deepest = 0;
    for (const DrawOp& d : arc) {
      EXPECT_GE(d.x1, std::min(380.f, c.dotX) - 0.01f);
      EXPECT_LE(d.x1, std::max(380.f, c.dotX) + 0.01f);
      EXPECT_GE(d.y1, 270 - 0.01f);
      EXPECT_EQ(d.fill, 7);
      EXPECT_EQ(d.penWidth, 4);
      deepest = std::max(deepest, d.y1);
    }
    EXPECT_NEAR(deepest, 302, 0.01);
    EXPECT_EQ(LessonFormulas(rt).size(), 1u) << "the arc has no label";
    EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  }
}

// The review's marks: 2 in colour 9 with its label 70 above the line, 1 in
// colour 7 labelled 55 higher; then -1 and -2 the same way beside them.
TEST_F(NumberLineTest, TwoPointsWithLabelsAtTwoHeights) {
  NumberLine2At(660, 480);
  MarkPair(2, "2", 1, 1, "1", 1);
  MarkPair(-1, "-1", 2, -2, "-2", 2);

  std::vector<DrawOp> dots = LineDots(rt);
  ASSERT_EQ(dots.size(), 4u);
  std::vector<std::pair<float, int>> placed;
  for (const DrawOp& d : dots) {
    EXPECT_EQ(d.y1, 480);
    placed.push_back({d.x1, d.fill});
  }
  EXPECT_EQ(placed, (std::vector<std::pair<float, int>>{{1020, 9}, {930, 7}, {750, 9}, {660, 7}}));
  ExpectPlaced(rt, {{"2", 0, 998, 410, 9}, {"1", 0, 908, 355, 7}, {"-1", 0, 706, 410, 9}, {"-2", 0, 616, 355, 7}});
  EXPECT_EQ(NumberWork.FigX[34], 750);
  EXPECT_EQ(NumberWork.FigX[35], 660);
  EXPECT_EQ(TextPen.InkColour, 7);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

// A mark at 0 has no distance to show: the dot and its label, no arc.
TEST_F(NumberLineTest, PointAtZeroHasNoArc) {
  NumberLine2At(200, 270);
  rt.ClearOps();
  MarkWithDistance(0, "0", 1, 3, 7);
  EXPECT_EQ(LineDots(rt).size(), 1u);
  EXPECT_TRUE(ArcDots().empty());
}

// -4 at 132, 0 at 492, 4 at 852: 17 half-unit ticks, the numbers written
// straight at 3 x 4 under their ticks, then 9 unit ticks.
TEST_F(NumberLineTest, LineFromMinus4To4) {
  TextLine(0, 44, 30, "課2");  // the screens draw a formula first: the font is then Gothic 16
  rt.ClearOps();
  NumberLine4At(132, 360);

  std::vector<std::vector<float>> expected = {{87, 360, 897, 360}};
  for (auto& t : TicksAt(132, 45, 17, 345, 375)) expected.push_back(t);
  for (auto& t : TicksAt(132, 90, 9, 335, 385)) expected.push_back(t);
  EXPECT_EQ(Strokes(), expected);
  for (const DrawOp& op : OpsOf(OpKind::Line)) EXPECT_EQ(op.penWidth, 5);

  std::vector<DrawOp> numbers = OpsOf(OpKind::Text);
  ASSERT_EQ(numbers.size(), 9u);
  for (int i = 0; i <= 8; ++i) {
    const DrawOp& n = numbers[static_cast<size_t>(i)];
    EXPECT_EQ(n.text, std::to_string(i - 4));
    EXPECT_EQ(n.x1, 132 + 90 * i - (i < 4 ? 24 : 12));
    EXPECT_EQ(n.y1, 394);
    EXPECT_EQ(n.hs, 3);
    EXPECT_EQ(n.vs, 4);
    EXPECT_EQ(n.colour, 0);
    EXPECT_EQ(n.font, CurrentFont());
  }
  EXPECT_EQ(numbers[0].x1, 108);
  EXPECT_EQ(numbers[4].x1, 480);
  EXPECT_EQ(NumberWork.FigX[32], 492);
  EXPECT_EQ(NumberWork.FigX[33], 852);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

// Marks on the line from -4 to 4: below in colour 3 with the label's top
// 90 x BelowLabelDrop under the unit ticks, above in colour 7 with its top
// 70 above the line; each label centred on its dot by its drawn width.
TEST_F(NumberLineTest, MarksBelowAndAbove) {
  NumberLine4At(132, 360);
  NumberLineMarks.BelowLabelDrop = 1;
  MarkBelow(-2.5f, "-ﾀ5/2ﾀ");
  NumberLineMarks.BelowLabelDrop = 1.5f;
  MarkBelow(-3, "-3");
  MarkBelow(0.8f, "ﾀ4/5ﾀ");  // the drop is kept: 1.5 again
  MarkAbove(-std::sqrt(2.0f), "-!2ﾝ");

  std::vector<DrawOp> dots = LineDots(rt);
  ASSERT_EQ(dots.size(), 4u);
  const float minusRoot2 = 492 - 90 * std::sqrt(2.0f);
  const float xs[] = {267, 222, 564, minusRoot2};
  const int colours[] = {3, 3, 3, 7};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(dots[i].x1, xs[i]);
    EXPECT_EQ(dots[i].y1, 360);
    EXPECT_EQ(dots[i].fill, colours[i]);
    EXPECT_EQ(dots[i].penWidth, 4);
  }
  EXPECT_NEAR(minusRoot2, 364.72f, 0.01);  // not rounded to a whole unit
  EXPECT_EQ(NumberLineMarks.BelowLabelDrop, 1.5f);
  EXPECT_EQ(TextPen.InkColour, 7);
  EXPECT_FLOAT_EQ(NumberWork.FigX[34], minusRoot2);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  ExpectPlaced(rt, {
                       {"-ﾀ5/2ﾀ", 0, 267 - EndX("-ﾀ5/2ﾀ", 0) / 2, 475, 3},
                       {"-3", 0, 222 - EndX("-3", 0) / 2, 520, 3},
                       {"ﾀ4/5ﾀ", 0, 564 - EndX("ﾀ4/5ﾀ", 0) / 2, 520, 3},
                       {"-!2ﾝ", 0, minusRoot2 - EndX("-!2ﾝ", 0) / 2, 286, 7},  // 49 over the ticks
                   });
}

}  // namespace
