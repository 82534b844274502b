// Unit 2, items ① and ③: the practice drills on the square roots of a
// number, each generator swept through its range with fixed draws and every
// answer checked by value against its question; the rows, their erases and
// the fixed texts around them.
#include <set>

#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::Draw;
using lessontest::EndX;
using lessontest::ExpectPlaced;
using lessontest::RowsAfter;
using lessontest::SweepKeys;
using lessontest::ValueOf;
using Rows = std::vector<std::vector<std::string>>;

// A practice screen: its routine, the keys before its drills and after them,
// and the draws of one ordinary example of each of its three drills.
struct Practice {
  void (*screen)();
  int waitsBefore, waitsAfter;
  std::vector<std::vector<float>> ordinary;
};
const Practice kSquareRoots = {
    SquareRootPractice, 6, 4, {{Draw(5, 1, 15)}, {Draw(3, 1, 9)}, {Draw(1, 1, 4), Draw(1, 1, 4)}}};
const Practice kRootNotation = {
    RootNotationPractice,
    5,
    7,
    {{Draw(2, 2, 18), Draw(1, 1, 15), Draw(1, 1, 2)}, {Draw(1, 1, 19)}, {Draw(1, 1, 4), Draw(1, 1, 4)}}};
const char* const kLabels[3] = {"① ", "② ", "③ "};

// The numerator and denominator of "ﾀp/qﾀ".
std::pair<int, int> FractionOf(const std::string& text) {
  const std::string mark = "ﾀ";
  EXPECT_EQ(text.rfind(mark, 0), 0u) << text;
  const size_t slash = text.find('/');
  const std::string num = text.substr(mark.size(), slash - mark.size());
  const std::string den = text.substr(slash + 1, text.size() - slash - 1 - mark.size());
  return {std::stoi(num), std::stoi(den)};
}

class Unit2Practice : public ScriptedTest {
 protected:
  // Runs the screen with drill `drill` (1 to 3) showing one example for each
  // entry of `examples` and the other drills one example each: the question
  // and answer of each example of the swept drill.
  Rows Sweep(const Practice& p, int drill, const std::vector<std::vector<float>>& examples) {
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    std::string keys = AnyKeys(p.waitsBefore) + SweepKeys(rt, drill, examples, p.ordinary, {1, 1, 1});
    keys += AnyKeys(p.waitsAfter);
    EXPECT_TRUE(lessontest::RunWithKeys(rt, p.screen, keys));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    Rows rows = RowsAfter(rt, "練習 ", kLabels[drill - 1], 0, 2);
    EXPECT_EQ(rows.size(), examples.size());
    return rows;
  }
};

// ① drills 1 and 2: n² for n from 1 to 15 and 0.n² for n from 1 to 9,
// answered "r と -r" with r² the number asked about.
TEST_F(Unit2Practice, SquareRootsOfSquares) {
  for (int drill : {1, 2}) {
    SCOPED_TRACE(drill);
    const int most = drill == 1 ? 15 : 9;
    std::vector<std::vector<float>> examples;
    for (int n = 1; n <= most; ++n) examples.push_back({Draw(n, 1, most)});
    std::set<double> roots;
    for (const auto& row : Sweep(kSquareRoots, drill, examples)) {
      ASSERT_EQ(row.size(), 2u);
      const size_t at = row[1].find("と-");
      ASSERT_NE(at, std::string::npos) << row[1];
      const std::string root = row[1].substr(0, at);
      EXPECT_EQ(row[1].substr(at + std::string("と-").size()), root);
      EXPECT_NEAR(ValueOf(root) * ValueOf(root), ValueOf(row[0]), 1e-9) << row[0] << " " << row[1];
      roots.insert(ValueOf(root) * (drill == 1 ? 1 : 10));
    }
    EXPECT_EQ(roots.size(), static_cast<size_t>(most));
  }
  EXPECT_EQ(Sweep(kSquareRoots, 1, {{Draw(15, 1, 15)}}).at(0), (std::vector<std::string>{"225", "15と-15"}));
  EXPECT_EQ(Sweep(kSquareRoots, 2, {{Draw(3, 1, 9)}, {Draw(4, 1, 9)}}),
            (Rows{{"0.09", "0.3と-0.3"}, {"0.16", "0.4と-0.4"}}));
}

