// The shared steps of the lesson scripts: the three placements and their
// key-revealed forms, the tables of rows, the page erases and starts, the
// whole-screen answer page, a drill's page, the goals screen and the drill
// loop.
#include <gtest/gtest.h>

#include <functional>

#include "lesson_kit.h"
#include "shell/answer_page.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

using lessontest::AnyKeys;
using lessontest::LessonFormulas;
using lessontest::Placed;
using lessontest::RevealLog;

class LessonStepsTest : public StartedUpTest {};

// A page written with the three placements lands where the layout says, and
// each keeps the pen for the next.
TEST_F(LessonStepsTest, PlacementsGoOnFromTheKeptPen) {
  auto& L = LessonLayout;
  L.LabelColumn = 44;
  L.LeftMargin = 132;
  L.LineY = 30;
  TextLine(7, L.LeftMargin, L.LineY, "問1 解答");
  AtLabel(60, 0, "(1) ");
  Continued(3, "4 と -4");
  const float end = L.LineEndX;
  AtMargin(70, 0, "=!4ﾝ");
  Continued(5, "=2");
  AtLabel(80, 0, "(2)");

  lessontest::ExpectPlaced(rt, {
                                   {"問1 解答", 0, 132, 30, 7},
                                   {"(1) ", 0, 44, 90, 0},
                                   {"4 と -4", 0, lessontest::EndX("(1) ", 44), 90, 3},
                                   {"=!4ﾝ", 0, 132, 160, 0},
                                   {"=2", 0, lessontest::EndX("=!4ﾝ", 132), 160, 5},
                                   {"(2)", 0, 44, 240, 0},
                               });
  EXPECT_FLOAT_EQ(end, lessontest::EndX("4 と -4", lessontest::EndX("(1) ", 44)));
  EXPECT_FLOAT_EQ(L.LineY, 240);
  EXPECT_FLOAT_EQ(L.LineEndX, lessontest::EndX("(2)", 44));
}

// An offset leads the place as in a row place: Continued(gap, …) is
// OnLine(gap), AtMargin(dx, step, …) FromMargin(dx, step), AtLabel(dx,
// step, …) FromLabel(dx, step), AtColumn(x, step, …) NewRowAt(x, step). A
// note at a place leaves the pen where the text before it ended.
TEST_F(LessonStepsTest, OffsetPlacementsAndNotes) {
  using lessontest::EndX;
  auto& L = LessonLayout;
  L.LabelColumn = 40;
  L.LeftMargin = 88;
  L.LineY = 30;
  AtMargin(-44, 0, 7, "Q1");
  Continued(20, 0, "a");
  const float aEnd = EndX("a", EndX("Q1", 44) + 20);
  TextAt(OnLine(44, -75), 5, "note");
  EXPECT_FLOAT_EQ(L.LineEndX, aEnd) << "a note keeps no pen";
  EXPECT_FLOAT_EQ(L.LineY, 30);
  AtLabel(81, 70, 3, "b");
  AtMargin(132, -20, 0, "c");
  TextAt(FromMargin(0, 75), 3, "d");
  AtColumn(600, 80, 5, "e");
  lessontest::ExpectPlaced(rt, {
                                   {"Q1", 0, 44, 30, 7},
                                   {"a", 0, EndX("Q1", 44) + 20, 30, 0},
                                   {"note", 0, aEnd + 44, -45, 5},
                                   {"b", 0, 121, 100, 3},
                                   {"c", 0, 220, 80, 0},
                                   {"d", 0, 88, 155, 3},
                                   {"e", 0, 600, 160, 5},
                               });
  EXPECT_FLOAT_EQ(L.LineEndX, EndX("e", 600));
  EXPECT_FLOAT_EQ(L.LineY, 160);
}

