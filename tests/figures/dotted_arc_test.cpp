#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "arc_setup.h"
#include "figures/figures.h"
#include "fixture.h"
#include "typeset/typeset.h"

namespace {

using figuretest::SetArc;

class DottedArcTest : public ScriptedTest {
 protected:
  std::vector<DrawOp> Dots() const { return OpsOf(OpKind::Disc); }
  // The labels drawn on the screen (the measuring line lies at y 1800).
  std::vector<FormulaNote> Labels() const {
    std::vector<FormulaNote> out;
    for (const FormulaNote& n : rt.Formulas())
      if (n.y < 1800) out.push_back(n);
    return out;
  }
  // The width the typesetter gives a label, measured the way the arc does.
  float WidthOf(const std::string& label) {
    TextPenRecord saved = TextPen;
    TextPen.WorkText = label;
    MeasureFormula();
    float w = TextPen.MeasuredWidth;
    EXPECT_GT(w, 0) << label;
    TextPen = saved;
    rt.ClearOps();
    rt.ClearFormulas();
    return w;
  }
};

void ExpectAt(const DrawOp& op, double x, double y) {
  EXPECT_NEAR(op.x1, x, 0.01);
  EXPECT_NEAR(op.y1, y, 0.01);
}

double Rad(double degrees) { return degrees * std::numbers::pi / 180; }

// The side of the product square: 61 dots 3 degrees apart, 32 deep below the
// bottom side, and the label hanging centred under the lowest point.
TEST_F(DottedArcTest, ArcUnderABottomSideWithItsLabel) {
  const std::string label = "!2ﾝ*!3ﾝcm";
  const float width = WidthOf(label);
  FE_SETDRAWWIDTH(5);
  SetArc(748, 502, 1100, 502, 1, 2, 3, label);
  FramedBox.LineColour = 7;
  TextPen.InkColour = 0;
  FigureMarks.MarkSize = 16;
  DottedArc();

  std::vector<DrawOp> dots = Dots();
  ASSERT_EQ(dots.size(), 61u);
  for (size_t k = 0; k < dots.size(); ++k) {
    SCOPED_TRACE(k);
    double t = Rad(180 + 3.0 * k);
    ExpectAt(dots[k], 748 + 352 * (1 + std::cos(t)) / 2, 502 + 32 * std::fabs(std::sin(t)));
    EXPECT_FLOAT_EQ(dots[k].r, 0.5f);
    EXPECT_EQ(dots[k].colour, 7);
    EXPECT_EQ(dots[k].fill, 7);
    EXPECT_EQ(dots[k].penWidth, 5);
  }
  ExpectAt(dots.front(), 748, 502);
  ExpectAt(dots[30], 924, 534);
  ExpectAt(dots.back(), 1100, 502);

  std::vector<FormulaNote> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, label);
  EXPECT_NEAR(labels[0].x + width / 2, 924, 0.01);
  EXPECT_NEAR(labels[0].y, 534, 0.01);
  EXPECT_EQ(labels[0].colour, 0);

  // What it leaves.
  EXPECT_FLOAT_EQ(FigureMarks.ArcBulge, 32);
  EXPECT_EQ(FigureMarks.FigureLabel, "");
  EXPECT_FLOAT_EQ(FigureMarks.SegStartX, 924);
  EXPECT_FLOAT_EQ(FigureMarks.SegStartY, 534);
  EXPECT_FLOAT_EQ(FigureMarks.SegEndX, 748);
  EXPECT_FLOAT_EQ(FigureMarks.SegEndY, 502);
  EXPECT_FLOAT_EQ(FigureMarks.MarkSize, 0);
  EXPECT_FLOAT_EQ(FramedBox.LineColour, 7);
  EXPECT_FLOAT_EQ(FramedBox.BoxWidth, 3);
  EXPECT_FLOAT_EQ(TextPen.InkColour, 0);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
}

// Over the top side the dots run from the chord's end back to its start, and
// the label stands on the highest point: 44 high, 80 with a fraction.
TEST_F(DottedArcTest, ArcOverATopSideWithPlainAndFractionLabels) {
  struct Case {
    std::string label;
    float top;
  } cases[] = {{"!2*3ﾝ=!6ﾝ(cm)", 74}, {"#ﾀ2/3ﾀﾝcm", 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const float width = WidthOf(c.label);
    SetArc(748, 150, 1100, 150, -1, 2, 3, c.label);
    FramedBox.LineColour = 7;
    TextPen.InkColour = 3;
    DottedArc();
    std::vector<DrawOp> dots = Dots();
    ASSERT_EQ(dots.size(), 61u);
    ExpectAt(dots.front(), 1100, 150);
    ExpectAt(dots[30], 924, 118);
    ExpectAt(dots.back(), 748, 150);
    for (const DrawOp& d : dots) EXPECT_LE(d.y1, 150.001);
    std::vector<FormulaNote> labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].x + width / 2, 924, 0.01);
    EXPECT_NEAR(labels[0].y, c.top, 0.01);
    EXPECT_EQ(labels[0].colour, 3);
    rt.ClearOps();
    rt.ClearFormulas();
  }
}

