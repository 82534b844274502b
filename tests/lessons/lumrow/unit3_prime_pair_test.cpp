// Unit 3, items 3 and 4: the draw of two primes and the two worked examples.
#include <cmath>
#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/unit3.h"

namespace {

using lessontest::Draw;
using lessontest::ExpectChainValue;
using lessontest::LessonFormulas;
using lessontest::ValueOf;

class Unit3PrimePairTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
};

struct Pair {
  int pick1, pick2;  // the two draws, 1 to 3
  int a, b;
  std::string answer3, answer4;  // the answer lines of items 3 and 4
};
const Pair kPairs[] = {
    {1, 1, 2, 3, "=2!6ﾝ+6", "=4!6ﾝ"},   {1, 2, 2, 5, "=2!10ﾝ+10", "=4!10ﾝ"}, {1, 3, 2, 7, "=2!14ﾝ+14", "=4!14ﾝ"},
    {2, 1, 3, 2, "=2!6ﾝ+4", "=4!6ﾝ"},   {2, 2, 3, 5, "=2!15ﾝ+10", "=4!15ﾝ"}, {2, 3, 3, 7, "=2!21ﾝ+14", "=4!21ﾝ"},
    {3, 1, 5, 2, "=2!10ﾝ+4", "=4!10ﾝ"}, {3, 2, 5, 3, "=2!15ﾝ+6", "=4!15ﾝ"},  {3, 3, 5, 7, "=2!35ﾝ+14", "=4!35ﾝ"},
};

TEST_F(Unit3PrimePairTest, EveryPickGivesItsPair) {
  for (const Pair& p : kPairs) {
    rt.PushRandoms({Draw(p.pick1, 1, 3), Draw(p.pick2, 1, 3)});
    GenPrimePair();
    EXPECT_EQ(rt.RandomsLeft(), 0u);
    EXPECT_EQ(NumberWork.AuxArr[1], p.a);
    EXPECT_EQ(NumberWork.AuxArr[2], p.b);
    // The table left after taking a out: the other three primes in order.
    std::vector<float> rest;
    for (float q : {2.f, 3.f, 5.f, 7.f})
      if (q != p.a) rest.push_back(q);
    EXPECT_EQ((std::vector<float>{NumberWork.FigX[1], NumberWork.FigX[2], NumberWork.FigX[3]}), rest) << p.a;
    std::string a = std::to_string(p.a), b = std::to_string(p.b);
    EXPECT_EQ(NumberWork.TaskText[1], "!" + a + "ﾝ+!" + b + "ﾝ");
    EXPECT_EQ(NumberWork.TaskText[2], "!" + a + "ﾝ-!" + b + "ﾝ");
    EXPECT_EQ(NumberWork.TaskText[5], "-!" + a + "ﾝ+!" + b + "ﾝ");
    EXPECT_EQ(NumberWork.RadicalTexts[1], "!" + std::to_string(p.a * p.b) + "ﾝ");
  }
}

// Both items for all nine pairs: the answer, and every "=" row has the value
// of the expression at x = √a+√b, y = √a-√b.
TEST_F(Unit3PrimePairTest, WorkedRowsKeepTheValueForEveryPair) {
  struct Item {
    void (*screen)();
    int waits;
    std::string label;
    float answerY;
  } items[] = {{PrimePairWorkedExample, 8, "① ", 520}, {PrimePairFormulaExample, 6, "② ", 400}};
  for (const Item& item : items)
    for (const Pair& p : kPairs) {
      rt.ClearFormulas();
      rt.PushRandoms({Draw(p.pick1, 1, 3), Draw(p.pick2, 1, 3)});
      rt.TypeKeys(std::string(item.waits, ' ') + "1\r");
      item.screen();
      EXPECT_EQ(rt.KeysLeft(), 0u);
      auto page = LessonFormulas(rt);
      ASSERT_EQ(page.size(), static_cast<size_t>(item.waits + 3));
      double x = std::sqrt(p.a) + std::sqrt(p.b), y = std::sqrt(p.a) - std::sqrt(p.b);
      EXPECT_EQ(page[1].text, "x=" + NumberWork.TaskText[1] + ",y=" + NumberWork.TaskText[2] +
                                  " のとき、次の式の値を求めなさい。");
      ASSERT_EQ(page[2].text.rfind(item.label, 0), 0u);
      std::string expression = page[2].text.substr(item.label.size());
      double value = ValueOf(expression, {{"x", x}, {"y", y}});
      std::string chain = expression + page[3].text;
      for (size_t i = 5; i < page.size(); ++i) chain += page[i].text;
      ExpectChainValue(chain, value, {{"x", x}, {"y", y}});
      const FormulaNote& answer = page.back();
      EXPECT_EQ(answer.text, item.screen == PrimePairWorkedExample ? p.answer3 : p.answer4);
      EXPECT_EQ(answer.colour, 5);
      EXPECT_EQ(answer.x, 88);
      EXPECT_EQ(answer.y, item.answerY);
    }
}