// The key-revealed forms wait first and then draw exactly as the plain ones;
// the wait leaves the layout alone.
TEST_F(LessonStepsTest, RevealedFormsWaitThenDraw) {
  auto& L = LessonLayout;
  L.LabelColumn = 40;
  L.LeftMargin = 94;
  L.LineY = 30;
  rt.TypeKeys(AnyKeys(6));
  RevealLog reveal(rt);
  TextLine(0, 94, 30, "a");
  RevealAtLabel(60, 3, "(1)");
  RevealContinued(0, "b");
  RevealAtMargin(70, 5, "c");
  RevealContinued(20, 0, "d");
  RevealAtMargin(-44, 60, 0, "e");
  RevealAtLabel(4, 60, 0, "f");
  EXPECT_EQ(rt.KeysLeft(), 0u);
  ASSERT_EQ(reveal.Polls(), 6u);
  EXPECT_EQ(reveal.Group(0), (std::vector<std::string>{"a"}));
  EXPECT_EQ(reveal.Group(1), (std::vector<std::string>{"(1)"}));
  EXPECT_EQ(reveal.Group(2), (std::vector<std::string>{"b"}));
  EXPECT_EQ(reveal.Group(3), (std::vector<std::string>{"c"}));
  EXPECT_EQ(reveal.Group(4), (std::vector<std::string>{"d"}));
  EXPECT_EQ(reveal.Group(5), (std::vector<std::string>{"e"}));
  EXPECT_EQ(reveal.Group(6), (std::vector<std::string>{"f"}));
  const auto page = LessonFormulas(rt);
  ASSERT_EQ(page.size(), 7u);
  EXPECT_FLOAT_EQ(page[1].x, 40);
  EXPECT_FLOAT_EQ(page[1].y, 90);
  EXPECT_FLOAT_EQ(page[2].x, lessontest::EndX("(1)", 40));
  EXPECT_FLOAT_EQ(page[2].y, 90);
  EXPECT_FLOAT_EQ(page[3].x, 94);
  EXPECT_FLOAT_EQ(page[3].y, 160);
  EXPECT_EQ(page[3].colour, 5);
  EXPECT_FLOAT_EQ(page[4].x, lessontest::EndX("c", 94) + 20);
  EXPECT_FLOAT_EQ(page[4].y, 160);
  EXPECT_FLOAT_EQ(page[5].x, 50);
  EXPECT_FLOAT_EQ(page[5].y, 220);
  EXPECT_FLOAT_EQ(page[6].x, 44);
  EXPECT_FLOAT_EQ(page[6].y, 280);
}

// A table of rows: each row stands where its place says when it is drawn
// (after the rows before it), a leading key is awaited before its row and a
// closing key after it, and the last row keeps the pen.
TEST_F(LessonStepsTest, TableRowsStandAtTheirPlacesAndWaitBeforeOrAfter) {
  using lessontest::EndX;
  auto& L = LessonLayout;
  L.LabelColumn = 40;
  L.LeftMargin = 94;
  L.LineY = 30;
  rt.TypeKeys(AnyKeys(2));
  RevealLog reveal(rt);
  DrawRows({
      {AtPoint(132, 30), 7, "問1"},
      {kKey, FromLabel(4, 60), 0, "(1)"},
      {OnLine(), 3, "a"},
      {OnLine(20), 5, "b", kKey},
      {FromMargin(44, 70), 0, "c"},
      {NewRowAt(600, -70), 0, "d"},
  });
  const float aX = EndX("(1)", 44);
  lessontest::ExpectPlaced(rt, {
                                   {"問1", 0, 132, 30, 7},
                                   {"(1)", 0, 44, 90, 0},
                                   {"a", 0, aX, 90, 3},
                                   {"b", 0, EndX("a", aX) + 20, 90, 5},
                                   {"c", 0, 138, 160, 0},
                                   {"d", 0, 600, 90, 0},
                               });
  EXPECT_EQ(rt.KeysLeft(), 0u);
  ASSERT_EQ(reveal.Polls(), 2u);
  EXPECT_EQ(reveal.Group(0), (std::vector<std::string>{"問1"}));
  EXPECT_EQ(reveal.Group(1), (std::vector<std::string>{"(1)", "a", "b"}));
  EXPECT_EQ(reveal.Group(2), (std::vector<std::string>{"c", "d"}));
  EXPECT_FLOAT_EQ(L.LineEndX, EndX("d", 600));
  EXPECT_FLOAT_EQ(L.LineY, 90);
}

