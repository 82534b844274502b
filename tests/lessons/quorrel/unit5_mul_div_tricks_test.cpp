// Unit 5's frame (the goals, the item line and its dispatch) and its fixed
// screens: 例7, the answers to 問8 and 問9, 例9 explained and the summary.
#include <cmath>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "units4to5_support.h"

namespace {

using lessontest::AnyKeys;
using lessontest::CountOf;
using lessontest::EndX;
using lessontest::ExpectChainValue;
using lessontest::ExpectPlaced;
using lessontest::FilledBoxesAt;
using lessontest::LessonFormulas;
using lessontest::Near;
using lessontest::RevealLog;
using lessontest::RunsWithExactly;
using lessontest::Typed;
using V = std::vector<std::string>;

class Unit5Test : public ScriptedTest {
 protected:
  // The worked problems of an answer page: each label's problem (the label
  // cut off) followed by every "=" line drawn after it, as one chain.
  std::vector<std::string> Chains(size_t labelLength) const {
    std::vector<std::string> chains;
    for (const FormulaNote& f : LessonFormulas(rt)) {
      if (f.text.rfind("(", 0) == 0) chains.push_back(f.text.substr(labelLength));
      else if (f.text[0] == '=' && !chains.empty()) chains.back() += f.text;
    }
    return chains;
  }
};

TEST_F(Unit5Test, GoalsThenTheItemLine) {
  rt.TypeKeys(Typed("8"));
  RunUnit(UnitMulDivTricks);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  ASSERT_EQ(LessonFormulas(rt).size(), 2u);
  ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {" !　ﾝをふくむ式を工夫して計算しよう。", 0, 76, 305, 0}});
  EXPECT_EQ(LessonLayout.LineY, 305);
  EXPECT_EQ(PfKLEN(kMulDivTricksItemLine), 43);
}

// The choice as typed decides: below 1 or above 8 shows the item line again,
// anything else opens the item its nearest whole number names; 8 leaves.
TEST_F(Unit5Test, Dispatch) {
  using lessontest::kLeaves;
  using lessontest::kRefused;
  lessontest::ExpectChoices(rt, lessontest::SubMenuOf(UnitMulDivTricks), "8",
                            {
                                {"1", "例7 次の計算をしなさい。", "(1) -3!2ﾝ*5!3ﾝ"},
                                {"2", "例8 次の計算をしなさい。"},
                                {"3", "問8 解答"},
                                {"4", "例9 次の計算をしなさい。"},
                                {"5", "例9 次の計算をしなさい。", "(1) !18ﾝ/(-!7ﾝ)"},
                                {"6", "問9 解答"},
                                {"7", " <乗除まとめ>"},
                                {"1.4", "例7 次の計算をしなさい。"},
                                {"14/2", " <乗除まとめ>"},
                                {"", kRefused},
                                {"0", kRefused},
                                {"0.6", kRefused},
                                {"8.4", kRefused},
                                {"9", kRefused},
                                {"-1", kRefused},
                                {"8", kLeaves},
                                {"7.6", kLeaves},
                                {"16/2", kLeaves},
                            });
  // Item 4 is the drill: its question is drawn from the walk, not 例9's own.
  rt.ClearFormulas();
  rt.PushRandoms({0, 0});
  rt.TypeKeys(Typed("4"));
  EXPECT_THROW(RunUnitMenu(UnitMulDivTricks), ScriptExhausted);
  EXPECT_EQ(LessonFormulas(rt).at(1).text, "(1) !3ﾝ/!2ﾝ");
}

TEST_F(Unit5Test, ItemsReturnToTheItemLine) {
  rt.TypeKeys(Typed("7") + Typed("1") + AnyKeys(6) + Typed("7") + Typed("8"));
  RunUnit(UnitMulDivTricks);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(CountOf(rt, "<めあて>"), 1);
  EXPECT_EQ(CountOf(rt, " <乗除まとめ>"), 2);
}

// ---------------------------------------------------------------------------
// 例7

