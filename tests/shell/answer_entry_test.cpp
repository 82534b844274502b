#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/display_list.h"
#include "runtime/font_metrics.h"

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
  // From 4 before the first cell, where a leading point stands.
  const int clear = FindFilledBox(Ops(), 1052, 640, 1248, 670, 15, 15);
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

// What the screen shows of the entry's characters' line, in the order of
// the cells: the texts in 5 not erased since (a filled box in 15 erases the
// cells it holds), with "^" before one that stands off the line, "_" after
// those under an underline in 5, and "*" for the dot.
std::string VisibleEntry(const std::vector<DrawOp>& ops) {
  struct Item {
    float x;
    std::string text;
    DrawOp op;
  };
  std::vector<Item> items;
  for (const DrawOp& op : ops) {
    if (op.kind == OpKind::FilledBox && op.fill == 15) {
      const Rect box = FilledArea(op);
      std::erase_if(items, [&](const Item& i) {
        const Rect r = i.op.kind == OpKind::Line ? Rect{i.op.x1, i.op.y1, i.op.x2, i.op.y2}
                                                 : Rect{i.op.x1 - 4, i.op.y1 - 4, i.op.x1 + 4, i.op.y1 + 4};
        return box.Contains(i.op.kind == OpKind::Text ? Rect{i.op.x1, i.op.y1, i.op.x1 + 16, i.op.y1 + 16} : r);
      });
      continue;
    }
    std::erase_if(items, [&](const Item& i) { return SameGeometry(i.op, op); });
    if (op.kind == OpKind::Text && op.x1 >= 1040 && op.y1 >= 640 && op.y1 <= 660 && op.colour == 5)
      items.push_back({op.x1, (op.y1 == 648 ? "" : "^") + op.text, op});
    if (op.kind == OpKind::Disc && op.colour == 5 && op.y1 == 656) items.push_back({op.x1 - 8, "*", op});
    if (op.kind == OpKind::Line && op.colour == 5 && op.y1 == 667) items.push_back({-1, "", op});
  }
  std::vector<std::pair<float, std::string>> cells;
  for (const Item& i : items)
    if (i.x >= 0) cells.emplace_back(i.x, i.text);
  std::sort(cells.begin(), cells.end());
  std::string out;
  for (const auto& [x, text] : cells) {
    out += text;
    for (const Item& i : items)
      if (i.op.kind == OpKind::Line && i.op.x1 < x + 8 && i.op.x2 > x + 8 && x >= i.op.x1 - 4) out += "_";
  }
  return out;
}

