// Unit 3, items ① and ③: examples 3 and 4 with their drills. Every
// generator swept through its range with fixed draws, every "=" of every
// worked example checked by value, and the rows, erases and fixed texts.
#include <set>

#include "numbers/numbers.h"
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::Draw;
using lessontest::EndX;
using lessontest::ExpectPlaced;
using lessontest::IsSquare;
using lessontest::RowsAfter;
using lessontest::SweepKeys;
using lessontest::ValueOf;
using Rows = std::vector<std::vector<std::string>>;

const char* const kExample3Labels[5] = {"①", "②", "③", "④", "⑤"};

// The draws of GenNonSquareRoot for n, with n = 2 after it where n is a square.
std::vector<float> NonSquareDraws(int n) {
  std::vector<float> draws = {Draw(n, 2, 95)};
  if (IsSquare(n)) draws.push_back(Draw(2, 2, 95));
  return draws;
}

// The texts of a row joined: a worked chain such as "!12^2ﾝ=!144ﾝ=12".
std::string Chain(const std::vector<std::string>& row) {
  std::string chain;
  for (const std::string& text : row) chain += text;
  return chain;
}

class Unit3Examples : public ScriptedTest {
 protected:
  // Example 3 with drill `drill` (1 to 5) showing one example for each entry
  // of `examples`: the texts after each of its labels, 2 for ① to ③ (the
  // question and the answer), 3 for ④ and ⑤ (with the middle step).
  Rows SweepExample3(int drill, const std::vector<std::vector<float>>& examples) {
    const std::vector<std::vector<float>> ordinary = {{Draw(5, 1, 15), Draw(1, 1, 2)},
                                                      {Draw(3, 1, 9), Draw(1, 1, 2)},
                                                      {Draw(1, 1, 4), Draw(1, 1, 4), Draw(1, 1, 2)},
                                                      {Draw(12, 1, 15)},
                                                      {Draw(7, 1, 9)}};
    const std::string keys = AnyKeys(7) + SweepKeys(rt, drill, examples, ordinary, {1, 1, 1, 2, 2});
    return Run(ShowSquareOfRootExample3, keys + AnyKeys(2), "練習 ", kExample3Labels[drill - 1], 3, drill <= 3 ? 2 : 3,
               examples.size());
  }

  // Example 4 with drill `drill` (0 the review, 1 ①, 2 ②) showing one
  // example for each n of `radicands`.
  Rows SweepExample4(int drill, const std::vector<int>& radicands) {
    std::vector<std::vector<float>> examples;
    for (int n : radicands) examples.push_back(NonSquareDraws(n));
    const std::vector<std::vector<float>> ordinary(3, NonSquareDraws(13));
    std::string keys = AnyKeys(14) + SweepKeys(rt, drill + 1, examples, ordinary, {1, 1, 1});
    keys += AnyKeys(6);
    if (drill == 0) return Run(ShowSquareOfRootExample4, keys, "課題 ", "復習 ", 7, 5, radicands.size());
    return Run(ShowSquareOfRootExample4, keys, "例4 ", drill == 1 ? "①" : "②", 3, 2, radicands.size());
  }

 private:
  Rows Run(void (*screen)(), const std::string& keys, const std::string& from, const std::string& label, int colour,
           size_t count, size_t examples) {
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    EXPECT_TRUE(lessontest::RunWithKeys(rt, screen, keys));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    Rows rows = RowsAfter(rt, from, label, colour, count);
    EXPECT_EQ(rows.size(), examples);
    return rows;
  }
};

// ① to ③: ±√(n²), ±√(0.n²), ±√(p²/q²) with both signs; the answer is the
// root with the question's sign, and the chain holds.
TEST_F(Unit3Examples, Example3SignedRoots) {
  for (int drill = 1; drill <= 3; ++drill) {
    SCOPED_TRACE(drill);
    std::vector<std::vector<float>> examples;
    for (int sign = 1; sign <= 2; ++sign) {
      if (drill == 3) {
        for (int first = 1; first <= 4; ++first)
          for (int second = 1; second <= 4; ++second) {
            examples.push_back(FractionPick(first, second));
            examples.back().push_back(Draw(sign, 1, 2));
          }
      } else {
        const int most = drill == 1 ? 15 : 9;
        for (int n = 1; n <= most; ++n) examples.push_back({Draw(n, 1, most), Draw(sign, 1, 2)});
      }
    }
    std::set<double> answers;
    for (const auto& row : SweepExample3(drill, examples)) {
      ASSERT_EQ(row.size(), 2u);
      const std::string chain = Chain(row);
      const double answer = ValueOf(row[1]);
      lessontest::ExpectChainValue(chain, answer);
      EXPECT_EQ(row[0][0] == '-', answer < 0) << chain;
      EXPECT_FALSE(lessontest::HasDoubledSign(chain)) << chain;
      if (drill == 3) {
        EXPECT_EQ(row[0].substr(row[0][0] == '-' ? 1 : 0, 1), "#") << "one tall radical";
      }
      answers.insert(answer);
    }
    EXPECT_EQ(answers.size(), drill == 1 ? 30u : drill == 2 ? 18u : 26u);
  }
  EXPECT_EQ(SweepExample3(1, {{Draw(15, 1, 15), Draw(2, 1, 2)}}).at(0), (std::vector<std::string>{"-!225ﾝ=", "-15"}));
  EXPECT_EQ(SweepExample3(2, {{Draw(4, 1, 9), Draw(1, 1, 2)}}).at(0), (std::vector<std::string>{"!0.16ﾝ=", "0.4"}));
  EXPECT_EQ(SweepExample3(3, {{Draw(4, 1, 4), Draw(2, 1, 4), Draw(1, 1, 2)}}).at(0),
            (std::vector<std::string>{"#ﾀ25/4ﾀﾝ=", "ﾀ5/2ﾀ"}));
}