// ① drill 3: every pick of the table; a denominator of 1 draws both again,
// so p is 1, 2, 3 or 5 and q another of 2, 3, 5, 7.
TEST_F(Unit2Practice, SquareRootsOfFractions) {
  std::vector<std::vector<float>> examples;
  for (int first = 1; first <= 4; ++first)
    for (int second = 1; second <= 4; ++second) examples.push_back(FractionPick(first, second));
  std::set<std::pair<int, int>> pairs;
  for (const auto& row : Sweep(kSquareRoots, 3, examples)) {
    const size_t at = row[1].find("と-");
    const std::string root = row[1].substr(0, at);
    EXPECT_EQ(row[1], root + "と-" + root);
    const auto [p, q] = FractionOf(root);
    EXPECT_NE(q, 1);
    EXPECT_NE(p, q);
    EXPECT_NE(p, 7);
    EXPECT_EQ(FractionOf(row[0]), std::make_pair(p * p, q * q));
    EXPECT_NEAR(ValueOf(root) * ValueOf(root), ValueOf(row[0]), 1e-9);
    pairs.insert({p, q});
  }
  EXPECT_EQ(pairs.size(), 13u);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
}

// The rows at 430, 490 and 570 (the third 20 below its place), each example
// erasing the left 600 units from its row down; 0 and -7 in the right column.
TEST_F(Unit2Practice, SquareRootRows) {
  rt.PushRandoms({Draw(15, 1, 15), Draw(2, 1, 15), Draw(4, 1, 9), Draw(1, 1, 4), Draw(1, 1, 4)});
  const std::string keys = AnyKeys(6) + Keys(1, "0") + Keys(1, "1") + Keys(1, "1") + Keys(1, "1") + AnyKeys(4);
  ASSERT_TRUE(lessontest::RunWithKeys(rt, SquareRootPractice, keys));
  ASSERT_EQ(rt.KeysLeft(), 0u);
  ExpectPlaced(rt, {
                       {"<P45Q>", 0, 40, 30, 7},
                       {"3^2=9,", 0, 80, 80, 0},
                       {"<平方根>", 0, 80, 150, 5},
                       {"①", 0, 40, 200, 3},
                       {"③", 0, 40, 300, 3},
                       {"練習 ", 0, 40, 370, 7},
                       {"① ", 1, 80, 430, 0},
                       {"4", 0, EndX("① ", 80), 430, 3},
                       {"2と-2", 0, EndX("4", EndX("① ", 80)) + 50, 430, 5},
                       {"② ", 0, 80, 490, 0},
                       {"③ ", 0, 80, 570, 0},
                       {"ﾀ1/4ﾀ", 0, EndX("③ ", 80), 570, 3},
                       {"④ ", 0, 520, 430, 0},
                       {"⑤ ", 0, 520, 490, 0},
                       {"なし", 0, EndX("-7", EndX("⑤ ", 520)) + 50, 490, 5},
                       {"教科書P45 問1　をしなさい。", 0, 520, 570, 7},
                   });
  EXPECT_EQ(lessontest::CountOf(rt, "225"), 1) << "the first example, erased but drawn";
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 430, 600, 1030).size(), 2u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 490, 600, 1090).size(), 1u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 550, 600, 1150).size(), 1u);
}

// ③ drill 1: a whole number from 2 to 19 that is not a square (4, 9 and 16
// become 5, 10 and 17), or the square of one from 1 to 15, at even odds.
TEST_F(Unit2Practice, WholeNumberRoots) {
  std::vector<std::vector<float>> examples;
  for (int n = 2; n <= 19; ++n) examples.push_back({Draw(n, 2, 18), Draw(1, 1, 15), Draw(1, 1, 2)});
  for (int m = 1; m <= 15; ++m) examples.push_back({Draw(2, 2, 18), Draw(m, 1, 15), Draw(2, 1, 2)});
  std::multiset<int> nonSquares;
  std::set<int> squares;
  for (const auto& row : Sweep(kRootNotation, 1, examples)) {
    ASSERT_EQ(row[1].rfind("@", 0), 0u) << row[1];
    const double root = ValueOf(WithoutPlusMinus(row[1]));
    EXPECT_NEAR(root * root, ValueOf(row[0]), 1e-9) << row[0] << " " << row[1];
    const int n = std::stoi(row[0]);
    if (row[1].find('!') != std::string::npos) {
      EXPECT_EQ(row[1], "@!" + row[0] + "ﾝ");
      nonSquares.insert(n);
    } else {
      EXPECT_EQ(row[1], "@" + std::to_string(static_cast<int>(root)));
      squares.insert(n);
    }
  }
  EXPECT_EQ(nonSquares, (std::multiset<int>{2, 3, 5, 5, 6, 7, 8, 10, 10, 11, 12, 13, 14, 15, 17, 17, 18, 19}));
  EXPECT_EQ(squares, (std::set<int>{1, 4, 9, 16, 25, 36, 49, 64, 81, 100, 121, 144, 169, 196, 225}));
}

