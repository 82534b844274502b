// Unit 3's frame: the goals screen, the item line and the sub-menu dispatch.
#include <string>
#include <vector>

#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/unit3.h"
#include "lesson_kit.h"
#include "runtime/text.h"

namespace {

using lessontest::ExpectListed;
using lessontest::LessonFormulas;

class Unit3MenuTest : public ScriptedTest {};

TEST_F(Unit3MenuTest, GoalsThenTheItemLine) {
  rt.TypeKeys("9\r");
  RunUnit(UnitValueOfExpressions);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  auto f = LessonFormulas(rt);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].text, "<めあて>");
  EXPECT_EQ(f[1].text, "! ﾝをふくむ式の計算を使って、");
  EXPECT_EQ(f[2].text, "式の値を求めよう。");
  ExpectListed(f, {{0, "<めあて>", 44, 240, 3},
                   {1, "! ﾝをふくむ式の計算を使って、", 76, 305, 0},
                   {2, "式の値を求めよう。", 76, 365, 0}});
  EXPECT_EQ(PfKLEN(kValueOfExpressionsItemLine), 56);
  EXPECT_EQ(PfLEN(kValueOfExpressionsItemLine), 97);
}

// The choice as typed decides: below 1 or above 9 shows the item line again,
// anything else runs the item its nearest whole number names; 9 leaves.
TEST_F(Unit3MenuTest, Dispatch) {
  using lessontest::kLeaves;
  using lessontest::kRefused;
  lessontest::ExpectChoices(rt, lessontest::SubMenuOf(UnitValueOfExpressions), "9",
                            {
                                {"1", "<式の値復習>"},
                                {"2", "課題"},
                                {"3", "Q1"},
                                {"4", "Q1"},
                                {"5", "Q2"},
                                {"6", "問5 解答"},
                                {"7", "問6 解答"},
                                {"8", "<やってみよう> 次の式の分母を有理化しなさい。"},
                                {"1.4", "<式の値復習>"},
                                {"5/2", "課題", "", "Q1"},  // the screen's first text is one of the two
                                {"", kRefused},
                                {"0", kRefused},
                                {"-3", kRefused},
                                {"10", kRefused},
                                {"9.2", kRefused},
                                {"0.8", kRefused},
                                {"9", kLeaves},
                                {"8.6", kLeaves},
                            });
  // Item 4 is the second worked example, not the first.
  rt.ClearFormulas();
  rt.TypeKeys("4\r");
  EXPECT_THROW(RunUnitMenu(UnitValueOfExpressions), ScriptExhausted);
  auto f = LessonFormulas(rt);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[2].text, "② x^2-y^2");
}

TEST_F(Unit3MenuTest, ChoiceIsKeptAsTyped) {
  rt.TypeKeys("1.4\r");
  EXPECT_THROW(RunUnitMenu(UnitValueOfExpressions), ScriptExhausted);
  EXPECT_FLOAT_EQ(AnswerField.MenuChoice, 1.4f);
  EXPECT_EQ(AnswerField.AnswerValue, 10);
}

// A screen comes back to the item line, not to the goals.
TEST_F(Unit3MenuTest, GoalsOncePerEntry) {
  rt.TypeKeys("1\r" + std::string(8, ' ') + "6\r" + std::string(10, ' ') + "9\r");
  RunUnit(UnitValueOfExpressions);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  int goals = 0;
  for (const FormulaNote& f : LessonFormulas(rt)) goals += f.text == "<めあて>";
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(LessonFormulas(rt).back().text, "=4!6ﾝ");
}

}  // namespace
