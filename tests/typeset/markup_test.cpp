// DrawMarkup, MeasureFormula and DrawFraction: the text level of the typesetter.
#include <string>
#include <vector>

#include "trace.h"

namespace {

class MarkupTest : public ScriptedTest {};

TEST_F(MarkupTest, CoefficientRootMinusFractionWithRootDenominator) {
  FE_SETDRAWWIDTH(2);
  Typeset("(1)3!5ﾝ-ﾀ10/!5ﾝﾀ", 100, 200, 5);
  const auto ops = Visible(Ops());

  ExpectCells(lessontest::OpsOf(ops, OpKind::Text), {{"(", 100, 200, 3, 3},
                                                     {"1", 127, 200, 3, 3},
                                                     {")", 154, 200, 3, 3},
                                                     {"3", 181, 200, 3, 3},
                                                     {"5", 236, 200, 3, 3},
                                                     {"5", 319, 236, 4, 2},  // denominator first
                                                     {"1", 290, 190, 4, 2},  // then the numerator
                                                     {"0", 322, 190, 4, 2}});
  const auto signs = lessontest::OpsOf(ops, OpKind::Polyline);
  ASSERT_EQ(signs.size(), 2u);
  ExpectPoints(signs[0], {{240, 196}, {232, 196}, {224, 240}, {216, 224}, {212, 236}});
  ExpectPoints(signs[1], {{319, 230}, {317, 230}, {309, 265}, {301, 249}, {297, 260}});
  EXPECT_EQ(signs[0].penWidth, 3);

  const auto lines = lessontest::OpsOf(ops, OpKind::Line);
  ASSERT_EQ(lines.size(), 4u);
  ExpectLine(lines[0], 236, 196, 263, 196, 3);  // overline over the 5
  ExpectLine(lines[1], 267, 220, 286, 220, 5);  // minus stroke
  ExpectLine(lines[2], 290, 225, 354, 225, 4);  // fraction bar
  ExpectLine(lines[3], 319, 230, 351, 230, 3);  // small radical's overline in the denominator
  for (const DrawOp& op : ops) EXPECT_EQ(op.colour, 5);

  EXPECT_FLOAT_EQ(TextPen.PenX, 354);
  EXPECT_FLOAT_EQ(TextPen.PenY, 200);
  EXPECT_EQ(TextPen.RadicalState, 0);
  EXPECT_EQ(TextPen.FractionMode, 0);
  EXPECT_EQ(TextPen.MarkupText, "");
  EXPECT_EQ(TextPen.WorkText, "10");  // the text ended with a fraction: its numerator
  EXPECT_FLOAT_EQ(TextPen.FractionBaseY, 236);
  EXPECT_FLOAT_EQ(TextPen.GlyphX, 290);
  EXPECT_FLOAT_EQ(TextPen.MeasuredWidth, 58);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  EXPECT_EQ(TextPen.SavedPenWidth, 2);
  EXPECT_EQ(CurrentFont(), (FontState{"ゴシック", 16, false, false}));
}

TEST_F(MarkupTest, EmptyTextDrawsNothingAndChangesNothing) {
  FE_SETDRAWWIDTH(4);
  TextPen.WorkText = "keep";
  Typeset("", 50, 60);
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(TextPen.PenX, 50);
  EXPECT_FLOAT_EQ(TextPen.PenY, 60);
  EXPECT_EQ(TextPen.WorkText, "keep");
  EXPECT_EQ(FE_GETDRAWWIDTH(), 4);
  EXPECT_EQ(TextPen.SavedPenWidth, 4);
  EXPECT_EQ(CurrentFont(), FontState{});
}

TEST_F(MarkupTest, SimpleFractionLayout) {
  FE_SETDRAWWIDTH(2);
  Typeset("ﾀ1/2ﾀ", 40, 100);
  const auto ops = Visible(Ops());
  ExpectCells(lessontest::OpsOf(ops, OpKind::Text), {{"2", 40, 128, 4, 2}, {"1", 40, 90, 4, 2}});
  const auto lines = lessontest::OpsOf(ops, OpKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  ExpectLine(lines[0], 40, 125, 72, 125, 4);
  EXPECT_FLOAT_EQ(TextPen.PenX, 72);
  EXPECT_FLOAT_EQ(TextPen.PenY, 100);
  EXPECT_FLOAT_EQ(TextPen.FractionBaseY, 128);
  EXPECT_FLOAT_EQ(TextPen.GlyphX, 40);
  EXPECT_FLOAT_EQ(TextPen.MeasuredWidth, 32);
  EXPECT_EQ(TextPen.WorkText, "1");
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

struct FractionCase {
  const char* text;
  float width;           // W
  float numeratorDX;     // numerator offset
  float denominatorDX;   // denominator offset
  float denominatorDY;   // denominator y below the line's top
};

TEST_F(MarkupTest, FractionWidthsOffsetsAndDenominatorHeight) {
  const FractionCase cases[] = {
      {"ﾀ1/2ﾀ", 32, 0, 0, 28},
      {"ﾀ1/!5ﾝﾀ", 58, 13, 0, 36},      // "!" counts only for the body
      {"ﾀ1/√5ﾝﾀ", 58, 13, 0, 44},      // "√" itself counts in the denominator test too
      {"ﾀ√5ﾝ/3ﾀ", 58, 0, 13, 36},      // a radical in the numerator: second test only
      {"ﾀ1/2^2ﾀ", 56, 12, 0, 36},      // an exponent in the denominator
      {"ﾀ2^2/3ﾀ", 56, 0, 12, 28},      // an exponent in the numerator does not move it
      {"ﾀ!2ﾝ/3^2ﾀ", 58, 0, 1, 44},     // both tests
      {"ﾀ12/34ﾀ", 64, 0, 0, 28},       // equal widths
      {"ﾀ123/4ﾀ", 96, 0, 32, 28},
      {"ﾀ6/2/3ﾀ", 102, 35, 0, 28},     // split at the first "/": "2÷3" (32 + 38 + 32)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rt.ClearOps();
    Typeset(c.text, 300, 400);
    EXPECT_FLOAT_EQ(TextPen.PenX, 300 + c.width);
    EXPECT_FLOAT_EQ(TextPen.FractionBaseY, 400 + c.denominatorDY);
    const auto ops = Visible(Ops());
    const auto lines = lessontest::OpsOf(ops, OpKind::Line);
    ASSERT_FALSE(lines.empty());
    ExpectLine(lines[0], 300, 425, 300 + c.width, 425, 4);
    // The first glyph cell of the denominator and of the numerator (radical
    // signs are polylines and stand before them).
    float denominatorX = -1, numeratorX = -1;
    for (const DrawOp& op : ops) {
      if (op.kind != OpKind::Text && op.kind != OpKind::Polyline) continue;
      float x = op.kind == OpKind::Text ? op.x1 : op.points[4].x - 4;
      float y = OpY(op);
      if (y > 400 && denominatorX < 0) denominatorX = x;
      if (y < 400 && op.kind == OpKind::Text && numeratorX < 0) numeratorX = x;
      if (y < 400 && op.kind == OpKind::Polyline && numeratorX < 0) numeratorX = x;
    }
    EXPECT_FLOAT_EQ(denominatorX, 300 + c.denominatorDX);
    EXPECT_FLOAT_EQ(numeratorX, 300 + c.numeratorDX);
    EXPECT_EQ(TextPen.RadicalState, 0);
  }
}

TEST_F(MarkupTest, TallRadicalOverFraction) {
  Typeset("#ﾀ5/3ﾀﾝ", 100, 200);
  const auto ops = Visible(Ops());
  const auto signs = lessontest::OpsOf(ops, OpKind::Polyline);
  ASSERT_EQ(signs.size(), 1u);
  ExpectPoints(signs[0], {{138, 186}, {130, 186}, {116, 260}, {108, 224}, {104, 236}});
  EXPECT_EQ(signs[0].penWidth, 3);
  const auto lines = lessontest::OpsOf(ops, OpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 132, 225, 164, 225, 4);  // bar
  ExpectLine(lines[1], 132, 186, 164, 186, 3);  // overline over the whole fraction
  EXPECT_FLOAT_EQ(TextPen.PenX, 164);
  EXPECT_EQ(TextPen.RadicalState, 0);
}

TEST_F(MarkupTest, TallRadicalOverBlanksIsAnEmptyRootSign) {
  struct Case {
    const char* text;
    float advance;
  } cases[] = {{"#      ﾝ", 194}, {"#　　ﾝ", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rt.ClearOps();
    Typeset(c.text, 100, 200);
    EXPECT_FLOAT_EQ(TextPen.PenX, 100 + c.advance);
    const auto lines = lessontest::OpsOf(Visible(Ops()), OpKind::Line);
    ASSERT_FALSE(lines.empty());
    ExpectLine(lines.back(), 132, 186, 100 + c.advance, 186, 3);
    // Half-width blanks draw nothing; the full-width blank is a glyph of the font.
    EXPECT_EQ(lessontest::OpsOf(Visible(Ops()), OpKind::Text).size(), std::string(c.text) == "#　　ﾝ" ? 2u : 0u);
    EXPECT_EQ(TextPen.RadicalState, 0);
  }
}

TEST_F(MarkupTest, RadicalInsideNumeratorEndsTheTallRadical) {
  Typeset("#ﾀ!2ﾝ/3ﾀﾝ", 100, 200);
  const auto ops = Visible(Ops());
  EXPECT_EQ(lessontest::OpsOf(ops, OpKind::Polyline).size(), 2u);  // the tall sign and the small one
  for (const DrawOp& line : lessontest::OpsOf(ops, OpKind::Line))
    EXPECT_NE(line.y1, 186) << "no overline over the fraction";
  EXPECT_FLOAT_EQ(TextPen.PenX, 100 + 32 + 58);
}

TEST_F(MarkupTest, GlyphsAfterFractionUnderTallRadicalContinueTheOverline) {
  Typeset("#ﾀ5/3ﾀ2ﾝ", 100, 200);
  const auto lines = lessontest::OpsOf(Visible(Ops()), OpKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  ExpectLine(lines[1], 132, 186, 164, 186, 3);
  ExpectLine(lines[2], 164, 186, 191, 186, 3);  // from the numerator's end on, at the same height
}

TEST_F(MarkupTest, UnpairedFractionMarkIsDropped) {
  Typeset("1ﾀ2", 10, 20);
  ExpectCells(OpsOf(OpKind::Text), {{"1", 10, 20, 3, 3}, {"2", 37, 20, 3, 3}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 64);
}

TEST_F(MarkupTest, SlashOutsideFractionIsDivisionSign) {
  Typeset("!42ﾝ/!14ﾝ=#ﾀ42/14ﾀﾝ", 0, 100);
  const auto texts = lessontest::OpsOf(Visible(Ops()), OpKind::Text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[2].text, "÷");
  EXPECT_FLOAT_EQ(texts[2].x1, 28 + 54 - 4);
  EXPECT_EQ(texts[2].hs, 2);
  // 28+54 for each root, 27 for "÷", 32 for "=", 32 + 64 for the tall root.
  EXPECT_FLOAT_EQ(TextPen.PenX, 82 + 27 + 82 + 32 + 32 + 64);
}

TEST_F(MarkupTest, MarksCarryAcrossCalls) {
  // A trailing "^" raises the first glyph of the next text.
  Typeset("x^", 100, 200);
  EXPECT_EQ(TextPen.SuperscriptFlag, 1);
  rt.ClearOps();
  Typeset("2", 300, 200);
  ExpectCells(OpsOf(OpKind::Text), {{"2", 300, 200, 3, 2}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 324);
  EXPECT_EQ(TextPen.SuperscriptFlag, 0);

  // A radical left open goes on drawing its overline in the next call.
  rt.ClearOps();
  Typeset("!5", 100, 300);
  Typeset("3ﾝ", TextPen.PenX, 300);
  const auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[1], 128, 296, 182, 296, 3);
  EXPECT_EQ(TextPen.RadicalState, 0);
}

TEST_F(MarkupTest, TextAfterFractionSurvivesTheMeasurements) {
  Typeset("=(ﾀ15/5ﾀ-ﾀ1/5ﾀ)!5ﾝ", 0, 100);
  // "=" 32, "(" 27, fraction 64, "-" 27, fraction 32, ")" 27, root 28 + 27.
  EXPECT_FLOAT_EQ(TextPen.PenX, 32 + 27 + 64 + 27 + 32 + 27 + 55);
  std::string drawn;
  for (const DrawOp& op : lessontest::OpsOf(Visible(Ops()), OpKind::Text)) drawn += op.text;
  EXPECT_EQ(drawn, "=(" "515" "51" ")5");  // each denominator before its numerator
}

TEST_F(MarkupTest, MeasureFormulaPutsBackPenAndWorkText) {
  for (const char* text : {"", "3!5ﾝ", "ﾀ10/!5ﾝﾀ+1", "#ﾀ3/7ﾀﾝ"}) {
    SCOPED_TRACE(text);
    TextPen.PenX = 123;
    TextPen.PenY = 456;
    TextPen.MarkupText = "left over";
    const float width = Measure(text);
    EXPECT_FLOAT_EQ(TextPen.PenX, 123);
    EXPECT_FLOAT_EQ(TextPen.PenY, 456);
    EXPECT_EQ(TextPen.WorkText, text);
    EXPECT_EQ(TextPen.MarkupText, "");
    if (std::string(text).empty()) {
      EXPECT_FLOAT_EQ(width, 0);
    }
  }
  EXPECT_FLOAT_EQ(Measure("ﾀ10/!5ﾝﾀ+1"), 64 + 27 + 27);
  EXPECT_TRUE(Visible(Ops()).empty()) << "measuring draws nothing in sight";
}

TEST_F(MarkupTest, EveryFormulaFromOutsideIsNotedOnce) {
  Typeset("ﾀ1/2ﾀ+!3ﾝ", 10, 20, 7);
  Measure("ﾀ3/4ﾀ");
  FramedBox.BoxWidth = 100;
  FramedBox.BoxHeight = 60;
  TextPen.PenX = 0;
  TextPen.PenY = 0;
  TextPen.WorkText = "ﾀ5/6ﾀ";
  FramedFormula();
  const auto& notes = rt.Formulas();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].text, "ﾀ1/2ﾀ+!3ﾝ");
  EXPECT_FLOAT_EQ(notes[0].x, 10);
  EXPECT_FLOAT_EQ(notes[0].y, 20);
  EXPECT_EQ(notes[0].colour, 7);
  EXPECT_EQ(notes[1].text, "ﾀ5/6ﾀ");
  EXPECT_FLOAT_EQ(notes[1].x, 34);
}

TEST_F(MarkupTest, EmptyFractionBodiesDrawNoBar) {
  Typeset("1ﾀﾀ2", 0, 0);
  EXPECT_TRUE(OpsOf(OpKind::Line).empty());
  EXPECT_FLOAT_EQ(TextPen.PenX, 54);
  // A body without "/" is all numerator.
  rt.ClearOps();
  Typeset("ﾀ12ﾀ", 0, 100);
  ExpectCells(lessontest::OpsOf(Visible(Ops()), OpKind::Text), {{"1", 0, 90, 4, 2}, {"2", 32, 90, 4, 2}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 64);
}

}  // namespace
