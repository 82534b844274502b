// Unit 4's frame (the goals screen, the item line and its dispatch) and the
// worked answers to 問7.
#include <cmath>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "units4to5_support.h"

namespace {

using lessontest::AnyKeys;
using lessontest::CountOf;
using lessontest::ExpectChainValue;
using lessontest::ExpectPlaced;
using lessontest::LessonFormulas;
using lessontest::Placed;
using lessontest::RevealLog;
using lessontest::RunsWithExactly;
using lessontest::Typed;

class Unit4Test : public ScriptedTest {};

TEST_F(Unit4Test, GoalsThenTheItemLine) {
  rt.TypeKeys(Typed("5"));
  RunUnit(UnitRationalise);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  auto f = LessonFormulas(rt);
  ASSERT_EQ(f.size(), 2u);
  ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {"分母の有理化(整数にする）ができるようになろう。", 0, 76, 305, 0}});
  EXPECT_EQ(LessonLayout.LeftMargin, 44);
  EXPECT_EQ(LessonLayout.LineY, 305);
  EXPECT_EQ(PfKLEN(kRationaliseItemLine), 17);
}

// The choice as typed decides: below 1 or above 5 shows the item line again,
// anything else opens the item its nearest whole number names; 5 leaves.
TEST_F(Unit4Test, Dispatch) {
  using lessontest::kLeaves;
  using lessontest::kRefused;
  lessontest::ExpectChoices(rt, lessontest::SubMenuOf(UnitRationalise), "5",
                            {
                                {"1", "課1① 次の数の分母を有理化しなさい。"},
                                {"2", "課1② 次の数の分母を有理化しなさい。"},
                                {"3", "Q2 次の数の分母を有理化しなさい。"},
                                {"4", "問7 解答"},
                                {"1.4", "課1① 次の数の分母を有理化しなさい。"},
                                {"9/3", "Q2 次の数の分母を有理化しなさい。"},
                                {"", kRefused},
                                {"0", kRefused},
                                {"0.6", kRefused},
                                {"5.4", kRefused},
                                {"1/2", kRefused},
                                {"-1", kRefused},
                                {"6", kRefused},
                                {"5", kLeaves},
                                {"4.6", kLeaves},
                                {"10/2", kLeaves},
                            });
}

// An item ends on the item line under its screen; the goals are not drawn again.
TEST_F(Unit4Test, ItemsReturnToTheItemLine) {
  rt.TypeKeys(Typed("4") + AnyKeys(21) + Typed("4") + AnyKeys(21) + Typed("5"));
  RunUnit(UnitRationalise);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(CountOf(rt, "<めあて>"), 1);
  EXPECT_EQ(CountOf(rt, "問7 解答"), 4);
}

// ---------------------------------------------------------------------------
// 問7

TEST_F(Unit4Test, Problem7Places) {
  ASSERT_TRUE(RunsWithExactly(rt, ShowProblem7Answers, 21));
  ExpectPlaced(rt, {
                       {"問7 解答", 0, 88, 30, 7},
                       {"(1) ﾀ!3ﾝ/!2ﾝﾀ", 0, 44, 120, 0},
                       {"=ﾀ!3ﾝ*!2ﾝ/!2ﾝ*!2ﾝﾀ", 0, 88, 240, 0},
                       {"=ﾀ!6ﾝ/2ﾀ", 0, 88, 360, 3},
                       {"(2) ﾀ2/!5ﾝﾀ", 0, 484, 120, 0},
                       {"=ﾀ2!5ﾝ/5ﾀ", 0, 528, 360, 3},
                       {"(3) ﾀ3/!3ﾝﾀ", 0, 853.6f, 120, 0},
                       {"=ﾀ3*!3ﾝ/3ﾀ", 0, 897.6f, 360, 0},
                       {"=!3ﾝ", 0, 897.6f, 480, 3},
                       {"問7 解答", 1, 88, 30, 7},
                       {"(4) ﾀ5/2!5ﾝﾀ", 0, 44, 120, 0},
                       {"=ﾀ!5ﾝ/2ﾀ", 0, 88, 480, 3},
                       {"(5) ﾀ10/!8ﾝﾀ", 0, 484, 30, 0},
                       {"=ﾀ10/2!2ﾝﾀ", 0, 528, 160, 7},
                       {"=ﾀ5/!2ﾝﾀ", 0, 528, 290, 7},
                       {"=ﾀ5!2ﾝ/2ﾀ", 0, 528, 550, 3},
                       {"(6) ﾀ2!3ﾝ/!6ﾝﾀ", 0, 853.6f, 30, 0},
                       {"=ﾀ2*3!2ﾝ/6ﾀ", 0, 897.6f, 420, 7},
                       {"=!2ﾝ", 0, 897.6f, 520, 3},
                   });
  // Both pages are the lesson page only.
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 2u);
}

// What comes with each key: the heading waits alone, answers come with the
// next label, and page 1 goes only after the key that follows "=!3ﾝ".
TEST_F(Unit4Test, Problem7Reveals) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, ShowProblem7Answers, 21));
  using V = std::vector<std::string>;
  EXPECT_EQ(log.Group(0), V{"問7 解答"});
  EXPECT_EQ(log.Group(1), V{"(1) ﾀ!3ﾝ/!2ﾝﾀ"});
  EXPECT_EQ(log.Group(3), (V{"=ﾀ!6ﾝ/2ﾀ", "(2) ﾀ2/!5ﾝﾀ"}));
  EXPECT_EQ(log.Group(9), (V{"問7 解答", "(4) ﾀ5/2!5ﾝﾀ"}));
  EXPECT_EQ(log.Group(12), (V{"=ﾀ!5ﾝ/2ﾀ", "(5) ﾀ10/!8ﾝﾀ"}));
  EXPECT_EQ(log.Group(16), V{"=ﾀ5!2ﾝ/2ﾀ"});
  EXPECT_EQ(log.Group(17), V{"(6) ﾀ2!3ﾝ/!6ﾝﾀ"});
  EXPECT_EQ(log.Group(21), V{"=!2ﾝ"});
}

// Every part's working keeps the value of its problem.
TEST_F(Unit4Test, Problem7WorkingByValue) {
  ASSERT_TRUE(RunsWithExactly(rt, ShowProblem7Answers, 21));
  std::vector<std::string> chains;
  for (const FormulaNote& f : LessonFormulas(rt)) {
    if (f.text.rfind("(", 0) == 0) chains.push_back(f.text.substr(4));
    else if (f.text[0] == '=') chains.back() += f.text;
  }
  const std::vector<double> values = {std::sqrt(1.5), 2 / std::sqrt(5), std::sqrt(3),
                                      5 / (2 * std::sqrt(5)), 10 / std::sqrt(8), std::sqrt(2)};
  ASSERT_EQ(chains.size(), values.size());
  for (size_t i = 0; i < chains.size(); ++i) ExpectChainValue(chains[i], values[i]);
}

}  // namespace
