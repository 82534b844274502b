// The approximation drills of unit 3: the cycles of their question kinds,
// the number texts in single precision, every worked row checked by value,
// the random numbers they draw, and where their boxes stand.
#include <cmath>
#include <string>
#include <vector>

#include "lessons/quorrel/drill_boxes.h"
#include "units2to3_support.h"

namespace {

using namespace lessontest;  // the lesson test kit

// What one question drew before its first key, and what each key filled in.
struct Question {
  std::vector<std::string> drawn;
  std::vector<std::string> fills;
};

class Unit3DrillTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
  // Runs `drill` for `count` questions of `waits` key waits each, with these
  // draws; every key and every draw must be used.
  std::vector<Question> Run(void (*drill)(), int waits, int count, const std::vector<float>& draws = {}) {
    rt.ClearFormulas();
    rt.ClearOps();
    rt.PushRandoms(draws);
    RevealLog log(rt);
    EXPECT_TRUE(lessontest::RunWithKeys(rt, drill, DrillKeys(waits, count)));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_EQ(rt.RandomsLeft(), 0u);
    std::vector<Question> questions;
    const size_t polls = static_cast<size_t>(waits) + 2;  // the waits, then the entry and Enter
    for (size_t q = 0; q < static_cast<size_t>(count); ++q) {
      Question question{log.Group(q * polls), {}};
      for (size_t k = 1; k <= static_cast<size_t>(waits); ++k) question.fills.push_back(log.FirstOf(q * polls + k));
      questions.push_back(question);
    }
    return questions;
  }
  static void ExpectNearlyEqual(double a, double b, const std::string& where) {
    EXPECT_NEAR(a, b, 1e-6 * std::fabs(b)) << where;
  }
};

// Whole numbers: kinds 1 to 6 in turn, the seventh question kind 1 again;
// both multipliers are drawn for every question. Every entry starts at kind
// 1, whatever the counter was left at.
TEST_F(Unit3DrillTest, OneRootIntegerCycle) {
  DrillMemory.DrillRadicand = 5;
  std::vector<float> draws;
  for (int q = 0; q < 7; ++q) draws.insert(draws.end(), {Draw(2 + q % 4, 2, 4), Draw(5 - q % 4, 2, 4)});
  const auto questions = Run(OneRootIntegerDrill, units2to3::kIntegerWaits, 7, draws);
  // Kind 3 takes the m of its own question (4), kind 6 its n (4).
  const std::vector<std::vector<std::string>> expected = {
      {"!200ﾝ", "!2ﾝ", "1.414", "10", "14.14"},     {"!20000ﾝ", "!2ﾝ", "1.414", "100", "141.4"},
      {"!32ﾝ", "!2ﾝ", "1.414", "4", "5.656"},       {"!300ﾝ", "!3ﾝ", "1.732", "10", "17.32"},
      {"!30000ﾝ", "!3ﾝ", "1.732", "100", "173.2"},  {"!48ﾝ", "!3ﾝ", "1.732", "4", "6.928"},
      {"!200ﾝ", "!2ﾝ", "1.414", "10", "14.14"},
  };
  for (size_t q = 0; q < questions.size(); ++q) {
    const std::string where = "question " + std::to_string(q + 1);
    const auto& e = expected[q];
    const Question& got = questions[q];
    EXPECT_EQ(got.drawn, (std::vector<std::string>{"例5 " + e[1] + "=" + e[2] + "として、次の数の値を求めなさい。",
                                                   e[0] + "=", "①", e[1] + "=", "②", "*" + e[2] + "=", "③"}))
        << where;
    EXPECT_EQ(got.fills, (std::vector<std::string>{e[3], e[3], e[4]})) << where;
    EXPECT_NEAR(ValueOf(e[0]), ValueOf(got.fills[0] + e[1]), 1e-9) << where;
    ExpectNearlyEqual(ValueOf(got.fills[1] + "*" + e[2]), ValueOf(got.fills[2]), where);
  }
}