TEST_F(Unit5Test, Example7) {
  const float second = EndX("(1) -3!2ﾝ*5!3ﾝ", 44) + 220;
  rt.ClearFormulas();
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, ShowExample7, 6));
  ExpectPlaced(rt, {
                       {"例7 次の計算をしなさい。", 0, 44, 30, 0},
                       {"(1) -3!2ﾝ*5!3ﾝ", 0, 44, 90, 0},
                       {"(2) !12ﾝ*!20ﾝ", 0, second, 90, 0},
                       {"=-3*5*!2ﾝ*!3ﾝ", 0, 44, 160, 0},
                       {"=-15!6ﾝ", 0, 44, 230, 3},
                       {"① a!bﾝ*c!dﾝ=ac!bdﾝ ", 0, 44, 320, 5},
                       {"! ﾝの中どうし、外どうしかける", 0, 132, 380, 7},
                       {"=2!3ﾝ*2!5ﾝ", 0, second, 170, 0},
                       {"=4!15ﾝ", 0, second, 240, 3},
                       {"② a!bﾝにしてから計算する", 0, 44, 460, 5},
                   });
  EXPECT_EQ(log.Group(0), (V{"例7 次の計算をしなさい。", "(1) -3!2ﾝ*5!3ﾝ", "(2) !12ﾝ*!20ﾝ"}));
  EXPECT_EQ(log.Group(3), (V{"① a!bﾝ*c!dﾝ=ac!bdﾝ ", "! ﾝの中どうし、外どうしかける"}));
  EXPECT_EQ(log.Group(6), V{"② a!bﾝにしてから計算する"});
  ExpectChainValue("-3!2ﾝ*5!3ﾝ=-3*5*!2ﾝ*!3ﾝ=-15!6ﾝ", -15 * std::sqrt(6.0));
  ExpectChainValue("!12ﾝ*!20ﾝ=2!3ﾝ*2!5ﾝ=4!15ﾝ", 4 * std::sqrt(15.0));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
}

// ---------------------------------------------------------------------------
// 問8

TEST_F(Unit5Test, Problem8) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, ShowProblem8Answers, 28));
  const std::vector<double> answers = {6 * std::sqrt(6.0), 12, 7 * std::sqrt(6.0), 6 * std::sqrt(5.0),
                                       18 * std::sqrt(2.0), 15 * std::sqrt(17.0), 20 * std::sqrt(3.0),
                                       18 * std::sqrt(3.0)};
  const std::vector<std::string> chains = Chains(4);
  ASSERT_EQ(chains.size(), answers.size());
  for (size_t i = 0; i < chains.size(); ++i) ExpectChainValue(chains[i], answers[i]);

  ExpectPlaced(rt, {
                       {"問8 解答", 0, 88, 30, 3},
                       {"(1) !18ﾝ*!12ﾝ", 0, 44, 110, 0},
                       {"=12", 0, 88, 600, 3},
                       {"(3) !14ﾝ*!21ﾝ", 0, 572, 30, 0},
                       {"(4) !6ﾝ*!30ﾝ", 0, 572, 360, 0},
                       {"=6!5ﾝ", 0, 616, 600, 3},
                       {"(5) 3!3ﾝ*2!6ﾝ", 0, 44, 30, 0},
                       {"=6*3!2ﾝ", 0, 88, 225, 0},
                       {"=18!2ﾝ", 0, EndX("=6*3!2ﾝ", 88), 225, 3},
                       {"(6) !45ﾝ*!85ﾝ", 0, 44, 300, 0},
                       {"=15!17ﾝ", 0, 88, 560, 3},
                       {"(7) !80ﾝ*!15ﾝ", 0, 572, 35, 0},
                       {"=!16*5ﾝ*!5*3ﾝ", 0, 616, 100, 0},
                       {"=20!3ﾝ", 0, 616, 295, 3},
                       {"(8) !18ﾝ*!54ﾝ", 0, 660, 370, 0},
                       {"=!18ﾝ*!18*3ﾝ", 0, 704, 435, 0},
                       {"=18!3ﾝ", 0, 704, 565, 3},
                   });
  // The title waits alone; most answers come with the next problem; page 1
  // goes after the key that follows the answer to (4).
  EXPECT_EQ(log.Group(0), V{"問8 解答"});
  EXPECT_EQ(log.Group(3), (V{"=6!6ﾝ", "(2) !8ﾝ*!18ﾝ"}));
  EXPECT_EQ(log.Group(12), V{"=6!5ﾝ"});
  EXPECT_EQ(log.Group(13), V{"(5) 3!3ﾝ*2!6ﾝ"});
  EXPECT_EQ(log.Group(17), (V{"=18!2ﾝ", "(6) !45ﾝ*!85ﾝ"}));
  EXPECT_EQ(log.Group(28), V{"=18!3ﾝ"});
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 2u);
}

