// Plain text drawing, the glyph tables and the string utilities.
#include <string>

#include "trace.h"

namespace {

class PlainTextTest : public ScriptedTest {};

TEST_F(PlainTextTest, FullWidthGlyphTables) {
  const std::pair<const char*, const char*> cases[] = {
      {"A", "Α"}, {"X", "Ｘ"}, {"Z", "Ｚ"}, {"a", "ａ"}, {"x", "χ"}, {"y", "ｙ"}, {"w", "ｗ"}, {"z", "z"},
      {".", "．"}, {"ﾀ", "―"}, {"!", "√"}, {"~", "△"}, {"?", "∽"}, {"-", "－"}, {" ", "　"}, {"0", "０"},
      {"9", "９"}, {"*", "×"}, {"/", "÷"}, {"&", "π"}, {"'", "∠"}, {"[", "≦"}, {"%", "°"}, {":", "："},
      {"あ", "あ"}, {"Ｘ", "Ｘ"}, {"#", "#"}, {"^", "^"}, {"ﾝ", "ﾝ"}, {"", ""},
  };
  for (const auto& [key, glyph] : cases) {
    TextPen.CurrentGlyph = key;
    ToFullWidthGlyph();
    EXPECT_EQ(TextPen.CurrentGlyph, glyph) << "key \"" << key << "\"";
  }
}

TEST_F(PlainTextTest, StripSpacesAndStripMarkup) {
  const std::pair<const char*, const char*> spaces[] = {
      {" -3", "-3"}, {"1 2 3", "123"}, {"　", "　"}, {"", ""}, {" あ ﾝ", "あﾝ"}};
  for (const auto& [in, out] : spaces) {
    TextPen.WorkText = in;
    StripSpaces();
    EXPECT_EQ(TextPen.WorkText, out) << in;
  }
  const std::pair<const char*, const char*> marks[] = {
      {"-ﾀ3/4ﾀ", "-3/4"}, {"!2ﾝ", "!2"}, {"x^2=4", "x24"}, {"12/7", "12/7"}, {"#ﾀ\\2/3ﾀﾝ", "#\\2/3"}};
  for (const auto& [in, out] : marks) {
    TextPen.WorkText = in;
    StripMarkup();
    EXPECT_EQ(TextPen.WorkText, out) << in;
  }
}

struct PlainCase {
  const char* text;
  std::vector<Cell> cells;  // scales are always 1
  float glyphX;             // GlyphX - PenX afterwards
};

TEST_F(PlainTextTest, DrawPlainGlyphsCells) {
  const PlainCase cases[] = {
      {"12", {{"１", 0, 0, 1, 1}, {"２", 16, 0, 1, 1}}, 32},
      {"3.5", {{"３", 0, 0, 1, 1}, {"．", 12, 0, 1, 1}, {"５", 16, 0, 1, 1}}, 32},
      {"^2", {{"2", 0, -4, 1, 1}}, 16},
      {"z", {{"z", 0, -4, 1, 1}}, 16},
      {"/", {{"÷", 0, 0, 1, 1}}, 16},
      {"a b", {{"ａ", 0, 0, 1, 1}, {"ｂ", 16, 0, 1, 1}}, 32},
      {"", {}, 16},
      {" ", {}, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rt.ClearOps();
    TextPen.PenX = 200;
    TextPen.PenY = 300;
    TextPen.WorkText = c.text;
    DrawPlainGlyphs();
    std::vector<Cell> cells = c.cells;
    for (Cell& cell : cells) cell.x += 200, cell.y += 300;
    ExpectCells(OpsOf(OpKind::Text), cells);
    EXPECT_FLOAT_EQ(TextPen.GlyphX, 200 + c.glyphX);
    EXPECT_FLOAT_EQ(TextPen.PenX, 200);
    EXPECT_FLOAT_EQ(TextPen.PenY, 300);
    EXPECT_EQ(TextPen.SuperscriptFlag, 0);
    EXPECT_TRUE(CurrentFont().bold);
  }
}

TEST_F(PlainTextTest, DrawPlainTextGivesEveryCharacterItsCell) {
  TextPen.InkColour = 9;
  TextPen.PenX = 100;
  TextPen.PenY = 50;
  TextPen.MarkupText = " ①問題　②課題 ③終了";
  DrawPlainText();
  const auto texts = OpsOf(OpKind::Text);
  ASSERT_EQ(texts.size(), 10u);  // the two half-width blanks draw nothing
  EXPECT_EQ(texts[0].text, "①");
  EXPECT_FLOAT_EQ(texts[0].x1, 116);
  EXPECT_EQ(texts[3].text, "　");
  EXPECT_FLOAT_EQ(texts[3].x1, 164);
  EXPECT_EQ(texts[7].text, "③");
  EXPECT_FLOAT_EQ(texts[7].x1, 244);
  EXPECT_EQ(texts[7].colour, 9);
  EXPECT_FLOAT_EQ(TextPen.PenX, 292);
  EXPECT_EQ(TextPen.MarkupText, "");
  EXPECT_TRUE(CurrentFont().bold);
}

TEST_F(PlainTextTest, DrawPlainTextExponentsAndBlanks) {
  TextPen.PenX = 0;
  TextPen.PenY = 100;
  TextPen.MarkupText = "x^2";
  DrawPlainText();
  ExpectCells(OpsOf(OpKind::Text), {{"χ", 0, 100, 1, 1}, {"2", 16, 96, 1, 1}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 32);

  rt.ClearOps();
  TextPen.PenX = 0;
  TextPen.MarkupText = "a b";
  DrawPlainText();
  ExpectCells(OpsOf(OpKind::Text), {{"ａ", 0, 100, 1, 1}, {"ｂ", 32, 100, 1, 1}});
  EXPECT_FLOAT_EQ(TextPen.PenX, 48);
  EXPECT_EQ(TextPen.WorkText, "b");

  TextPen.MarkupText = "1^";
  DrawPlainText();
  EXPECT_EQ(TextPen.SuperscriptFlag, 1);
  EXPECT_EQ(TextPen.WorkText, "^");
}

TEST_F(PlainTextTest, EmptyPlainTextChangesNothing) {
  TextPen.PenX = 5;
  TextPen.WorkText = "keep";
  DrawPlainText();
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(TextPen.PenX, 5);
  EXPECT_EQ(TextPen.WorkText, "keep");
  EXPECT_FALSE(CurrentFont().bold);
}

}  // namespace