// Decimals: kinds 1 to 4, the fifth question kind 1 again; no random number.
TEST_F(Unit3DrillTest, OneRootDecimalCycle) {
  const auto questions = Run(OneRootDecimalDrill, units2to3::kDecimalWaits, 5);
  const std::vector<std::vector<std::string>> expected = {
      {"!0.02ﾝ", "!2ﾝ", "1.414", "#ﾀ2/100ﾀﾝ", "ﾀ1/10ﾀ", "0.1414"},
      {"!0.0002ﾝ", "!2ﾝ", "1.414", "#ﾀ2/10000ﾀﾝ", "ﾀ1/100ﾀ", "0.01414"},
      {"!0.03ﾝ", "!3ﾝ", "1.732", "#ﾀ3/100ﾀﾝ", "ﾀ1/10ﾀ", "0.1732"},
      {"!0.0003ﾝ", "!3ﾝ", "1.732", "#ﾀ3/10000ﾀﾝ", "ﾀ1/100ﾀ", "0.01732"},
      {"!0.02ﾝ", "!2ﾝ", "1.414", "#ﾀ2/100ﾀﾝ", "ﾀ1/10ﾀ", "0.1414"},
  };
  for (size_t q = 0; q < questions.size(); ++q) {
    const std::string where = "question " + std::to_string(q + 1);
    const auto& e = expected[q];
    const Question& got = questions[q];
    EXPECT_EQ(got.drawn, (std::vector<std::string>{"   " + e[1] + "=" + e[2] + "として、次の数の値を求めなさい。",
                                                   e[0] + "=", "①", "=", "②", "*" + e[1] + "=", "③",
                                                   "*" + e[2] + "=", "④"}))
        << where;
    EXPECT_EQ(got.fills, (std::vector<std::string>{e[3], e[4], e[4], e[5]})) << where;
    EXPECT_NEAR(ValueOf(e[0]), ValueOf(got.fills[0]), 1e-12) << where;
    EXPECT_NEAR(ValueOf(e[0]), ValueOf(got.fills[1] + e[1]), 1e-12) << where;
    ExpectNearlyEqual(ValueOf(got.fills[2] + "*" + e[2]), ValueOf(got.fills[3]), where);
  }
}

// Kinds 3 and 6 for every multiplier: the products as single-precision texts.
TEST_F(Unit3DrillTest, OneRootMultiplierTexts) {
  const std::vector<std::string> m2 = {"2.828", "4.242", "5.656", "7.07"};
  const std::vector<std::string> m3 = {"3.464", "5.196", "6.928", "8.66"};
  for (int v = 2; v <= 5; ++v) {
    for (float kind : {3.0f, 6.0f}) {
      DrillMemory.DrillRadicand = kind;
      rt.PushRandoms({Draw(v, 2, 4), Draw(v, 2, 4)});
      BuildOneRootIntegerQuestion();
      const auto& task = NumberWork.TaskText;
      const std::string root = std::to_string(kind == 3 ? 2 * v * v : 3 * v * v);
      EXPECT_EQ(task[1], "!" + root + "ﾝ");
      EXPECT_EQ(task[4], std::to_string(v));
      EXPECT_EQ(task[5], (kind == 3 ? m2 : m3)[static_cast<size_t>(v - 2)]);
    }
  }
}

TEST_F(Unit3DrillTest, TwoRootKindOrder) {
  std::vector<int> kinds;
  for (int c = 1; c <= 10; ++c) kinds.push_back(TwoRootKind(static_cast<float>(c)));
  EXPECT_EQ(kinds, (std::vector<int>{1, 6, 2, 7, 3, 8, 4, 9, 5, 10}));
}

// The form drill: eleven questions in the kind order, the eleventh √200
// again; √(20n²) and the fixed twenties keep √20 (10√20 is not simplified).
TEST_F(Unit3DrillTest, TwoRootFormCycle) {
  DrillMemory.DrillRadicand = 8;
  std::vector<float> draws;
  for (int q = 0; q < 11; ++q) draws.insert(draws.end(), {Draw(3, 2, 4), Draw(5, 2, 4)});  // m = 3, n = 5
  const auto questions = Run(TwoRootFormDrill, units2to3::kFormWaits, 11, draws);
  const std::vector<std::vector<std::string>> expected = {
      {"!200ﾝ", "100*2", "10", "2"},          {"!2000ﾝ", "100*20", "10", "20"},
      {"!20000ﾝ", "10000*2", "100", "2"},     {"!200000ﾝ", "10000*20", "100", "20"},
      {"!0.02ﾝ", "ﾀ2/100ﾀ", "ﾀ1/10ﾀ", "2"},   {"!0.2ﾝ", "ﾀ20/100ﾀ", "ﾀ1/10ﾀ", "20"},
      {"!0.0002ﾝ", "ﾀ2/10000ﾀ", "ﾀ1/100ﾀ", "2"}, {"!0.002ﾝ", "ﾀ20/10000ﾀ", "ﾀ1/100ﾀ", "20"},
      {"!18ﾝ", "9*2", "3", "2"},              {"!500ﾝ", "25*20", "5", "20"},
      {"!200ﾝ", "100*2", "10", "2"},
  };
  for (size_t q = 0; q < questions.size(); ++q) {
    const std::string where = "question " + std::to_string(q + 1);
    const auto& e = expected[q];
    const Question& got = questions[q];
    // Box ③ is too low for the typesetter's circled number: the box takes
    // no formula, and its placeholder is drawn smaller.
    EXPECT_EQ(got.drawn, (std::vector<std::string>{"  ③が2か20になるように、a!bﾝの形にしなさい。", e[0] + "=",
                                                   "#         ﾝ", "①", "=", "②", "!   ﾝ", ""}))
        << where;
    EXPECT_EQ(got.fills, (std::vector<std::string>{e[1], e[2], e[3]})) << where;
    EXPECT_NEAR(ValueOf(e[0]), ValueOf("!" + got.fills[0] + "ﾝ"), 1e-12) << where;
    EXPECT_NEAR(ValueOf(e[0]), ValueOf(got.fills[1] + "!" + got.fills[2] + "ﾝ"), 1e-12) << where;
  }
}