// ---------------------------------------------------------------------------
// 問9

TEST_F(Unit5Test, Problem9) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, ShowProblem9Answers, 19));
  // The problems are divisions: read each as the fraction it is written as next.
  std::vector<std::string> chains = Chains(3);
  const std::vector<double> answers = {std::sqrt(15.0) / 5, 2 * std::sqrt(15.0) / 5, -std::sqrt(14.0) / 3,
                                       4 * std::sqrt(3.0) / 3};
  ASSERT_EQ(chains.size(), answers.size());
  for (size_t i = 0; i < chains.size(); ++i) {
    std::string& c = chains[i];
    c = "ﾀ" + c.substr(0, c.find('=')) + "ﾀ" + c.substr(c.find('='));
    ExpectChainValue(c, answers[i]);
  }
  ExpectPlaced(rt, {
                       {"問9 解答", 0, 88, 30, 3},
                       {"(1)!3ﾝ/!5ﾝ", 0, 44, 120, 0},
                       {"=ﾀ!3ﾝ*!5ﾝ/!5ﾝ*!5ﾝﾀ", 0, 88, 350, 0},
                       {"=ﾀ!15ﾝ/5ﾀ", 0, 88, 490, 3},
                       {"(2)!12ﾝ/!5ﾝ", 0, 440, 30, 0},
                       {"=ﾀ2!3ﾝ/!5ﾝﾀ", 0, EndX("=ﾀ!12ﾝ/!5ﾝﾀ", 484), 120, 0},
                       {"=ﾀ2!15ﾝ/5ﾀ", 0, 484, 400, 3},
                       {"(3)7!2ﾝ/(-!63ﾝ)", 0, 792, 30, 0},
                       {"=-ﾀ7!2ﾝ/3!7ﾝﾀ", 0, EndX("=-ﾀ7!2ﾝ/!63ﾝﾀ", 836), 120, 0},
                       {"=-ﾀ!14ﾝ/3ﾀ", 0, 836, 540, 3},
                       {"(4)!80ﾝ/!15ﾝ", 0, 44, 30, 0},
                       {"=ﾀ4!5ﾝ*!5ﾝ*!3ﾝ/15ﾀ", 0, 88, 390, 0},
                       {"=ﾀ4!3ﾝ/3ﾀ", 0, 88, 570, 3},
                   });
  EXPECT_EQ(log.Group(0), (V{"問9 解答", "(1)!3ﾝ/!5ﾝ"}));
  EXPECT_EQ(log.Group(12), V{"=-ﾀ!14ﾝ/3ﾀ"});
  EXPECT_EQ(log.Group(13), V{"(4)!80ﾝ/!15ﾝ"});
  // The page, then only the left column x 0 to 440 before (4).
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 440, 1300).size(), 1u);
}

// ---------------------------------------------------------------------------
// 例9 explained