// What the entry shows at each step, and what it confirms: typed keys, and
// what the learner's input method composes and commits. A composition
// shows from the cursor on, underlined, on the line of the typed
// characters, and gives way to the typed keys as they are drawn, exactly as
// typed directly; Escape takes it away. A commit is taken whole or refused
// whole.
TEST_F(AnswerEntryTest, WhatTheEntryShowsAtEachStep) {
  enum Kind { kType, kCompose, kCommit };
  struct Step {
    Kind kind;
    const char* text;
    const char* shown;  // what the entry shows then: "_" underlines, "*" the dot, "^" off the line
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* confirmed;
  };
  const Case cases[] = {
      {"3/4 as Mozc composes it",
       {{kCompose, "３", "３_"}, {kCompose, "３・", "３_・_"}, {kCompose, "３・４", "３_・_４_"}, {kCommit, "3/4", "３÷４*"}},
       "3/4"},
      {"a leading point", {{kCompose, "。", "。_"}, {kCompose, "。５", "。_５_"}, {kCommit, ".5", "．５*"}}, ".5"},
      {"after a point", {{kType, "3.", "３．*"}, {kCompose, "１", "３．１_"}, {kCompose, "", "３．*"}}, "3."},
      {"after typed keys", {{kType, "12", "１２*"}, {kCompose, "３", "１２３_"}, {kCommit, "3", "１２３*"}}, "123"},
      {"Escape", {{kType, "7", "７*"}, {kCompose, "５", "７５_"}, {kCompose, "", "７*"}}, "7"},
      {"a clear after a commit", {{kCompose, "３", "３_"}, {kCommit, "3", "３*"}, {kType, "\b", "*"}}, ""},
      // The clear takes a point that stands before the first cell.
      {"a clear after a leading point", {{kType, ".5", "．５*"}, {kType, "\b", "*"}, {kType, "12", "１２*"}}, "12"},
      // Hiragana 1 Enter 2, then the alphanumeric mode and 3: the half-width
      // 3 stands on the line beside ２.
      {"full and half width in one composition",
       {{kCompose, "１", "１_"}, {kCommit, "1", "１*"}, {kCompose, "２", "１２_"}, {kCompose, "２3", "１２_3_"},
        {kCommit, "23", "１２３*"}},
       "123"},
      // A candidate with a character the entry refuses enters nothing of it.
      {"a date refused whole", {{kType, "5", "５*"}, {kCompose, "1月2日", "５1_月_2_日_"}, {kCommit, "1月2日", "５*"}}, "5"},
      {"a binary number refused whole", {{kCompose, "0b1100", "0_b_1_1_0_0_"}, {kCommit, "0b1100", "*"}}, ""},
      // As a refused key does, a refused commit clears a full entry.
      {"a refused commit at a full entry", {{kType, "1234567890", "１２３４５６７８９０*"}, {kCommit, "月5", "*"}}, ""},
      // The characters' area holds the composition's end: three cells after nine characters.
      {"no room for all of it",
       {{kType, "123456789", "１２３４５６７８９*"}, {kCompose, "１２３４５", "１２３４５６７８９３_４_５_"},
        {kCommit, "", "１２３４５６７８９*"}},
       "123456789"},
  };
  for (const Case& c : cases) {
    for (size_t upTo = 1; upTo <= c.steps.size() + 1; ++upTo) {
      SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(upTo));
      lessontest::ResetAsStarted();
      rt.ClearOps();
      for (size_t i = 0; i < upTo && i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        if (step.kind == kType) rt.TypeKeys(step.text);
        else if (step.kind == kCompose) rt.Compose(step.text);
        else rt.Commit(step.text);
      }
      if (upTo <= c.steps.size()) {
        // The script ends at the next poll: the screen as the learner sees it then.
        EXPECT_THROW(AnswerInput(), ScriptExhausted);
        EXPECT_EQ(VisibleEntry(Ops()), c.steps[upTo - 1].shown);
        continue;
      }
      EXPECT_EQ(Enter("\r"), c.confirmed);
      EXPECT_EQ(AnswerField.ComposedText, "");
      // A typed point reaches into the next cell: it is whole again after
      // every erase of the composition (the last operation erases the entry).
      if (std::string(c.confirmed).find('.') == std::string::npos) continue;
      const std::vector<DrawOp>& ops = Ops();
      const auto point = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "．"; });
      ASSERT_NE(point, ops.end());
      bool whole = true;
      for (auto op = point + 1; op + 1 < ops.end(); ++op) {
        if (op->kind == OpKind::FilledBox && op->fill == 15 && FilledArea(*op).Intersects(InkBounds(*point))) whole = false;
        if (SameGeometry(*op, *point) && op->colour == 5) whole = true;
      }
      EXPECT_TRUE(whole) << "an erase cut the point";
    }
  }
}

// The same keys typed directly and through the input method draw the same
// picture once committed.
TEST_F(AnswerEntryTest, CommittedKeysDrawAsTypedKeys) {
  rt.TypeKeys("3/4");
  EXPECT_THROW(AnswerInput(), ScriptExhausted);
  const std::string direct = VisibleEntry(Ops());
  lessontest::ResetAsStarted();
  rt.ClearOps();
  rt.Compose("３");
  rt.Compose("３・４");
  rt.Commit("3/4");
  EXPECT_THROW(AnswerInput(), ScriptExhausted);
  EXPECT_EQ(VisibleEntry(Ops()), direct);
  EXPECT_EQ(direct, "３÷４*");
}

// Text input is on only while the entry takes keys, at the entry's cursor
// (the cell of the next character, the characters' area's height); the key
// waits take keys without it.
TEST_F(AnswerEntryTest, TextInputFollowsTheCursorWhileTheEntryTakesKeys) {
  std::vector<std::string> seen;
  rt.onPoll = [&](const std::string&) {
    const Rect& r = rt.TextInputCursor();
    seen.push_back(rt.TextInputOn() ? std::to_string(static_cast<int>(r.x0)) + "," + std::to_string(static_cast<int>(r.y0)) +
                                          " " + std::to_string(static_cast<int>(r.x1 - r.x0)) + "x" +
                                          std::to_string(static_cast<int>(r.y1 - r.y0))
                                    : "off");
  };
  rt.TypeKeys("1.2\b3\r");
  AnswerInput();
  EXPECT_FALSE(rt.TextInputOn());
  const std::vector<std::string> expected = {"1056,640 16x30", "1072,640 16x30", "1072,640 16x30",
                                             "1088,640 16x30", "1056,640 16x30", "1072,640 16x30"};
  EXPECT_EQ(seen, expected);
  seen.clear();
  rt.TypeKeys("3");
  WaitAnyKey();
  EXPECT_EQ(seen, std::vector<std::string>{"off"});
}

TEST_F(AnswerEntryTest, EntryDoesNotSetTheValueOrTheChoice) {
  AnswerField.AnswerValue = 4;
  AnswerField.MenuChoice = 6;
  Enter("7\r");
  EXPECT_EQ(AnswerField.AnswerValue, 4);
  EXPECT_EQ(AnswerField.MenuChoice, 6);
}

}  // namespace
