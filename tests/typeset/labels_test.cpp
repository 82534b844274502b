// Label text and label boxes.
#include <string>

#include "trace.h"

namespace {

class LabelsTest : public ScriptedTest {
 protected:
  float MeasureLabel(const std::string& text) {
    TextPen.WorkText = text;
    MeasureLabelText();
    return TextPen.MeasuredWidth;
  }
  void Label(const std::string& text, float x, float y) {
    TextPen.PenX = x;
    TextPen.PenY = y;
    TextPen.MarkupText = text;
    DrawLabelText();
  }
};

TEST_F(LabelsTest, Widths) {
  const std::pair<const char*, float> cases[] = {
      {"-1", 40}, {"1", 20}, {"(x)", 40}, {"", 0}, {"．", 30}, {"１", 30}, {"1.5", 48},
      {"a, c", 20 + 8 + 20 + 20}, {"!ﾝ^", 60}, {"y", 20},
  };
  for (const auto& [text, width] : cases) {
    TextPen.PenX = 3;
    TextPen.PenY = 4;
    EXPECT_FLOAT_EQ(MeasureLabel(text), width) << text;
    EXPECT_FLOAT_EQ(TextPen.PenX, 3);
    EXPECT_FLOAT_EQ(TextPen.PenY, 4);
    EXPECT_EQ(TextPen.MarkupText, text);
  }
  EXPECT_TRUE(Visible(Ops()).empty());
}

TEST_F(LabelsTest, PlacesAndFonts) {
  FE_SETDRAWWIDTH(2);
  TextPen.InkColour = 6;
  Label("(x)y2", 100, 200);
  const auto texts = OpsOf(OpKind::Text);
  ExpectCells(texts, {{"(", 92, 200, 3, 2}, {"x", 116, 188, 7, 4}, {")", 132, 200, 3, 2},
                      {"y", 140, 194, 3, 2}, {"2", 160, 200, 3, 2}});
  EXPECT_EQ(texts[0].font, (FontState{"ｺﾞｼｯｸ", 15, true, false}));  // the face in force
  EXPECT_EQ(texts[1].font, (FontState{"Times New Roman", 8, true, true}));
  EXPECT_EQ(texts[2].font, (FontState{"ゴシック", 15, true, false}));
  EXPECT_EQ(texts[2].colour, 6);
  EXPECT_FLOAT_EQ(TextPen.PenX, 180);
  EXPECT_EQ(TextPen.MarkupText, "");
  EXPECT_EQ(TextPen.WorkText, "2");
  EXPECT_EQ(CurrentFont(), (FontState{"ゴシック", 16, false, false}));
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

TEST_F(LabelsTest, EmptyLabelDrawsNothing) {
  FE_SETFONTBOLD(-1);
  Label("", 10, 10);
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(TextPen.PenX, 10);
  EXPECT_FALSE(CurrentFont().bold);
  EXPECT_FLOAT_EQ(CurrentFont().size, 16);
}

TEST_F(LabelsTest, FramedLabel) {
  FramedBox.BoxWidth = 100;
  FramedBox.BoxHeight = 45;
  FramedBox.LineColour = 0;
  FramedBox.FillColour = 11;
  TextPen.PenX = 10;
  TextPen.PenY = 20;
  TextPen.WorkText = "-1";
  FramedLabel();
  const auto box = OpsOf(OpKind::FilledBox).at(0);
  EXPECT_FLOAT_EQ(box.y2, 65);
  EXPECT_EQ(box.fill, 11);
  ExpectCells(lessontest::OpsOf(Visible(Ops()), OpKind::Text), {{"-", 40, 29, 3, 2}, {"1", 60, 29, 3, 2}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 110);
  EXPECT_FLOAT_EQ(TextPen.PenY, 20);

  // Wider than the box: starts at its left edge.
  rt.ClearOps();
  FramedBox.BoxWidth = 30;
  TextPen.WorkText = "12345";
  FramedLabel();
  EXPECT_FLOAT_EQ(FramedBox.BoxTextDX, 0);
  EXPECT_FLOAT_EQ(lessontest::OpsOf(Visible(Ops()), OpKind::Text).at(0).x1, 110);
}

TEST_F(LabelsTest, FramedTwoLineLabel) {
  FramedBox.BoxWidth = 100;
  FramedBox.BoxHeight = 100;
  FractionWork.FracInputText = "12";
  FractionWork.FracText = "3";
  TextPen.PenX = 0;
  TextPen.PenY = 0;
  FramedTwoLineLabel();
  ExpectCells(lessontest::OpsOf(Visible(Ops()), OpKind::Text),
              {{"1", 30, 12, 3, 2}, {"2", 50, 12, 3, 2}, {"3", 40, 42, 3, 2}});
  EXPECT_FLOAT_EQ(FramedBox.BoxMiddleY, 42);

  rt.ClearOps();
  FractionWork.FracText = "";
  FramedTwoLineLabel();
  ExpectCells(lessontest::OpsOf(Visible(Ops()), OpKind::Text), {{"1", 130, 27, 3, 2}, {"2", 150, 27, 3, 2}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 200);
}

TEST_F(LabelsTest, ParenthesiseIfMinus) {
  const std::pair<const char*, const char*> cases[] = {
      {"-3", "(-3)"}, {"2-x", "(2-x)"}, {"5", "5"}, {"", ""}, {"!3ﾝ", "!3ﾝ"}};
  for (const auto& [in, out] : cases) {
    TextPen.WorkText = in;
    ParenthesiseIfMinus();
    EXPECT_EQ(TextPen.WorkText, out) << in;
  }
}

}  // namespace