// The prism's hidden edges: with no bulge the dots lie on the edge, crowding
// towards both ends; a step of 8 stops just short of the far end.
TEST_F(DottedArcTest, FlatArcIsADottedLine) {
  struct Case {
    float step;
    size_t dots;
    double lastAngle;
  } cases[] = {{5, 37, 180}, {8, 23, 176}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    rt.ClearOps();
    SetArc(1015.28f, 452.58f, 1015.28f, 182.58f, 1, 0, c.step, "");
    DottedArc();
    std::vector<DrawOp> dots = Dots();
    ASSERT_EQ(dots.size(), c.dots);
    for (size_t k = 0; k < dots.size(); ++k) {
      double s = Rad(c.step * k);
      ExpectAt(dots[k], 1015.28, 452.58 - 270 * (1 - std::cos(s)) / 2);
    }
    ExpectAt(dots.back(), 1015.28, 452.58 - 270 * (1 - std::cos(Rad(c.lastAngle))) / 2);
    EXPECT_TRUE(Labels().empty());
  }
}

// The depth rule, written back, and the depth of the middle dot it gives.
TEST_F(DottedArcTest, BulgeRule) {
  struct Case {
    float given, taken;
  } cases[] = {{1, 16}, {2, 32}, {15.5f, 248}, {16, 16}, {20, 20}, {0, 0}, {-1, 1}, {-15, 15}, {-80, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    rt.ClearOps();
    SetArc(0, 500, 200, 500, 1, c.given, 90, "");
    DottedArc();
    EXPECT_FLOAT_EQ(FigureMarks.ArcBulge, c.taken);
    std::vector<DrawOp> dots = Dots();
    ASSERT_EQ(dots.size(), 3u);
    ExpectAt(dots[1], 100, 500 + c.taken);
  }
}

// The label's box lies against the middle point M from outside, whichever
// way the chord runs, then moves by the one-shot offsets.
TEST_F(DottedArcTest, LabelLiesOutsideTheArcInEveryDirection) {
  const std::string label = "1cm";
  const float w = WidthOf(label);
  const double r = std::sqrt(0.5);
  struct Case {
    const char* what;
    float sx, sy, ex, ey, side, bulge;
    double mx, my;  // middle point
    double lx, ly;  // the label's top-left
  } cases[] = {
      {"below a rightward chord", 572, 420, 772, 420, 1, 1, 672, 436, 672 - w / 2.0, 436},
      {"above a rightward chord", 572, 420, 772, 420, -1, 20, 672, 400, 672 - w / 2.0, 400 - 44},
      {"side 0 counts as the left", 572, 420, 772, 420, 0, 20, 672, 400, 672 - w / 2.0, 400 - 44},
      {"above a leftward chord", 772, 420, 572, 420, 1, 20, 672, 400, 672 - w / 2.0, 400 - 44},
      {"left of an upward edge", 880, 510, 880, 240, -1, 20, 860, 375, 860 - w, 375 - 22},
      {"right of a downward edge", 40, 460, 40, 540, -1, -15, 55, 500, 55, 500 - 22},
      {"lower left of a tilted side", 792, 320, 992, 520, 1, 1, 892 - 16 * r, 420 + 16 * r,
       892 - 16 * r + w * (-r - 1) / 2, 420 + 16 * r - 44 * (1 - r) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.ClearOps();
    rt.ClearFormulas();
    SetArc(c.sx, c.sy, c.ex, c.ey, c.side, c.bulge, 5, label);
    DottedArc();
    EXPECT_NEAR(FigureMarks.SegStartX, c.mx, 0.01);
    EXPECT_NEAR(FigureMarks.SegStartY, c.my, 0.01);
    std::vector<FormulaNote> labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].x, c.lx, 0.01);
    EXPECT_NEAR(labels[0].y, c.ly, 0.01);
  }

  // The offsets move the label once and are cleared.
  rt.ClearFormulas();
  SetArc(572, 420, 772, 420, 1, 1, 5, label);
  FramedBox.BoxTextOffsetX = 40;
  FramedBox.BoxTextOffsetY = -50;
  DottedArc();
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_NEAR(Labels()[0].x, 672 - w / 2 + 40, 0.01);
  EXPECT_NEAR(Labels()[0].y, 436 - 50, 0.01);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextOffsetX, 0);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextOffsetY, 0);
}

// No direction or no step: nothing is drawn, and the fields are left as by an
// ordinary call, so a caller's loop goes on.
TEST_F(DottedArcTest, ZeroChordOrStepDrawsNothing) {
  struct Case {
    const char* what;
    float ex, step;
    double mx, my;
  } cases[] = {{"zero-length chord", 300, 5, 300, 200}, {"step 0", 400, 0, 350, 216}, {"negative step", 400, -5, 350, 216}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.ClearOps();
    rt.ClearFormulas();
    SetArc(300, 200, c.ex, 200, 1, 1, c.step, "1cm");
    FramedBox.BoxTextOffsetX = 20;
    FigureMarks.MarkOffset = 3;
    DottedArc();
    EXPECT_TRUE(Ops().empty());
    EXPECT_TRUE(rt.Formulas().empty());
    EXPECT_EQ(FigureMarks.FigureLabel, "");
    EXPECT_FLOAT_EQ(FigureMarks.ArcBulge, 16);
    EXPECT_FLOAT_EQ(FramedBox.BoxTextOffsetX, 0);
    EXPECT_FLOAT_EQ(FigureMarks.MarkOffset, 0);
    EXPECT_NEAR(FigureMarks.SegStartX, c.mx, 0.01);
    EXPECT_NEAR(FigureMarks.SegStartY, c.my, 0.01);
    EXPECT_FLOAT_EQ(FigureMarks.SegEndX, 300);
  }
}

}  // namespace