// ④ √(n^2) = √(n²) = n and ⑤ √((-n)^2) = √(n²) = n: the answer is positive.
TEST_F(Unit3Examples, Example3SquaresUnderTheRoot) {
  for (int drill : {4, 5}) {
    SCOPED_TRACE(drill);
    const int most = drill == 4 ? 15 : 9;
    std::vector<std::vector<float>> examples;
    for (int n = 1; n <= most; ++n) examples.push_back({Draw(n, 1, most)});
    int n = 0;
    for (const auto& row : SweepExample3(drill, examples)) {
      ++n;
      ASSERT_EQ(row.size(), 3u);
      lessontest::ExpectChainValue(Chain(row), n);
      EXPECT_EQ(row[2], std::to_string(n));
    }
  }
  EXPECT_EQ(SweepExample3(4, {{Draw(12, 1, 15)}}).at(0), (std::vector<std::string>{"!12^2ﾝ=", "!144ﾝ=", "12"}));
  EXPECT_EQ(SweepExample3(5, {{Draw(7, 1, 9)}}).at(0), (std::vector<std::string>{"!(-7)^2ﾝ=", "!49ﾝ=", "7"}));
}

// The rows at 220, 290, 380, 470 and 540, their erases, and the rule
// between the rows of ④ and ⑤, right of ⑤'s answer.
TEST_F(Unit3Examples, Example3Places) {
  ASSERT_TRUE(lessontest::RunWithKeys(rt, ShowSquareOfRootExample3, lessontest::KeysThrough(ScreenNamed("Example3"))));
  const float rowY[5] = {220, 290, 380, 470, 540};
  std::vector<lessontest::Placed> places = {
      {"例3 ", 0, 40, 30, 7},
      {"問  ", 0, 40, 90, 3},
      {"!25ﾝ=", 0, EndX("問  ", 40), 90, 0},
      {"5", 0, EndX("!25ﾝ=", EndX("問  ", 40)), 90, 5},
      {",-!25ﾝ=", 0, EndX("!25ﾝ=", EndX("問  ", 40)) + 108, 90, 0},
      {"-5", 0, EndX(",-!25ﾝ=", EndX("!25ﾝ=", EndX("問  ", 40)) + 108), 90, 5},
      {"練習 ", 0, 40, 150, 7},
      {"教科書P46 問3　をやろう。", 0, 40, 590, 7},
  };
  for (int d = 0; d < 5; ++d) places.push_back({kExample3Labels[d], 0, 80, rowY[d], 3});
  ExpectPlaced(rt, places);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 210, 800, 280).size(), 1u) << "① erases only its band";
  for (float top : {280.0f, 350.0f, 450.0f, 530.0f})
    EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, top, 600, top + 600).size(), 1u) << top;
  const auto fifth = RowsAfter(rt, "練習 ", "⑤", 3, 3).at(0);
  const FormulaNote answer = lessontest::FormulasWith(rt, fifth[2]).back();
  const FormulaNote rule = lessontest::FormulasWith(rt, "a>0").at(0);
  EXPECT_EQ(rule.x, EndX(answer.text, answer.x) + 100);
  EXPECT_EQ(rule.y, 510);
  EXPECT_EQ(rule.colour, 5);
}

// Every n from 2 to 96 that is not a square can be drawn; a square (and 1
// never comes) is drawn again.
TEST_F(Unit3Examples, GenNonSquareRoot) {
  rt.RequireScriptedRandoms(true);
  std::set<int> accepted;
  for (int v = 2; v <= 96; ++v) {
    rt.PushRandoms(NonSquareDraws(v));
    GenNonSquareRoot();
    EXPECT_EQ(rt.RandomsLeft(), 0u) << v;
    const int n = static_cast<int>(NumberWork.NumArr[1]);
    EXPECT_EQ(n, IsSquare(v) ? 2 : v);
    EXPECT_EQ(NumberWork.NumText[1], std::to_string(n));
    EXPECT_EQ(NumberWork.TaskText[1], "!" + std::to_string(n) + "ﾝ");
    EXPECT_NE(RootWork.RootRadicand, 1);
    if (!IsSquare(v)) accepted.insert(n);
  }
  EXPECT_EQ(accepted.size(), 87u);
  // Squares one after another: drawn again until one is not.
  rt.PushRandoms({Draw(4, 2, 95), Draw(81, 2, 95), Draw(96, 2, 95)});
  GenNonSquareRoot();
  EXPECT_EQ(NumberWork.NumArr[1], 96);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
}

