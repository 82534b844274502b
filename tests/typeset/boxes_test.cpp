// Framed formula boxes.
#include <string>
#include <vector>

#include "trace.h"

namespace {

class BoxesTest : public ScriptedTest {
 protected:
  void SetBox(float width, float height, float line = 3, float fill = 13, float ink = 0) {
    FramedBox.BoxWidth = width;
    FramedBox.BoxHeight = height;
    FramedBox.LineColour = line;
    FramedBox.FillColour = fill;
    TextPen.InkColour = ink;
  }
  void At(float x, float y, const std::string& formula) {
    TextPen.PenX = x;
    TextPen.PenY = y;
    TextPen.WorkText = formula;
  }
  // The first glyph drawn in sight.
  DrawOp FirstVisibleText() const {
    auto texts = lessontest::OpsOf(Visible(Ops()), OpKind::Text);
    EXPECT_FALSE(texts.empty());
    return texts.empty() ? DrawOp{} : texts.front();
  }
};

// 200 units wide without a fraction: four double-byte glyphs and two "=".
const std::string k200 = "あああ=あ=";
// 20 units wide: "." and "'".
const std::string k20 = ".'";

TEST_F(BoxesTest, FramedFormulaCentresTheFormulaInTheBox) {
  FE_SETDRAWWIDTH(4);
  SetBox(360, 48, 3, 13, 0);
  At(44, 30, k200);
  FramedFormula();
  const auto boxes = OpsOf(OpKind::FilledBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_FLOAT_EQ(boxes[0].x1, 44);
  EXPECT_FLOAT_EQ(boxes[0].y1, 30);
  EXPECT_FLOAT_EQ(boxes[0].x2, 404);
  EXPECT_FLOAT_EQ(boxes[0].y2, 78);
  EXPECT_EQ(boxes[0].colour, 3);
  EXPECT_EQ(boxes[0].fill, 13);
  EXPECT_EQ(boxes[0].penWidth, 4);  // the border takes the width in force
  const DrawOp first = FirstVisibleText();
  EXPECT_FLOAT_EQ(first.x1, 124);
  EXPECT_FLOAT_EQ(first.y1, 32);
  EXPECT_FLOAT_EQ(TextPen.PenX, 404);
  EXPECT_FLOAT_EQ(TextPen.PenY, 30);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextDX, 80);
  EXPECT_FLOAT_EQ(FramedBox.BoxBottom, 78);
  EXPECT_EQ(TextPen.MarkupText, "");
  EXPECT_EQ(FE_GETDRAWWIDTH(), 4);
  // The box goes under the formula.
  EXPECT_EQ(Visible(Ops()).front().kind, OpKind::FilledBox);
}

struct HeightCase {
  float height;
  const char* formula;
  float textDY;  // formula y below the box's top
};

TEST_F(BoxesTest, FramedFormulaVerticalPlace) {
  const HeightCase cases[] = {
      {45, "12", 0},        {43, "12", -1},  // INT rounds down
      {90, "12", 23},       {90, "1ﾀ1/2ﾀ", 20},  // a fraction anywhere takes 50
      {48, "12", 2},        {48, "ﾀ1/2ﾀ", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " in " + std::to_string(c.height));
    rt.ClearOps();
    SetBox(200, c.height);
    At(10, 100, c.formula);
    FramedFormula();
    EXPECT_FLOAT_EQ(FramedBox.BoxTextY, 100 + c.textDY);
    // The formula's line: a fraction's numerator stands 10 above it.
    const DrawOp first = FirstVisibleText();
    const bool fraction = std::string(c.formula).starts_with("ﾀ");
    EXPECT_FLOAT_EQ(first.y1, 100 + c.textDY + (fraction ? 28 : 0));  // a denominator comes first
    EXPECT_FLOAT_EQ(TextPen.PenX, 210);
    EXPECT_FLOAT_EQ(TextPen.PenY, 100);
  }
}

TEST_F(BoxesTest, EmptyFormulaDrawsTheBoxAlone) {
  SetBox(60, 60);
  At(100, 100, "");
  FramedFormula();
  EXPECT_EQ(Visible(Ops()).size(), 1u);
  EXPECT_FLOAT_EQ(TextPen.MeasuredWidth, 0);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextDX, 30);
  EXPECT_FLOAT_EQ(TextPen.PenX, 160);
  EXPECT_FLOAT_EQ(TextPen.PenY, 100);
  EXPECT_EQ(TextPen.WorkText, "");
}

