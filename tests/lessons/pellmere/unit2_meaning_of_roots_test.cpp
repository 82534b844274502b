// Unit 2, 平方根の意味: its goals and sub-menu, and its fixed screens: the
// answers to problem 1, the rules for the radical sign and the summary.
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::EndX;
using lessontest::ExpectPlaced;
using V = std::vector<std::string>;

class Unit2MeaningOfRoots : public ScriptedTest {};

TEST_F(Unit2MeaningOfRoots, SubMenu) {
  ExpectUnitSubMenu(rt, 2, lessontest::EntryOf(UnitMeaningOfRoots),
                    {
                        {"1", "SquareRootPractice"},
                        {"2", "Problem1"},
                        {"3", "RootNotation"},
                        {"4", "RootSignRules"},
                        {"5", "MeaningSummary"},
                        {"12/4", "RootNotation"},
                        {"2.4", "Problem1"},
                        {"1.5", "Problem1"},
                        {"", ""},
                        {"0", ""},
                        {"0.5", ""},
                        {"7", ""},
                        {"6.5", ""},
                        {"-2", ""},
                        {"6", lessontest::kLeaves},
                        {"5.5", lessontest::kLeaves},
                        {"18/3", lessontest::kLeaves},
                    });
}

// The goals erase the whole screen first; after an item its drawing stays
// while the item line waits.
TEST_F(Unit2MeaningOfRoots, GoalsAndWhatStaysBehindTheItemLine) {
  lessontest::ResetAsStarted();  // the answer field where the start-up puts it
  ASSERT_TRUE(
      lessontest::RunWithKeys(rt, lessontest::EntryOf(UnitMeaningOfRoots), Typed("2") + AnyKeys(1) + Typed("6")));
  ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3},
                    {"1 2乗してaになる数について考えよう。", 0, 76, 305, 0},
                    {"2 平方根を求めよう。", 0, 76, 370, 0}});
  EXPECT_EQ(rt.Ops().front().x2, 1760);
  EXPECT_EQ(rt.Ops().front().y2, 1800);
  // No erase after the answers' last text: only the band is cleared.
  const std::vector<DrawOp>& ops = rt.Ops();
  size_t last = 0;
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::FilledBox && ops[i].x1 == 0 && ops[i].y1 == 0) last = i;
  for (size_t i = last + 1; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::FilledBox) {
      EXPECT_GE(ops[i].y1, 639) << "nothing above the band is erased";
    }
}

// ②: the title, then after one key all three answers.
TEST_F(Unit2MeaningOfRoots, Problem1Answers) {
  lessontest::RevealLog log(rt);
  ASSERT_TRUE(lessontest::RunsWithExactly(rt, Problem1Answers, 1));
  EXPECT_EQ(log.Group(0), V{"問1 解答"});
  EXPECT_EQ(log.Group(1), (V{"(1) ", "4 と -4", "(2) ", "7 と -7", "(3) ", "ﾀ2/5ﾀ と -ﾀ2/5ﾀ"}));
  ExpectPlaced(rt, {{"問1 解答", 0, 132, 30, 7},
                    {"(1) ", 0, 44, 90, 0},
                    {"4 と -4", 0, EndX("(1) ", 44), 90, 3},
                    {"(2) ", 0, 44, 170, 0},
                    {"(3) ", 0, 44, 260, 0},
                    {"ﾀ2/5ﾀ と -ﾀ2/5ﾀ", 0, EndX("(3) ", 44), 260, 3}});
}

// ④: eleven keys; the tall radical of rule ① stands 20 above its line, and
// the line goes on 70 below the one of rule ①.
TEST_F(Unit2MeaningOfRoots, RootSignRules) {
  lessontest::RevealLog log(rt);
  ASSERT_TRUE(lessontest::RunsWithExactly(rt, RootSignRules, 11));
  EXPECT_EQ(log.Group(2), V{"@4"});
  EXPECT_EQ(log.Group(3), (V{"(2)", "2の平方根"}));
  EXPECT_EQ(log.Group(11), (V{"④ ", "a>0", "のとき", " a", "の平方根は…", "@!aﾝ"}));
  const FormulaNote plusMinusFour = lessontest::FormulasWith(rt, "@4").at(0);
  const FormulaNote example = lessontest::FormulasWith(rt, "の数は書ける…例 !0ﾝ,!16ﾝ,!0.6ﾝ,").at(0);
  ExpectPlaced(rt, {
                       {"Q1 ", 0, 40, 30, 7},
                       {"(1)", 0, 40, 90, 0},
                       {"(2)", 0, EndX("@4", plusMinusFour.x) + 50, 90, 0},
                       {"Q2 ", 0, 40, 160, 7},
                       {"書けるが、答は ", 0, 80, 220, 0},
                       {"! ﾝ使用のきまり", 0, 40, 290, 7},
                       {"① ", 0, 80, 350, 0},
                       {"#ﾀ2/3ﾀﾝ", 0, EndX(example.text, example.x), 330, 0},
                       {"② ", 0, 80, 420, 0},
                       {"③ ", 0, 80, 490, 0},
                       {"今までの数は、!　ﾝを使わない", 0, EndX("③ ", 80), 490, 3},
                       {"④ ", 0, 80, 560, 0},
                   });
}

// ⑤: thirteen keys; each example's question and answer on keys of their
// own, the second example of a line 60 right of the first answer.
TEST_F(Unit2MeaningOfRoots, Summary) {
  lessontest::RevealLog log(rt);
  ASSERT_TRUE(lessontest::RunsWithExactly(rt, MeaningOfRootsSummary, 13));
  EXPECT_EQ(log.Group(0), V{"1 平方根"});
  EXPECT_EQ(log.Group(6), (V{"① ", "3", "の平方根…"}));
  EXPECT_EQ(log.Group(7), V{"@!3ﾝ"});
  EXPECT_EQ(log.Group(9), (V{"@!4ﾝ=", "@2"}));
  EXPECT_EQ(log.Group(13), V{"なし"});
  const FormulaNote root3 = lessontest::FormulasWith(rt, "@!3ﾝ").at(0);
  const FormulaNote zero = lessontest::FormulasWith(rt, "0").at(1);
  ExpectPlaced(rt, {
                       {"1 平方根", 0, 36, 30, 5},
                       {"① 2乗するとaになる数を、", 0, 80, 80, 0},
                       {"② ", 0, 80, 140, 0},
                       {"(今までの数は、! ﾝを使わないで表す。)", 0, 107, 200, 0},
                       {"③ 0の平方根は、", 0, 80, 260, 0},
                       {"④ !aﾝ と-!aﾝ は", 0, 80, 320, 0},
                       {"2 例", 0, 40, 400, 5},
                       {"① ", 0, 80, 460, 0},
                       {"② ", 1, EndX("@!3ﾝ", root3.x) + 60, 460, 0},
                       {"③ ", 0, 80, 520, 0},
                       {"④ ", 0, EndX("0", zero.x) + 60, 520, 0},
                       {"なし", 0, EndX("の平方根…", lessontest::FormulasWith(rt, "の平方根…").at(3).x), 520, 5},
                   });
}

}  // namespace