// ③ drill 2: the 19 decimals; 0.10 and 0.16 never.
TEST_F(Unit2Practice, DecimalRoots) {
  std::vector<std::vector<float>> examples;
  for (int n = 1; n <= 19; ++n) examples.push_back({Draw(n, 1, 19)});
  std::set<std::string> asked;
  for (const auto& row : Sweep(kRootNotation, 2, examples)) {
    EXPECT_EQ(row[1], "@!" + row[0] + "ﾝ");
    asked.insert(row[0]);
  }
  EXPECT_EQ(asked, (std::set<std::string>{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "0.11", "0.12",
                                          "0.13", "0.14", "0.15", "0.17", "0.18", "0.19", "0.21", "0.22"}));
}

// ③ drill 3: a/b of two different numbers of 2, 3, 5, 7, 11, 11 never on top,
// under one tall radical.
TEST_F(Unit2Practice, FractionRoots) {
  std::vector<std::vector<float>> examples;
  for (int first = 1; first <= 4; ++first)
    for (int second = 1; second <= 4; ++second) examples.push_back({Draw(first, 1, 4), Draw(second, 1, 4)});
  std::set<std::pair<int, int>> pairs;
  for (const auto& row : Sweep(kRootNotation, 3, examples)) {
    EXPECT_EQ(row[1], "@#" + row[0] + "ﾝ");
    const auto [a, b] = FractionOf(row[0]);
    EXPECT_NE(a, b);
    EXPECT_NE(a, 11);
    const double root = ValueOf(WithoutPlusMinus(row[1]));
    EXPECT_NEAR(root * root, static_cast<double>(a) / b, 1e-9);
    pairs.insert({a, b});
  }
  EXPECT_EQ(pairs.size(), 16u);
  EXPECT_EQ(pairs.count({2, 11}), 1u);
}

// The example with its note beside it, the rows at 340, 406 and 486, and the
// answers to problem 2 in a column from x 680, level with the practice.
TEST_F(Unit2Practice, RootNotationPlaces) {
  ASSERT_TRUE(lessontest::RunWithKeys(rt, RootNotationPractice, lessontest::KeysThrough(ScreenNamed("RootNotation"))));
  const FormulaNote answers = lessontest::FormulasWith(rt, "!50ﾝと-!50ﾝ").at(0);
  const float noteX = EndX(answers.text, answers.x) + 30;
  ExpectPlaced(rt, {
                       {"例 ", 0, 40, 30, 3},
                       {"① ", 0, 80, 80, 0},
                       {"50", 0, EndX(" 　② ", EndX("25", EndX("① ", 80)) + 70), 80, 3},
                       {"① ", 1, 80, 140, 0},
                       {"!50ﾝと-!50ﾝ", 0, answers.x, 140, 5},
                       {"正のほうを!50ﾝ,", 0, noteX, 80, 3},
                       {"負のほうを-!50ﾝと書く", 0, noteX, 140, 3},
                       {"2つの平方根を、", 0, 40, 200, 3},
                       {"練習 ", 0, 40, 280, 7},
                       {"① ", 2, 80, 340, 0},
                       {"② ", 1, 80, 406, 0},
                       {"③ ", 0, 80, 486, 0},
                       {"教科書P46 問2 をしなさい。", 0, 40, 570, 7},
                       {"<問2 解答>", 0, 680, 280, 7},
                       {"(1)", 0, 680, 340, 0},
                       {"3", 0, 761, 340, 3},
                       {"(2)", 0, 680, 395, 0},
                       {"10", 0, EndX("(2)", 680), 395, 3},
                       {"(3)", 0, 680, 455, 0},
                       {"(4)", 0, 680, 535, 0},
                       {"@#ﾀ3/7ﾀﾝ", 0, EndX("ﾀ3/7ﾀ", EndX("(4)", 680)) + 30, 535, 5},
                   });
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 330, 600, 930).size(), 1u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 400, 600, 1000).size(), 1u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 466, 600, 1066).size(), 1u);
  EXPECT_EQ(LessonLayout.LabelColumn, 680);
  EXPECT_EQ(LessonLayout.LeftMargin, 761);
}

// The helpers both practices draw with.
TEST_F(Unit2Practice, PickTwoFromTable) {
  for (int first = 1; first <= 4; ++first)
    for (int second = 1; second <= 4; ++second) {
      rt.PushRandoms({Draw(first, 1, 4), Draw(second, 1, 4)});
      units1to3::PickTwoFromTable({10, 20, 30, 40, 50}, 21, 22);
      const float a = NumberWork.NumArr[21], b = NumberWork.NumArr[22];
      EXPECT_EQ(a, 10.0f * static_cast<float>(first));
      EXPECT_NE(a, b);
      EXPECT_EQ(b, 10.0f * static_cast<float>(second < first ? second : second + 1));
    }
}

}  // namespace