// The products of box ① are made afresh from the squares on every question.
TEST_F(Unit3DrillTest, TwoRootSquareProductsDoNotGrow) {
  for (int v = 2; v <= 5; ++v) {
    const std::string square = std::to_string(v * v);
    for (int again = 0; again < 2; ++again) {
      DrillMemory.DrillRadicand = 10;
      rt.PushRandoms({Draw(v, 2, 4), Draw(v, 2, 4)});
      BuildTwoRootFormQuestion();
      EXPECT_EQ(NumberWork.AuxText[9], square + "*2");
      EXPECT_EQ(NumberWork.AuxText[10], square + "*20");
      EXPECT_EQ(NumberWork.TaskText[1], "!" + std::to_string(20 * v * v) + "ﾝ");
    }
  }
}

// The value drill draws nothing: after one form question with m = 5 and
// n = 5 its ninth and tenth questions are √50 and √500, with the value texts
// of single precision.
TEST_F(Unit3DrillTest, TwoRootValueUsesTheFormDrillsLastNumbers) {
  Run(TwoRootFormDrill, units2to3::kFormWaits, 1, {Draw(5, 2, 4), Draw(5, 2, 4)});
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);  // the whole screen, after the form drill
  const auto questions = Run(TwoRootValueDrill, units2to3::kValueWaits, 11);
  const std::vector<std::vector<std::string>> expected = {
      {"!200ﾝ", "10", "2", "1.414", "14.14"},         {"!2000ﾝ", "10", "20", "4.472", "44.72"},
      {"!20000ﾝ", "100", "2", "1.414", "141.4"},      {"!200000ﾝ", "100", "20", "4.472", "447.2"},
      {"!0.02ﾝ", "ﾀ1/10ﾀ", "2", "1.414", "0.1414"},   {"!0.2ﾝ", "ﾀ1/10ﾀ", "20", "4.472", "0.4472"},
      {"!0.0002ﾝ", "ﾀ1/100ﾀ", "2", "1.414", "0.01414"}, {"!0.002ﾝ", "ﾀ1/100ﾀ", "20", "4.472", "0.04472"},
      {"!50ﾝ", "5", "2", "1.414", "7.07"},            {"!500ﾝ", "5", "20", "4.472", "22.36"},
      {"!200ﾝ", "10", "2", "1.414", "14.14"},
  };
  for (size_t q = 0; q < questions.size(); ++q) {
    const std::string where = "question " + std::to_string(q + 1);
    const auto& e = expected[q];
    const Question& got = questions[q];
    EXPECT_EQ(got.drawn, (std::vector<std::string>{"例5 !2ﾝ=1.414,!20ﾝ=4.472として、", "次の数の値を求めなさい。",
                                                   e[0] + "=", "①", "!    ﾝ", "", "=", "①", "*", "", "=", "④"}))
        << where;
    EXPECT_EQ(got.fills, (std::vector<std::string>{e[1], e[2], e[1], e[3], e[4]})) << where;
    EXPECT_NEAR(ValueOf(e[0]), ValueOf(got.fills[0] + "!" + got.fills[1] + "ﾝ"), 1e-12) << where;
    ExpectNearlyEqual(ValueOf(got.fills[2] + "*" + got.fills[3]), ValueOf(got.fills[4]), where);
  }
  ExpectPlaced(rt, {{"教科書P54 問5　をしなさい。", 0, 44, 570, 0}});
}