// The review, ① (√n)² = n and ② (-√n)² = n, for every n the generator gives.
TEST_F(Unit3Examples, Example4Drills) {
  std::vector<int> radicands;
  for (int n = 2; n <= 96; ++n) radicands.push_back(n);
  auto shown = [](int v) { return IsSquare(v) ? 2 : v; };
  int i = 0;
  for (const auto& row : SweepExample4(0, radicands)) {
    const std::string n = std::to_string(shown(radicands[static_cast<size_t>(i++)]));
    EXPECT_EQ(row, (std::vector<std::string>{"@!" + n + "ﾝ", "は", "①", "の平方根である。", n}));
  }
  for (int drill : {1, 2}) {
    SCOPED_TRACE(drill);
    i = 0;
    for (const auto& row : SweepExample4(drill, radicands)) {
      const int n = shown(radicands[static_cast<size_t>(i++)]);
      EXPECT_EQ(row[0], (drill == 1 ? "(!" : "(-!") + std::to_string(n) + "ﾝ)\\2=");
      lessontest::ExpectChainValue(Chain(row), n);
    }
  }
}

// Where things stand: the task, the review line and its box, example 4's
// rows with their erases, the rule, the pointer and problem 4.
TEST_F(Unit3Examples, Example4Places) {
  lessontest::RevealLog log(rt);
  rt.PushRandoms({Draw(12, 2, 95), Draw(31, 2, 95), Draw(59, 2, 95)});
  ASSERT_TRUE(lessontest::RunWithKeys(rt, ShowSquareOfRootExample4, lessontest::KeysThrough(ScreenNamed("Example4"))));
  EXPECT_EQ(log.Group(13), std::vector<std::string>{"(平方根)^2=もとの数"}) << "the task's rule comes last";
  const float instructionEnd = EndX("次の数をいいなさい。", EndX("課題 ", 40));
  const float boxX = EndX("は", EndX("@!12ﾝ", EndX("復習 ", 40))) + 10;
  ExpectPlaced(rt, {
                       {"課題 ", 0, 40, 30, 7},
                       {"(平方根)^2=もとの数", 0, instructionEnd + 40, 30, 5},
                       {"(1)", 0, 40, 90, 0},
                       {"(2)", 0, 40, 150, 0},
                       {"復習 ", 0, 40, 220, 7},
                       {"の平方根である。", 0, boxX + 120 + 10, 220, 0},
                       {"例4 ", 0, 40, 290, 7},
                       {"①", 1, 80, 380, 3},
                       {"②", 0, 80, 460, 3},
                       {"教科書P46 問4　をやろう。", 0, 40, 530, 7},
                       {"(1)", 1, 40, 600, 3},
                   });
  // The box of the review, drawn again with its answer over the "①", in 5.
  for (const char* inBox : {"①", "12"}) {
    const FormulaNote f = lessontest::FormulasWith(rt, inBox).at(0);
    EXPECT_GT(f.x, boxX);
    EXPECT_LT(f.x, boxX + 120);
    EXPECT_EQ(f.y, 220 + 3);
    EXPECT_EQ(f.colour, 5);
  }
  const std::vector<DrawOp> boxes = lessontest::FilledBoxesAt(rt, boxX, 216, boxX + 120, 275);
  ASSERT_EQ(boxes.size(), 2u);
  for (const DrawOp& b : boxes) {
    EXPECT_EQ(b.colour, 3);
    EXPECT_EQ(b.fill, 13);
  }
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 200, 800, 800).size(), 1u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 340, 600, 940).size(), 1u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 440, 600, 1040).size(), 1u);
  const FormulaNote rule = lessontest::FormulasWith(rt, "a>0").at(0);
  EXPECT_EQ(rule.x, EndX("59", EndX("(-!59ﾝ)\\2=", EndX("②", 80) + 60)) + 100);
  EXPECT_EQ(rule.y, 410);
  for (const char* chain :
       {"(!7ﾝ)\\2=7", "(-!13ﾝ)\\2=13", "(!16ﾝ)\\2=16", "(!2ﾝ)\\2=2", "(-!2ﾝ)\\2=2", "4^2=16", "(-4)^2=16"})
    lessontest::ExpectChainValue(chain, lessontest::ValueOf(lessontest::SplitAtEquals(chain).back()));
}

}  // namespace
