// DrawGlyphs: placements, advances, signs, strokes, flags and overlines.
#include <string>
#include <vector>

#include "trace.h"

namespace {

class GlyphsTest : public ScriptedTest {
 protected:
  // One run through DrawGlyphs, as DrawFraction hands it a part.
  void Run(const std::string& text, float fractionMode, float x = 100, float y = 200) {
    TextPen.PenX = x;
    TextPen.PenY = y;
    TextPen.WorkText = text;
    TextPen.FractionMode = fractionMode;
    DrawGlyphs();
    TextPen.FractionMode = 0;  // as DrawFraction leaves it
  }
};

struct AdvanceCase {
  const char* text;
  float line;      // advance on an ordinary line (through DrawMarkup)
  float fraction;  // advance in a fraction part
};

TEST_F(GlyphsTest, AdvancesByKindOnTheLineAndInFractions) {
  const AdvanceCase cases[] = {
      {"5", 27, 32},  {"b", 27, 32},   {"a", 27, 32},  {"x", 27, 32},  {"c", 27, 32},  {"-", 27, 32},
      {"+", 27, 32},  {"*", 27, 38},   {"×", 27, 38},  {"/", 27, 38},  {"@", 27, 38},  {"あ", 34, 38},
      {"　", 34, 38}, {" ", 27, 27},   {".", 8, 8},    {"'", 12, 12},  {"%", 12, 12},  {"°", 12, 12},
      {"=", 32, 32},  {"&", 36, 36},   {"!", 28, 26},  {"√", 28, 26},  {"ﾝ", 0, 0},    {"^2", 24, 24},
      {"\\2", 24, 24}, {"l", 32, 32},  {"①", 34, 38},  {"ｱ", 27, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Run(c.text, 0);
    EXPECT_FLOAT_EQ(TextPen.PenX - 100, c.line);
    Run(c.text, 1);
    EXPECT_FLOAT_EQ(TextPen.PenX - 100, c.fraction);
    TextPen.RadicalState = 0;
    Typeset(c.text, 100, 200);
    EXPECT_FLOAT_EQ(TextPen.PenX - 100, c.line) << "through DrawMarkup";
    TextPen.RadicalState = 0;
  }
}

TEST_F(GlyphsTest, RootOfTwoOnTheLineAndAsNumerator) {
  Typeset("!2ﾝ", 100, 200);
  ExpectPoints(OpsOf(OpKind::Polyline).at(0), {{132, 196}, {124, 196}, {116, 240}, {108, 224}, {104, 236}});
  ExpectCells(OpsOf(OpKind::Text), {{"2", 128, 200, 3, 3}});
  ExpectLine(OpsOf(OpKind::Line).at(0), 128, 196, 155, 196, 3);
  EXPECT_FLOAT_EQ(TextPen.PenX, 155);
  EXPECT_EQ(TextPen.RadicalState, 0);

  rt.ClearOps();
  Run("!2ﾝ", 1);
  ExpectPoints(OpsOf(OpKind::Polyline).at(0), {{126, 194}, {124, 194}, {116, 229}, {108, 213}, {104, 224}});
  ExpectCells(OpsOf(OpKind::Text), {{"2", 126, 200, 4, 2}});
  ExpectLine(OpsOf(OpKind::Line).at(0), 126, 194, 158, 194, 3);
  EXPECT_FLOAT_EQ(TextPen.PenX, 158);
}

TEST_F(GlyphsTest, ItalicLetterWithExponent) {
  Typeset("x^2", 100, 200);
  auto texts = OpsOf(OpKind::Text);
  ExpectCells(texts, {{"x", 104, 178, 10, 7}, {"2", 127, 200, 3, 2}});
  EXPECT_EQ(texts[0].font, (FontState{"Times New Roman", 8, true, true}));
  EXPECT_EQ(texts[1].font, (FontState{"ゴシック", 16, true, false}));
  EXPECT_FLOAT_EQ(TextPen.PenX, 151);

  rt.ClearOps();
  Run("x^2", 1);
  texts = OpsOf(OpKind::Text);
  ExpectCells(texts, {{"x", 104, 184, 12, 5}, {"2", 132, 196, 6, 3}});
  EXPECT_FLOAT_EQ(texts[1].font.size, 8);
  EXPECT_FLOAT_EQ(TextPen.PenX, 156);
  EXPECT_EQ(CurrentFont(), (FontState{"ゴシック", 16, false, false}));
}

TEST_F(GlyphsTest, SquareAfterParenthesis) {
  Typeset("(!5ﾝ)\\2", 100, 200);
  auto texts = OpsOf(OpKind::Text);
  ExpectCells(texts, {{"(", 100, 200, 3, 3}, {"5", 155, 200, 3, 3}, {")", 182, 200, 3, 3}, {"2", 209, 190, 6, 3}});
  EXPECT_FLOAT_EQ(texts[3].font.size, 8);
  ExpectPoints(OpsOf(OpKind::Polyline).at(0), {{159, 196}, {151, 196}, {143, 240}, {135, 224}, {131, 236}});
  ExpectLine(OpsOf(OpKind::Line).at(0), 155, 196, 182, 196, 3);
  EXPECT_FLOAT_EQ(TextPen.PenX, 233);
}

TEST_F(GlyphsTest, SubstitutedSigns) {
  Typeset("3*4", 100, 200);
  ExpectCells(OpsOf(OpKind::Text), {{"3", 100, 200, 3, 3}, {"×", 123, 200, 2, 3}, {"4", 154, 200, 3, 3}});
  rt.ClearOps();
  Run("3*4", 1);
  auto texts = OpsOf(OpKind::Text);
  ExpectCells(texts, {{"3", 100, 200, 4, 2}, {"×", 132, 200, 3, 3}, {"4", 170, 200, 4, 2}});
  EXPECT_FLOAT_EQ(texts[1].font.size, 11);
  EXPECT_FLOAT_EQ(texts[2].font.size, 16);
  rt.ClearOps();
  Typeset("%@", 100, 200);
  ExpectCells(OpsOf(OpKind::Text), {{"°", 100, 200, 3, 3}, {"±", 108, 200, 2, 3}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 139);
}

TEST_F(GlyphsTest, PlusAndMinusAreStrokes) {
  FE_SETDRAWWIDTH(2);
  Typeset("-+", 100, 200);
  auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  ExpectLine(lines[0], 104, 220, 123, 220, 5);
  ExpectLine(lines[1], 131, 222, 150, 222, 5);
  ExpectLine(lines[2], 140, 210, 140, 234, 5);
  EXPECT_TRUE(OpsOf(OpKind::Text).empty());
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);

  rt.ClearOps();
  Run("-+", 1);
  lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  ExpectLine(lines[0], 106, 214, 126, 214, 5);
  ExpectLine(lines[1], 138, 214, 158, 214, 5);
  ExpectLine(lines[2], 148, 204, 148, 224, 5);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

TEST_F(GlyphsTest, PenWidthIsThreeAfterSignsInsideTheCallAndRestoredAfter) {
  FE_SETDRAWWIDTH(2);
  Run("!5ﾝ-1", 0);
  const auto texts = OpsOf(OpKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].penWidth, 3);
  EXPECT_EQ(texts[1].penWidth, 3);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  EXPECT_EQ(TextPen.SavedPenWidth, 2);
}

TEST_F(GlyphsTest, ParallelogramSign) {
  Run("&", 0);
  const auto signs = OpsOf(OpKind::Polyline);
  ASSERT_EQ(signs.size(), 1u);
  ExpectPoints(signs[0], {{104, 240}, {111, 208}, {132, 208}, {125, 240}, {104, 240}});
  EXPECT_EQ(signs[0].penWidth, 5);
  EXPECT_FLOAT_EQ(TextPen.VinculumStartX, 136);
}

TEST_F(GlyphsTest, TallParenthesesOnlyForTheFirstPair) {
  TextPen.BigParenFlag = 1;
  Typeset("(1)(2)", 100, 200);
  ExpectCells(OpsOf(OpKind::Text), {{"(", 96, 194, 3, 4},
                                    {"1", 127, 200, 3, 3},
                                    {")", 160, 194, 3, 4},
                                    {"(", 181, 200, 3, 3},
                                    {"2", 208, 200, 3, 3},
                                    {")", 235, 200, 3, 3}});
  EXPECT_EQ(TextPen.BigParenFlag, 0);
}

TEST_F(GlyphsTest, ScriptLTurnsBoldOffForTheRestOfTheRun) {
  Run("l2=3", 1);
  const auto texts = OpsOf(OpKind::Text);
  ExpectCells(texts, {{"l", 100, 200, 6, 3}, {"2", 132, 200, 4, 2}, {"=", 168, 200, 3, 3}, {"3", 196, 200, 4, 2}});
  EXPECT_EQ(texts[0].font, (FontState{"MT Extra", 16, true, false}));
  EXPECT_EQ(texts[1].font, (FontState{"ゴシック", 16, false, false}));
  EXPECT_EQ(texts[2].font, (FontState{"ゴシック", 14, true, false}));
  EXPECT_EQ(texts[3].font, (FontState{"ゴシック", 16, true, false}));  // "=" turned it on again
}

TEST_F(GlyphsTest, FlagsSurviveTheEarlyRowsAndBothFlagsTakeTurns) {
  Typeset("^.=2", 100, 200);
  ExpectCells(OpsOf(OpKind::Text), {{".", 97, 214, 3, 2}, {"=", 112, 200, 3, 3}, {"2", 140, 200, 3, 2}});
  EXPECT_EQ(TextPen.SuperscriptFlag, 0);

  rt.ClearOps();
  Typeset("\\^23", 100, 200);  // the small raised glyph first, then the exponent
  ExpectCells(OpsOf(OpKind::Text), {{"2", 100, 190, 6, 3}, {"3", 124, 200, 3, 2}});

  rt.ClearOps();
  Typeset("^a^-", 100, 200);  // an exponent letter is upright, an exponent sign a glyph
  auto texts = OpsOf(OpKind::Text);
  ExpectCells(texts, {{"a", 100, 200, 3, 2}, {"-", 124, 200, 3, 2}});
  EXPECT_EQ(texts[0].font.face, "ゴシック");
  EXPECT_TRUE(OpsOf(OpKind::Line).empty());
}

TEST_F(GlyphsTest, BlanksUnderTallRadicalExtendItsOverline) {
  Typeset("# 　ﾝ", 100, 200);
  const auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 132, 186, 159, 186, 3);
  ExpectLine(lines[1], 132, 186, 193, 186, 3);
}

TEST_F(GlyphsTest, NoOverlineInsideFractionPartsUnderTallRadical) {
  TextPen.RadicalState = 22;
  Run("12", 1);
  EXPECT_TRUE(OpsOf(OpKind::Line).empty());
  EXPECT_FLOAT_EQ(TextPen.VinculumStartX, 164);
}

TEST_F(GlyphsTest, NewRadicalReplacesTheOpenOne) {
  Typeset("!2!3ﾝ", 100, 200);
  const auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 128, 196, 155, 196, 3);
  ExpectLine(lines[1], 183, 196, 210, 196, 3);
}

TEST_F(GlyphsTest, ClosingMarkWithNothingOpen) {
  TextPen.VinculumStartX = 7;
  Typeset("ﾝ", 100, 200);
  EXPECT_TRUE(Ops().empty());
  EXPECT_EQ(TextPen.RadicalState, 0);
  EXPECT_FLOAT_EQ(TextPen.PenX, 100);
}

}  // namespace