TEST_F(Unit5Test, Example9Explained) {
  const float x2 = EndX("(1) !18ﾝ/(-!7ﾝ)", 36) + 176;
  // Where the minus signs and fractions of (1) stand: each after the text before.
  const float minusX = EndX("=", 108), fractionX = EndX("-", minusX);
  const float secondMinusX = EndX("=", EndX("ﾀ!18ﾝ/!7ﾝﾀ", fractionX));
  const float secondFractionX = EndX("-", secondMinusX);
  rt.ClearFormulas();
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, ShowExample9Explained, 12));
  ExpectPlaced(rt, {
                       {"例9 次の計算をしなさい。", 0, 36, 30, 0},
                       {"(1) !18ﾝ/(-!7ﾝ)", 0, 36, 90, 3},
                       {"(2) 7!3ﾝ/!15ﾝ", 0, x2 - 72, 30, 3},
                       {"=", 0, 108, 180, 0},
                       {"-", 0, minusX, 180, 5},
                       {"ﾀ!18ﾝ/!7ﾝﾀ", 0, fractionX, 180, 0},
                       {"-", 1, secondMinusX, 180, 5},
                       {"ﾀ3!2ﾝ/!7ﾝﾀ", 0, secondFractionX, 180, 7},
                       {"=", 2, 108, 270, 0},
                       {"=", 3, 108, 360, 3},
                       {"ﾀ3!14ﾝ/7ﾀ", 0, fractionX, 360, 3},
                       {"①-は最初に処理する", 0, 72, 450, 5},
                       {"②a!bﾝにしてから計算する。", 0, 72, 510, 5},
                       {"=ﾀ7!3ﾝ/!15ﾝﾀ", 0, x2, 120, 0},
                       {"=ﾀ7!3ﾝ*!3ﾝ*!5ﾝ/15ﾀ", 0, x2, 300, 7},
                       {"=ﾀ7!5ﾝ/5ﾀ", 0, x2, 480, 3},
                       {"③共通な因数をさがし、(! ﾝ)\\2をつくる", 0, x2 - 36, 550, 5},
                       {"教科書P56 問9をしなさい。", 0, 44, 600, 0},
                   });
  EXPECT_EQ(CountOf(rt, "-"), 4);
  for (const auto& f : lessontest::FormulasWith(rt, "-")) EXPECT_EQ(f.colour, 5);
  EXPECT_EQ(log.Group(0), (V{"例9 次の計算をしなさい。", "(1) !18ﾝ/(-!7ﾝ)", "(2) 7!3ﾝ/!15ﾝ"}));
  EXPECT_EQ(log.Group(1), (V{"=", "-", "ﾀ!18ﾝ/!7ﾝﾀ"}));
  EXPECT_EQ(log.Group(12), V{"教科書P56 問9をしなさい。"});

  // Both workings by value, (1) read along its rows, (2) down its column.
  std::string first, second;
  for (const FormulaNote& f : LessonFormulas(rt)) {
    if (f.y >= 180 && f.y <= 360 && f.x < x2 - 72) first += f.text;
    if (Near(f.x, x2) && f.y >= 120) second += f.text;
  }
  ExpectChainValue(first, -std::sqrt(18.0 / 7));
  ExpectChainValue(second, 7 * std::sqrt(3.0) / std::sqrt(15.0));
}

// ---------------------------------------------------------------------------
// The summary

TEST_F(Unit5Test, Summary) {
  ASSERT_TRUE(RunsWithExactly(rt, ShowMulDivSummary, 0));
  ExpectPlaced(rt, {
                       {" <乗除まとめ>", 0, 0, 30, 7},
                       {"(1)a!bﾝ*c!dﾝ=ac!bdﾝ   ", 0, 44, 100, 3},
                       {"(2)!aﾝ/!bﾝ=ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ", 0, 44, 210, 3},
                       {"(3)a!bﾝ にする", 0, 44, 320, 3},
                       {"①平方数 ②共通因数からa^2をつくる", 0, 88, 380, 0},
                       {"(4)分母の有理化", 0, 44, 440, 3},
                       {"①分母の! ﾝを分母・分子にかける", 0, 88, 500, 0},
                       {"②約分を忘れない", 0, 88, 560, 0},
                       {"(5)その他", 0, 572, 90, 3},
                       {"①－は最初に処理する", 0, 616, 150, 0},
                       {"②近似値は、10^2,100^2を利用する", 0, 616, 210, 0},
                   });
  EXPECT_EQ(LessonFormulas(rt).size(), 11u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1500).size(), 1u);
}

}  // namespace