TEST_F(LessonStepsTest, PageErases) {
  struct Case {
    std::function<void()> erase;
    float x1, y1, x2, y2;
  };
  const Case cases[] = {
      {EraseWholeScreen, 0, 0, 1760, 1800},    {EraseWidePage, 0, 0, 1760, 1500},
      {EraseLessonPage, 0, 0, 1320, 1300},     {EraseExplanationPage, 0, 0, 1320, 1500},
      {EraseLessonArea, 0, 30, 1320, 1330},    {[] { EraseFrom(44, 450); }, 44, 450, 1364, 1750},
  };
  for (const Case& c : cases) {
    rt.ClearOps();
    c.erase();
    ASSERT_EQ(Ops().size(), 1u);
    const DrawOp& op = Ops()[0];
    EXPECT_EQ(op.kind, OpKind::FilledBox);
    EXPECT_EQ((std::vector<float>{op.x1, op.y1, op.x2, op.y2}), (std::vector<float>{c.x1, c.y1, c.x2, c.y2}));
    EXPECT_EQ(op.colour, 15);
    EXPECT_EQ(op.fill, 15);
  }
}

// A drill's page: erased, its heading at (44, 30) and the margin at 132, so
// that a line at the margin plus d follows from the heading's line.
TEST_F(LessonStepsTest, DrillPage) {
  LessonLayout.LeftMargin = 555;
  LessonLayout.LineY = 333;
  StartDrillPage("課1 次の計算をしなさい。");
  ASSERT_FALSE(Ops().empty());
  const DrawOp& erase = Ops().front();
  EXPECT_EQ(erase.kind, OpKind::FilledBox);
  EXPECT_EQ((std::vector<float>{erase.x1, erase.y1, erase.x2, erase.y2, float(erase.fill)}),
            (std::vector<float>{0, 0, 1760, 1500, 15}));
  lessontest::ExpectPlaced(rt, {{"課1 次の計算をしなさい。", 0, 44, 30, 0}});
  EXPECT_FLOAT_EQ(LessonLayout.LeftMargin, 132);
  EXPECT_FLOAT_EQ(LessonLayout.LineY, 30);
  EXPECT_FLOAT_EQ(LessonLayout.LineEndX, lessontest::EndX("課1 次の計算をしなさい。", 44));
  EXPECT_EQ(rt.PollCount(), 0);
}

// A lesson screen is erased at the pen width in force and leaves the pen 5
// wide for its figures.
TEST_F(LessonStepsTest, LessonScreenErasesThenSetsThePen) {
  FE_SETDRAWWIDTH(2);
  StartLessonScreen();
  const std::vector<DrawOp> erases = OpsOf(OpKind::FilledBox);
  ASSERT_EQ(erases.size(), 1u);
  EXPECT_EQ((std::vector<float>{erases[0].x1, erases[0].y1, erases[0].x2, erases[0].y2}),
            (std::vector<float>{0, 0, 1760, 1800}));
  EXPECT_EQ(erases[0].penWidth, 2);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
  EXPECT_FLOAT_EQ(LessonLayout.LabelColumn, 40);
  EXPECT_FLOAT_EQ(LessonLayout.LeftMargin, 80);
  EXPECT_FLOAT_EQ(LessonLayout.LineY, 30);
}