// Where the rows and boxes of the four drills stand.
TEST_F(Unit3DrillTest, RowsAndBoxes) {
  rt.PushRandoms({Draw(2, 2, 4), Draw(2, 2, 4), Draw(2, 2, 4), Draw(2, 2, 4)});
  ASSERT_TRUE(lessontest::RunWithKeys(rt, ApproximationDrills, units2to3::ApproximationDrillKeys()));
  EXPECT_EQ(rt.KeysLeft(), 0u);
  auto expectBox = [&](float x, float top, float w, float h) {
    const auto boxes = FilledBoxesAt(rt, x, top, x + w, top + h);
    ASSERT_EQ(boxes.size(), 2u) << "box at (" << x << ", " << top << ") " << w << " x " << h;
    EXPECT_EQ(boxes[0].colour, 3);
    EXPECT_EQ(boxes[0].fill, 11);
  };
  // Whole numbers at y 120: √200 = [10]√2 = [10]×1.414 = [14.14].
  float x = EndX("!200ﾝ=", 44) + 10;
  expectBox(x, 97, 108, 90);
  x = EndX("!2ﾝ=", x + 108) + 10;
  expectBox(x, 97, 108, 90);
  x = EndX("*1.414=", x + 108) + 10;
  expectBox(x, 97, 216, 90);
  // Decimals at y 330.
  x = EndX("!0.02ﾝ=", 44) + 10;
  expectBox(x, 307, 216, 90);
  x = EndX("=", x + 216) + 10;
  expectBox(x, 307, kHundredthBoxWidth, 90);  // wide enough for 1/100
  // The form a√b at y 540: the boxes under the empty radicals.
  const float rootEnd = EndX("!200ﾝ=", 44);
  // Boxes of fractions 79 high, of digits 51; the line steps down 6 with the
  // first box, under the tall root.
  expectBox(rootEnd + 33, 529, 251, 79);  // a unit clear of the tall root's sign
  const float second = EndX("=", rootEnd + 284 + 20) + 10;
  expectBox(second, 529, 110, 79);
  expectBox(second + 110 + 32, 547, 72, 51);
  // The values, on a new screen: √200 = [10]√[2] at 210, = [10]×[1.414] = [14.14] at 364.
  const float q = EndX("!200ﾝ=", 44);
  expectBox(q + 10, 193, 110, 79);
  const float inRoot = EndX("!    ﾝ", q + 120) - 108;
  expectBox(inRoot, 211, 100.8f, 51);
  ExpectPlaced(rt, {
                       {"例5 !2ﾝ=1.414として、次の数の値を求めなさい。", 0, 44, 30, 7},
                       {"!200ﾝ=", 0, 44, 120, 0},
                       {"   !2ﾝ=1.414として、次の数の値を求めなさい。", 0, 44, 240, 7},
                       {"!0.02ﾝ=", 0, 44, 330, 0},
                       {"  ③が2か20になるように、a!bﾝの形にしなさい。", 0, 44, 450, 7},
                       {"!200ﾝ=", 1, 44, 540, 0},
                       {"#         ﾝ", 0, rootEnd, 540, 0},
                       {"=", 1, rootEnd + 284 + 20, 546, 0},
                       {"例5 !2ﾝ=1.414,!20ﾝ=4.472として、", 0, 44, 30, 7},
                       {"次の数の値を求めなさい。", 0, 176, 90, 0},
                       {"!200ﾝ=", 2, 44, 210, 0},
                       {"=", 2, q - 44, 364, 0},
                   });
  const float valueRow = EndX("=", q - 44) + 10;
  expectBox(valueRow, 347, 110, 79);
  // Each drill erases only its own part; the item and the value drill start on an empty screen.
  for (float top : {30.0f, 240.0f, 450.0f}) EXPECT_GE(FilledBoxesAt(rt, 0, top, 1320, top + 1300).size(), 1u) << top;
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 2u);
  // One key fewer and item 1 is not over.
  ResetAllRecords();
  rt.PushRandoms({Draw(2, 2, 4), Draw(2, 2, 4), Draw(2, 2, 4), Draw(2, 2, 4)});
  const std::string keys = units2to3::ApproximationDrillKeys();
  EXPECT_FALSE(lessontest::RunWithKeys(rt, ApproximationDrills, keys.substr(1)));
}

}  // namespace
