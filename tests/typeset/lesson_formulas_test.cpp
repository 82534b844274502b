// Formulas from the lessons' own texts: measured and drawn widths, and
// nothing left open afterwards.
#include <string>

#include "trace.h"

namespace {

class LessonFormulasTest : public ScriptedTest {};

struct FormulaCase {
  const char* text;
  float width;
};

// Widths worked out from the fixed advances.
const FormulaCase kLessonFormulas[] = {
    {"(1)3!5ﾝ-ﾀ10/!5ﾝﾀ", 254},
    {"=(ﾀ15/5ﾀ-ﾀ1/5ﾀ)!5ﾝ", 264},
    {"!42ﾝ/!14ﾝ=#ﾀ42/14ﾀﾝ", 319},
    {"@#ﾀ3/7ﾀﾝ", 91},
    {"#      ﾝ", 194},
    {"#　　ﾝ", 100},
    {"=(!5ﾝ)\\2-2*!5ﾝ*!3ﾝ+(!3ﾝ)\\2", 543},
    {"=3x^2-10x-8", 272},
    {"x=-3@!5ﾝ", 195},
    {"次のステップは１を入力。", 408},
    {"cm^2", 78},
    {"!0.01ﾝ", 117},
    {"ﾀ!2ﾝ/2ﾀ", 58},
    {"! ﾝ", 55},
    {"=ﾀ!6ﾝ/3ﾀ", 32 + 58},
    {"", 0},
};

TEST_F(LessonFormulasTest, MeasuredWidthIsDrawnAdvanceAndNothingStaysOpen) {
  FE_SETDRAWWIDTH(2);
  for (const auto& c : kLessonFormulas) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(Measure(c.text), c.width);
    Typeset(c.text, 44, 300, 0);
    EXPECT_FLOAT_EQ(TextPen.PenX, 44 + c.width);
    EXPECT_FLOAT_EQ(TextPen.PenY, 300);
    EXPECT_EQ(TextPen.MarkupText, "");
    EXPECT_EQ(TextPen.RadicalState, 0);
    EXPECT_EQ(TextPen.SuperscriptFlag, 0);
    EXPECT_EQ(TextPen.RaisedSmallFlag, 0);
    EXPECT_EQ(TextPen.FractionMode, 0);
    EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  }
}

// Every overline of a drawn formula starts at the end of a radical sign's top
// stroke (or under it) and every bar spans its fraction's parts.
TEST_F(LessonFormulasTest, OverlinesMeetTheirSigns) {
  for (const auto& c : kLessonFormulas) {
    SCOPED_TRACE(c.text);
    rt.ClearOps();
    Typeset(c.text, 44, 300);
    const auto ops = Visible(Ops());
    const auto signs = lessontest::OpsOf(ops, OpKind::Polyline);
    for (const DrawOp& line : lessontest::OpsOf(ops, OpKind::Line)) {
      if (line.penWidth != 3) continue;  // bars and strokes
      bool meets = false;
      for (const DrawOp& sign : signs) {
        const Point top = sign.points[0], corner = sign.points[1];
        meets = meets || (line.y1 == top.y && line.x1 >= corner.x && line.x1 <= top.x);
      }
      // A tall radical's overline over a fraction starts where the fraction does,
      // right after its sign.
      EXPECT_TRUE(meets) << "overline from (" << line.x1 << ", " << line.y1 << ")";
    }
  }
}

}  // namespace