// A whole-screen answer page: the window erased, the title box at the
// caller's margin on the line 30, the number box `gap` right of it, and the
// pen kept at the number box. The boxes reach round their texts' ink (the
// title stands 4 higher than a 48-high box would put it) and have borders 3
// wide whatever width the screen before left, which stays set.
TEST_F(LessonStepsTest, WholeScreenAnswerPage) {
  LessonLayout.LeftMargin = 44;
  LessonLayout.LineY = 333;
  FE_SETDRAWWIDTH(5);
  StartWholeScreenAnswerPage("章の問題A(P66)", 44, "5");
  const std::vector<DrawOp> boxes = OpsOf(OpKind::FilledBox);
  ASSERT_EQ(boxes.size(), 3u);
  const std::vector<std::vector<float>> expected = {
      {0, 0, 1760, 1800, 15, 15, 5}, {44, 21, 404, 83, 3, 13, 3}, {448, 29, 492, 78, 4, 3, 3}};
  for (size_t i = 0; i < boxes.size(); ++i) {
    const DrawOp& b = boxes[i];
    EXPECT_EQ((std::vector<float>{b.x1, b.y1, b.x2, b.y2, float(b.colour), float(b.fill), float(b.penWidth)}),
              expected[i])
        << i;
  }
  const std::vector<FormulaNote>& texts = rt.Formulas();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "章の問題A(P66)");
  EXPECT_EQ(texts[0].y, 26);
  EXPECT_EQ(texts[1].text, "5");
  EXPECT_EQ(texts[1].y, 30);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
  EXPECT_FLOAT_EQ(LessonLayout.LeftMargin, 44);
  EXPECT_FLOAT_EQ(LessonLayout.LineEndX, 492);
  EXPECT_FLOAT_EQ(LessonLayout.LineY, 30);
}

TEST_F(LessonStepsTest, GoalsScreen) {
  ShowGoals({{65, "1 2乗してaになる数について考えよう。"}, {65, "2 平方根を求めよう。"}});
  lessontest::ExpectPlaced(rt, {
                                   {"<めあて>", 0, 44, 240, 3},
                                   {"1 2乗してaになる数について考えよう。", 0, 76, 305, 0},
                                   {"2 平方根を求めよう。", 0, 76, 370, 0},
                               });
  EXPECT_EQ(rt.PollCount(), 0) << "no key is awaited";
  EXPECT_FLOAT_EQ(LessonLayout.LeftMargin, 44);
  EXPECT_FLOAT_EQ(LessonLayout.LineY, 370);
}

// The drill runs an example per entry until 1 is typed; an empty entry, 0,
// 2, 1.0/2 and 11 all give another example.
TEST_F(LessonStepsTest, DrillLoopEndsOnlyOnOne) {
  struct Case {
    std::string entries;
    int examples;
  };
  const std::vector<Case> cases = {
      {"1\r", 1},
      {"\r0\r2\r1\r", 4},
      {"1/2\r11\r-1\r2/2\r", 4},
  };
  for (const Case& c : cases) {
    rt.TypeKeys(c.entries);
    int examples = 0;
    RunDrill([&] { ++examples; });
    EXPECT_EQ(examples, c.examples) << c.entries;
    EXPECT_EQ(rt.KeysLeft(), 0u) << c.entries;
    EXPECT_FLOAT_EQ(AnswerField.AnswerValue, 1);
  }
}

// The step after the prompt follows every prompt, the last one's too, once
// its entry is read.
TEST_F(LessonStepsTest, DrillStepAfterThePrompt) {
  rt.TypeKeys("2\r\r1\r");
  std::string steps;
  RunDrill([&] { steps += "e" + std::to_string(rt.KeysLeft()); },
           [&] { steps += "a" + std::to_string(rt.KeysLeft()) + " "; });
  EXPECT_EQ(steps, "e5a3 e3a2 e2a0 ");
  EXPECT_EQ(lessontest::NextStepPromptsShown(rt), 3);
}

}  // namespace