TEST_F(BoxesTest, InsetIsNotRoundedAndNeverNegative) {
  SetBox(41, 44);
  At(0, 0, k20);
  FramedFormula();
  EXPECT_FLOAT_EQ(FramedBox.BoxTextDX, 10.5f);
  EXPECT_FLOAT_EQ(FirstVisibleText().x1, 10.5f - 3);  // "." sits 3 left of its cell

  rt.ClearOps();
  SetBox(100, 44);
  At(0, 0, k200);
  FramedFormula();
  EXPECT_FLOAT_EQ(FramedBox.BoxTextDX, 0);
  EXPECT_FLOAT_EQ(FirstVisibleText().x1, 0);
  EXPECT_FLOAT_EQ(TextPen.PenX, 100);
}

TEST_F(BoxesTest, OffsetsAreOneShotForFramedFormulaOnly) {
  SetBox(200, 200);
  FramedBox.BoxTextOffsetX = 5;
  FramedBox.BoxTextOffsetY = -120;
  At(0, 300, k20);
  FramedFormula();
  EXPECT_FLOAT_EQ(FirstVisibleText().x1, 90 + 5 - 3);
  EXPECT_FLOAT_EQ(FirstVisibleText().y1, 300 + 78 - 120 + 14);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextOffsetX, 0);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextOffsetY, 0);
  rt.ClearOps();
  At(0, 300, k20);
  FramedFormula();
  EXPECT_FLOAT_EQ(FirstVisibleText().y1, 300 + 78 + 14);

  // The centred box neither applies nor clears them.
  rt.ClearOps();
  SetBox(60, 60);
  FramedBox.BoxTextOffsetX = 7;
  FramedBox.BoxTextOffsetY = -150;
  At(500, 300, k20);
  FramedFormulaCentred();
  EXPECT_FLOAT_EQ(FirstVisibleText().x1, 520 - 3);
  EXPECT_FLOAT_EQ(FirstVisibleText().y1, 300 + 14);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextOffsetX, 7);
  EXPECT_FLOAT_EQ(FramedBox.BoxTextOffsetY, -150);
}

TEST_F(BoxesTest, CentredBoxStandsOnTheTextLine) {
  struct Case {
    float height;
    const char* formula;
    float top, bottom;
  } cases[] = {{60, ".'", 292, 352}, {60, "ﾀ1/2ﾀ", 292, 352}, {90, ".'", 277, 367}, {44, "", 300, 344}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " " + c.formula);
    rt.ClearOps();
    SetBox(60, c.height);
    At(500, 300, c.formula);
    FramedFormulaCentred();
    const auto box = OpsOf(OpKind::FilledBox).at(0);
    EXPECT_FLOAT_EQ(box.x1, 500);
    EXPECT_FLOAT_EQ(box.y1, c.top);
    EXPECT_FLOAT_EQ(box.x2, 560);
    EXPECT_FLOAT_EQ(box.y2, c.bottom);
    EXPECT_FLOAT_EQ(FramedBox.BoxTextY, c.top);
    EXPECT_FLOAT_EQ(TextPen.PenX, 560);
    EXPECT_FLOAT_EQ(TextPen.PenY, 300);
    EXPECT_EQ(TextPen.WorkText, c.formula);  // kept for the lessons' redraw
  }
}