TEST_F(Unit3PrimePairTest, PageLayoutAndKeys) {
  rt.PushRandoms({Draw(1, 1, 3), Draw(1, 1, 3)});  // a = 2, b = 3
  lessontest::RevealLog log(rt);
  rt.TypeKeys("      1\r");
  PrimePairFormulaExample();
  using V = std::vector<std::string>;
  EXPECT_EQ(log.Group(0), (V{"Q1", "x=!2ﾝ+!3ﾝ,y=!2ﾝ-!3ﾝ のとき、次の式の値を求めなさい。", "② x^2-y^2"}));
  EXPECT_EQ(log.Group(1), V{"=(x+y)(x-y)"});
  EXPECT_EQ(log.Group(2), V{"x,yの値を代入して"});
  EXPECT_EQ(log.Group(3), V{"=(!2ﾝ+!3ﾝ+!2ﾝ-!3ﾝ){!2ﾝ+!3ﾝ-(!2ﾝ-!3ﾝ)}"});
  EXPECT_EQ(log.Group(4), V{"=2!2ﾝ(!2ﾝ+!3ﾝ-!2ﾝ+!3ﾝ)"});
  EXPECT_EQ(log.Group(5), V{"=2!2ﾝ*2!3ﾝ"});
  EXPECT_EQ(log.Group(6), V{"=4!6ﾝ"});  // then the next-step prompt at once
  auto page = LessonFormulas(rt);
  ASSERT_EQ(page.size(), 9u);
  // Rows 60 apart from the expression at y 100 down to the answer at y 400.
  EXPECT_EQ((std::vector<float>{page[0].x, page[0].y}), (std::vector<float>{88, 30}));
  EXPECT_EQ((std::vector<float>{page[2].x, page[2].y}), (std::vector<float>{88, 100}));
  EXPECT_EQ(page[2].colour, 3);
  EXPECT_EQ(page[3].y, 100);
  EXPECT_EQ(page[3].colour, 3);
  EXPECT_GT(page[3].x, 88);
  EXPECT_EQ((std::vector<float>{page[4].x, page[4].y}), (std::vector<float>{196, 160}));
  EXPECT_EQ(page[4].colour, 7);
  EXPECT_EQ((std::vector<float>{page[5].x, page[5].y}), (std::vector<float>{88, 220}));
  EXPECT_EQ(page[5].colour, 0);
  EXPECT_EQ((std::vector<float>{page[7].x, page[7].y}), (std::vector<float>{88, 340}));
}

// Any number but 1 gives a fresh page with a new draw; 1 leaves.
TEST_F(Unit3PrimePairTest, AnotherNumberGivesANewPair) {
  rt.PushRandoms({Draw(3, 1, 3), Draw(3, 1, 3), Draw(2, 1, 3), Draw(1, 1, 3)});  // (5, 7), then (3, 2)
  rt.TypeKeys(std::string(8, ' ') + "0\r" + std::string(8, ' ') + "1\r");
  PrimePairWorkedExample();
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
  int erases = 0;
  for (const DrawOp& op : Ops())
    if (op.kind == OpKind::FilledBox && op.fill == 15 && op.x1 == 0 && op.y1 == 0 && op.x2 == 1320 && op.y2 == 1300)
      ++erases;
  EXPECT_EQ(erases, 2);
  EXPECT_EQ(LessonFormulas(rt).back().text, "=2!6ﾝ+4");
}

}  // namespace
