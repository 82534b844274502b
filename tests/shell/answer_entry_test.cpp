#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "shell/shell.h"
#include "shell_test_util.h"

namespace {

class AnswerEntryTest : public StartedUpTest {
 protected:
  // Types `keys` into one entry and returns what it confirmed.
  std::string Enter(const std::string& keys) {
    rt.TypeKeys(keys);
    AnswerInput();
    return AnswerField.AnswerText;
  }
  // The echoed characters: text operations at the entry's y right of the label.
  std::vector<const DrawOp*> Echoes() const {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : TextsAtY(Ops(), 648))
      if (op->x1 >= 1040) out.push_back(op);
    return out;
  }
};

TEST_F(AnswerEntryTest, ParseAnswer) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {
      {"", 0},       {"12", 12},     {"-3", -3},   {"3/4", 0.75f}, {"6/-2", -3}, {"/4", 0},
      {"3/4/5", 0.75f}, {"16/2", 8}, {".5", 0.5f}, {"-", 0},       {".", 0},     {"1-2", 1},
      // A zero divisor gives 0, as an empty entry does.
      {"5/0", 0},    {"5/", 0},      {"/", 0},     {"0/0", 0},     {"5/-0", 0},  {"5/.", 0},
      {"-/-", 0},    {"999999/.1", 9999990},
  };
  for (const Case& c : cases) {
    AnswerField.AnswerText = c.text;
    AnswerField.AnswerValue = 123;
    ParseAnswer();
    EXPECT_TRUE(std::isfinite(AnswerField.AnswerValue)) << c.text;
    EXPECT_FLOAT_EQ(AnswerField.AnswerValue, c.value) << c.text;
  }
  EXPECT_FALSE(ShowsErrorScreen());
}

TEST_F(AnswerEntryTest, ParseAnswerLeavesTheTextsAroundTheFirstSlash) {
  AnswerField.AnswerText = "3/4/5";
  ParseAnswer();
  EXPECT_EQ(TextPen.WorkText, "3");
  EXPECT_EQ(TextPen.CurrentGlyph, "4/5");
  EXPECT_EQ(AnswerField.AnswerText, "3/4/5");
}

TEST_F(AnswerEntryTest, WhatIsConfirmed) {
  struct Case {
    const char* keys;
    const char* confirmed;
  };
  const Case cases[] = {
      {"\r", ""},
      {"12\r", "12"},
      {"12\b7\r", "7"},                  // Backspace clears the whole entry
      {"45\x0c" "6\r", "6"},             // so does character 12
      {"123456789\r", "123456789"},      // nine characters can be confirmed
      {"1234567890\r5\r", "5"},          // the tenth blocks Enter: it clears instead
      {"1234567890x3\r", "3"},           // any key clears a full entry, an ignored one too
      {"1a 2+*=\x1b\t3\r", "123"},       // keys outside "-" to "9" are ignored
      {"-./0189\r", "-./0189"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Enter(c.keys), c.confirmed) << c.keys;
    EXPECT_EQ(rt.KeysLeft(), 0u) << c.keys;
  }
}

TEST_F(AnswerEntryTest, EchoGlyphsAndCursorPositions) {
  rt.TypeKeys("3.14/-");
  rt.PushPoll("");
  rt.TypeKeys("\r");
  AnswerInput();

  struct Echo {
    float x;
    const char* glyph;
  };
  const Echo expected[] = {{1056, "３"}, {1068, "．"}, {1072, "１"}, {1088, "４"}, {1104, "÷"}, {1120, "－"}};
  const std::vector<const DrawOp*> echoes = Echoes();
  ASSERT_EQ(echoes.size(), std::size(expected));
  for (size_t i = 0; i < echoes.size(); ++i) {
    EXPECT_EQ(echoes[i]->x1, expected[i].x) << i;
    EXPECT_EQ(echoes[i]->text, expected[i].glyph) << i;
    EXPECT_EQ(echoes[i]->colour, 5) << i;
  }
  EXPECT_EQ(AnswerField.EntryCursorX, 1136);
  EXPECT_EQ(AnswerField.AnswerText, "3.14/-");

  // The dot: drawn in 5 before each poll, at the next character's cell; the
  // empty poll erases it in place; the point takes no room.
  std::vector<std::pair<float, int>> dots;
  for (const DrawOp& op : OpsOf(OpKind::Disc)) {
    EXPECT_EQ(op.y1, 656);
    EXPECT_EQ(op.r, 4);
    EXPECT_EQ(op.fill, op.colour);
    dots.emplace_back(op.x1, op.colour);
  }
  const std::vector<std::pair<float, int>> expectedDots = {
      {1064, 5}, {1064, 15}, {1080, 5}, {1080, 15}, {1080, 5}, {1080, 15}, {1096, 5}, {1096, 15},
      {1112, 5}, {1112, 15}, {1128, 5}, {1128, 15}, {1144, 5}, {1144, 15}, {1144, 5}, {1144, 15}};
  EXPECT_EQ(dots, expectedDots);
}

TEST_F(AnswerEntryTest, LabelClearAndFinalErase) {
  rt.TypeKeys("12\b\r");
  AnswerInput();
  EXPECT_EQ(PlainRunAt(Ops(), 1008, 648, 0), "入力");
  const int clear = FindFilledBox(Ops(), 1056, 640, 1248, 670, 15, 15);
  ASSERT_GE(clear, 0) << "Backspace erases the characters' area";
  EXPECT_EQ(FindFilledBox(Ops(), 1008, 640, 1248, 670, 15, 15), static_cast<int>(Ops().size()) - 1)
      << "the whole entry is erased last";
  // Nothing echoed after the clear.
  for (size_t i = clear; i < Ops().size(); ++i) EXPECT_NE(Ops()[i].kind, OpKind::Text);
}

TEST_F(AnswerEntryTest, WhatTheEntryLeavesInThePen) {
  // Nothing typed (ignored keys only): nothing echoed, the pen ends after the label, ink 0.
  Enter("x+= \r");
  EXPECT_TRUE(Echoes().empty());
  EXPECT_EQ(TextPen.InkColour, 0);
  EXPECT_EQ(TextPen.PenX, 1040);
  EXPECT_EQ(TextPen.PenY, 648);
  EXPECT_EQ(TextPen.MarkupText, "");
  // A character drawn and cleared again still leaves ink 5 and the pen where it was drawn.
  Enter("12\b\r");
  EXPECT_EQ(TextPen.InkColour, 5);
  EXPECT_EQ(TextPen.PenX, 1072);
  EXPECT_EQ(TextPen.PenY, 648);
}

TEST_F(AnswerEntryTest, EntryDoesNotSetTheValueOrTheChoice) {
  AnswerField.AnswerValue = 4;
  AnswerField.MenuChoice = 6;
  Enter("7\r");
  EXPECT_EQ(AnswerField.AnswerValue, 4);
  EXPECT_EQ(AnswerField.MenuChoice, 6);
}

}  // namespace