// The front fills every field the centred box reads, whatever they held.
TEST_F(BoxesTest, CentredFrontFillsTheBoxFromItsArguments) {
  SetBox(999, 999, 7, 7, 7);
  At(0, 0, "stale");
  FramedFormulaCentredAt(500, 300, 60, 90, 5, 3, 11, k20);
  const auto boxes = OpsOf(OpKind::FilledBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ((std::vector<float>{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
            (std::vector<float>{500, 277, 560, 367}));
  EXPECT_EQ(boxes[0].colour, 3);
  EXPECT_EQ(boxes[0].fill, 11);
  const DrawOp first = FirstVisibleText();
  EXPECT_FLOAT_EQ(first.x1, 520 - 3);
  EXPECT_FLOAT_EQ(first.y1, 300 + 14);
  EXPECT_EQ(first.colour, 5);
  EXPECT_FLOAT_EQ(TextPen.PenX, 560);
  EXPECT_FLOAT_EQ(TextPen.PenY, 300);
  EXPECT_EQ(TextPen.WorkText, k20);
}

// The formula is not moved for a fraction: its bar lies 25 below the line's top.
TEST_F(BoxesTest, CentredFractionKeepsItsLine) {
  SetBox(60, 60);
  At(500, 300, "ﾀ1/2ﾀ");
  FramedFormulaCentred();
  const auto lines = lessontest::OpsOf(Visible(Ops()), OpKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  ExpectLine(lines[0], 514, 325, 546, 325, 4);
}

TEST_F(BoxesTest, TallParenthesesInMeasurementAndDrawing) {
  SetBox(200, 60);
  TextPen.BigParenFlag = 1;
  At(0, 0, "(a)");
  FramedFormula();
  const auto texts = lessontest::OpsOf(Visible(Ops()), OpKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].vs, 4);
  EXPECT_EQ(texts[2].vs, 4);
  // Measured with tall parentheses too: 27 + 27 + 27 centred in 200.
  EXPECT_FLOAT_EQ(FramedBox.BoxTextDX, (200 - 81) / 2.0f);
  EXPECT_EQ(TextPen.BigParenFlag, 0);
  EXPECT_EQ(FramedBox.SavedParenFlag, 1);
}

TEST_F(BoxesTest, TwoLineFormula) {
  SetBox(200, 120);
  FractionWork.FracInputText = "12";
  FractionWork.FracText = "3";
  At(40, 100, "");
  FramedTwoLineFormula();
  auto texts = lessontest::OpsOf(Visible(Ops()), OpKind::Text);
  ExpectCells(texts, {{"1", 113, 108, 3, 3}, {"2", 140, 108, 3, 3}, {"3", 126.5f, 152, 3, 3}});
  EXPECT_FLOAT_EQ(FramedBox.BoxTextDX, 86.5f);  // the lower line's
  EXPECT_FLOAT_EQ(FramedBox.BoxMiddleY, 152);
  EXPECT_FLOAT_EQ(TextPen.PenX, 240);
  EXPECT_FLOAT_EQ(TextPen.PenY, 100);

  // A lone upper line moves to the middle; a fraction takes 50 in each half.
  rt.ClearOps();
  FractionWork.FracText = "";
  At(40, 100, "");
  FramedTwoLineFormula();
  texts = lessontest::OpsOf(Visible(Ops()), OpKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_FLOAT_EQ(texts[0].y1, 133);
  EXPECT_EQ(TextPen.WorkText, "");

  rt.ClearOps();
  FractionWork.FracInputText = "ﾀ1/2ﾀ";
  FractionWork.FracText = "ﾀ3/4ﾀ";
  At(40, 100, "");
  FramedTwoLineFormula();
  EXPECT_FLOAT_EQ(FramedBox.BoxTextY, 105);
  EXPECT_FLOAT_EQ(FramedBox.BoxMiddleY, 155);
}

}  // namespace
