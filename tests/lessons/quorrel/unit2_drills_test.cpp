// The drills of unit 2, each swept over every draw it can make: the worked
// chain checked by value, every answer in lowest terms with a square-free
// radicand, the boxes where the lesson puts them, and the closings.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/text.h"
#include "units2to3_support.h"

namespace {

using namespace lessontest;  // the lesson test kit

const std::vector<int> kEightPrimes = {2, 3, 5, 7, 11, 13, 17, 19};

// The list after the pick at position r (from 1) is taken out.
std::vector<int> Without(std::vector<int> list, int r) {
  list.erase(list.begin() + (r - 1));
  return list;
}

class Unit2DrillTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
    FE_SETDRAWWIDTH(3);
  }
  // Runs `drill` with these draws and keys from a fresh state (the kit's
  // RunItem): false when the keys or the draws ran out before it returned,
  // or keys or draws were left.
  bool Run(void (*drill)(), const std::vector<float>& draws, const std::string& keys) {
    return lessontest::RunItem(rt, drill, keys, draws) && rt.RandomsLeft() == 0;
  }
  // The texts that the key presses 1 to n drew, one box each.
  static std::vector<std::string> Fills(const RevealLog& log, size_t n) {
    std::vector<std::string> out;
    for (size_t g = 1; g <= n; ++g) out.push_back(log.FirstOf(g));
    return out;
  }
};

// 例3①: twelve examples, √8 to √96; b is never 4.
TEST_F(Unit2DrillTest, SquareFactorEveryExample) {
  std::set<int> radicands;
  for (int a = 2; a <= 4; ++a)
    for (int drawnB = 2; drawnB <= 5; ++drawnB) {
      const int b = drawnB == 4 ? 6 : drawnB;
      const std::string where = "a=" + std::to_string(a) + " b=" + std::to_string(b);
      RevealLog log(rt);
      ASSERT_TRUE(Run(SquareFactorDrill, {Draw(a, 2, 3), Draw(drawnB, 2, 4)}, DrillKeys(6, 1))) << where;
      const int n = a * a * b;
      radicands.insert(n);
      const std::vector<std::string> line = log.Group(0);
      ASSERT_GE(line.size(), 2u) << where;
      EXPECT_EQ(line[1], "!" + std::to_string(n) + "ﾝ=") << where;
      const std::vector<std::string> f = Fills(log, 6);
      EXPECT_EQ(f, (std::vector<std::string>{std::to_string(a * a), std::to_string(b), std::to_string(a * a),
                                             std::to_string(b), std::to_string(a), std::to_string(b)}))
          << where;
      const double root = std::sqrt(n);
      EXPECT_NEAR(ValueOf("!" + f[0] + "*" + f[1] + "ﾝ"), root, 1e-9) << where;
      EXPECT_NEAR(ValueOf("!" + f[2] + "ﾝ*!" + f[3] + "ﾝ"), root, 1e-9) << where;
      EXPECT_NEAR(ValueOf(f[4] + "!" + f[5] + "ﾝ"), root, 1e-9) << where;
      EXPECT_TRUE(IsSquareFree(b)) << where;
    }
  EXPECT_EQ(radicands.size(), 12u);
  EXPECT_EQ(*radicands.begin(), 8);
  EXPECT_EQ(*radicands.rbegin(), 96);
}

// √96 with its boxes under the empty radicals, each drawn twice at the same
// place (placeholder, then value), and the rule under the last example.
TEST_F(Unit2DrillTest, SquareFactorLineAndClosing) {
  ASSERT_TRUE(Run(SquareFactorDrill, {Draw(4, 2, 3), Draw(4, 2, 4)}, DrillKeys(6, 1)));  // b = 6
  const float start = EndX("!96ﾝ=", 67);
  const float b1 = start + 32;
  const float b2 = EndX("*", b1 + 70) + 10;
  const float b3 = b2 + 60 + 64;
  const float b4 = b3 + 60 + 60;
  const float b5 = b4 + 60 + 37;
  const float b6 = b5 + 60 + 32;
  for (float x : {b1, b2, b3, b4, b5, b6}) {
    const auto boxes = FilledBoxesAt(rt, x, 118, x + 60, 178);
    ASSERT_EQ(boxes.size(), 2u) << "box at " << x;
    EXPECT_EQ(boxes[0].colour, 3);
    EXPECT_EQ(boxes[0].fill, 13);
  }
  ExpectPlaced(rt, {
                       {"例3① a!bﾝ の形にしなさい。", 0, 40, 30, 0},
                       {"!96ﾝ=", 0, 67, 120, 0},
                       {"#      ﾝ", 0, start, 120, 0},
                       {"=#  ﾝ", 0, b2 + 60, 120, 0},
                       {"*#  ﾝ", 0, b3 + 60, 120, 0},
                       {"#  ﾝ", 0, b5 + 60, 120, 0},
                       {"平方数の因数をさがす！", 0, 67, 210, 5},
                       {"平方数…2乗した数", 0, 67, 270, 3},
                       {"(1,4,9,16…)", 0, 67, 330, 3},
                   });
}

// 例3②: every draw of the walk, 54 triples of different primes; b is 7 in
// a third of them.
TEST_F(Unit2DrillTest, TwoSquaresEveryTriple) {
  std::set<std::tuple<int, int, int>> triples;
  int sevens = 0;
  for (int r1 = 1; r1 <= 3; ++r1)
    for (int r2 = 1; r2 <= 3; ++r2)
      for (int r3 = 1; r3 <= 6; ++r3) {
        const std::vector<int> afterA = Without(kEightPrimes, r1);
        const int a = kEightPrimes[static_cast<size_t>(r1 - 1)];
        const int b = afterA[static_cast<size_t>(r2 - 1)];
        const int c = Without(afterA, r2)[static_cast<size_t>(r3 - 1)];
        const std::string where = std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
        RevealLog log(rt);
        ASSERT_TRUE(Run(TwoSquaresDrill, {Draw(r1, 1, 3), Draw(r2, 1, 3), Draw(r3, 1, 6)}, DrillKeys(8, 1))) << where;
        triples.insert({a, b, c});
        sevens += b == 7;
        EXPECT_TRUE(a != b && b != c && a != c) << where;
        const std::vector<std::string> line = log.Group(0);
        ASSERT_GE(line.size(), 2u);
        const std::string A = std::to_string(a), B = std::to_string(b), C = std::to_string(c);
        EXPECT_EQ(line[1], " !" + A + "^2*" + B + "^2*" + C + "ﾝ") << where;
        const std::vector<std::string> f = Fills(log, 8);
        EXPECT_EQ(f, (std::vector<std::string>{A + "^2", B + "^2", C, A, B, C, std::to_string(a * b), C})) << where;
        const double root = std::sqrt(double(a * a * b * b * c));
        EXPECT_NEAR(ValueOf(line[1]), root, 1e-9) << where;
        EXPECT_NEAR(ValueOf("!" + f[0] + "ﾝ*!" + f[1] + "ﾝ*!" + f[2] + "ﾝ"), root, 1e-9) << where;
        EXPECT_NEAR(ValueOf(f[3] + "*" + f[4] + "*!" + f[5] + "ﾝ"), root, 1e-9) << where;
        EXPECT_NEAR(ValueOf(f[6] + "!" + f[7] + "ﾝ"), root, 1e-9) << where;
        EXPECT_TRUE(IsSquareFree(c)) << where;
      }
  EXPECT_EQ(triples.size(), 54u);
  EXPECT_EQ(sevens, 18);
}

// The line at y 210 under the root at 120, its boxes at 216, and the rule.
TEST_F(Unit2DrillTest, TwoSquaresLineAndClosing) {
  // 5, 7, 19: the last of each pick's candidates.
  ASSERT_TRUE(Run(TwoSquaresDrill, {Draw(3, 1, 3), Draw(3, 1, 3), Draw(6, 1, 6)}, DrillKeys(8, 1)));
  float e = EndX("=", 67);
  std::vector<float> boxes;
  // Three radicals each over a box, joined by "*".
  for (int k = 0; k < 3; ++k) {
    if (k > 0) e = EndX("*", e + 10);
    boxes.push_back(e + 32);
    e += 32 + 60;
  }
  e = EndX("=", e + 10);
  boxes.push_back(e + 10);
  e = EndX("*", e + 70);
  boxes.push_back(e + 10);
  e = EndX("*", e + 70);
  boxes.push_back(e + 32);
  // The box of ab, which may have two digits, is 2 wider and starts a unit sooner.
  e = EndX("=", e + 92 + 10);
  boxes.push_back(e + 9);
  boxes.push_back(e + 9 + 62 + 32);
  for (size_t k = 0; k < boxes.size(); ++k) {
    const float width = k == 6 ? 62 : 60;
    EXPECT_FLOAT_EQ(NumberWork.FigX[k + 1], boxes[k]) << "box " << k + 1;
    EXPECT_EQ(NumberWork.FigY[k + 1], 216);
    EXPECT_EQ(FilledBoxesAt(rt, boxes[k], 208, boxes[k] + width, 268).size(), 2u) << "box " << k + 1;
  }
  ExpectPlaced(rt, {
                       {"例3② a!bﾝ の形にしなさい。", 0, 40, 30, 0},
                       {" !5^2*7^2*19ﾝ", 0, 67, 120, 0},
                       {"=", 0, 67, 210, 0},
                       {"2乗は外へ！", 0, 157, 370, 5},
                   });
}

// 例3③: the twenty draws give fifteen N; the hint ladder of each has four
// rows from y 100 and ends on N's largest prime, and the answer is ab√c.
TEST_F(Unit2DrillTest, PrimeFactorEveryNumberAndItsLadder) {
  std::set<int> numbers;
  for (int r1 = 1; r1 <= 2; ++r1)
    for (int r2 = 1; r2 <= 2; ++r2)
      for (int r3 = 1; r3 <= 5; ++r3) {
        const int a = kEightPrimes[static_cast<size_t>(r1 - 1)];
        const int b = Without(kEightPrimes, r1)[static_cast<size_t>(r2 - 1)];
        const int c = kEightPrimes[static_cast<size_t>(r3 - 1)];
        const int n = a * a * b * b * c;
        const std::string where = "N=" + std::to_string(n) + " c=" + std::to_string(c);
        RevealLog log(rt);
        ASSERT_TRUE(Run(PrimeFactorDrill, {Draw(r1, 1, 2), Draw(r2, 1, 2), Draw(r3, 1, 5)},
                        DrillKeys(1, 1) + AnyKeys(units2to3::kPrimeFactorClosingWaits)))
            << where;
        numbers.insert(n);
        EXPECT_NE(a, b) << where;
        const std::string N = std::to_string(n);
        ExpectPlaced(rt, {{"!" + N + "ﾝ=", 0, 176, 110, 0}});
        const std::vector<std::string> f = Fills(log, 1);
        EXPECT_EQ(f[0], std::to_string(a * b) + "!" + std::to_string(c) + "ﾝ") << where;
        EXPECT_NEAR(ValueOf(f[0]), std::sqrt(n), 1e-9) << where;

        // The hint ladder (x 880) and the one of the closing, 80 lower.
        std::vector<int> divisors;
        std::vector<float> rows;
        for (const FormulaNote& t : lessontest::LessonFormulas(rt))
          if (t.x == 880 && t.text.back() == ')') {
            divisors.push_back(std::stoi(t.text));
            rows.push_back(t.y);
          }
        ASSERT_EQ(divisors.size(), 8u) << where;
        EXPECT_EQ(rows, (std::vector<float>{100, 164, 228, 292, 180, 244, 308, 372})) << where;
        EXPECT_TRUE(std::equal(divisors.begin(), divisors.begin() + 4, divisors.begin() + 4)) << where;
        EXPECT_TRUE(std::is_sorted(divisors.begin(), divisors.begin() + 4)) << where;
        int product = 1;
        for (size_t i = 0; i < 4; ++i) product *= divisors[i];
        const int last = n / product;
        EXPECT_EQ(last, std::max({a, b, c})) << where;
        std::vector<float> lastAt;
        for (const FormulaNote& t : FormulasWith(rt, PfSTR244(static_cast<float>(last))))
          if (t.x > 880) lastAt.push_back(t.y);
        EXPECT_TRUE(std::count(lastAt.begin(), lastAt.end(), 356.0f) == 1 &&
                    std::count(lastAt.begin(), lastAt.end(), 436.0f) == 1)
            << where;
        // The worked steps, in the order the factors were drawn.
        const std::string A = std::to_string(a), B = std::to_string(b), C = std::to_string(c);
        ExpectPlaced(rt, {
                             {"!" + N + "ﾝ", 0, 220, 190, 0},
                             {"=!" + A + "^2*" + B + "^2*" + C + "ﾝ", 0, 176, 260, 0},
                             {"=" + A + "*" + B + "*!" + C + "ﾝ", 0, 176, 330, 0},
                             {"=" + std::to_string(a * b) + "!" + C + "ﾝ", 0, 176, 400, 3},
                         });
        for (const std::string& step : {"=!" + A + "^2*" + B + "^2*" + C + "ﾝ", "=" + A + "*" + B + "*!" + C + "ﾝ"})
          EXPECT_NEAR(ValueOf(step.substr(1)), std::sqrt(n), 1e-9) << step;
      }
  EXPECT_EQ(numbers, (std::set<int>{72, 108, 180, 252, 396, 200, 300, 500, 700, 1100, 450, 675, 1125, 1575, 2475}));
}

// The closing: the hint ladder erased, the advice right of the answer box,
// the ladder again one step per key, then three steps, each after a key.
TEST_F(Unit2DrillTest, PrimeFactorClosing) {
  const std::vector<float> n72 = {Draw(2, 1, 2), Draw(1, 1, 2), Draw(1, 1, 5)};  // 3, 2, 2
  const std::string keys = DrillKeys(1, 1) + AnyKeys(units2to3::kPrimeFactorClosingWaits);
  ASSERT_TRUE(Run(PrimeFactorDrill, n72, keys));
  const float box = EndX("!72ﾝ=", 176) + 10;
  EXPECT_EQ(FilledBoxesAt(rt, box, 99, box + 220, 165).size(), 2u);
  EXPECT_EQ(FilledBoxesAt(rt, 880, 100, 2200, 1400).size(), 1u);
  ExpectPlaced(rt, {{"素因数分解を使う！", 0, box + 220 + 88, 110, 5}});
  // What each key of the closing brings (the polls before are the answer's
  // wait, "1" and Enter): one ladder step per key, then the three steps.
  RevealLog log(rt);
  ASSERT_TRUE(Run(PrimeFactorDrill, n72, keys));
  const std::vector<std::vector<std::string>> expected = {
      {"素因数分解を使う！"}, {"!72ﾝ"},      {"2)", " 72"},       {" 36"},         {"2)", " 36"},
      {" 18"},               {"2)", " 18"}, {" 9"},              {"3)", " 9"},    {" 3"},
      {},                    {"=!3^2*2^2*2ﾝ"}, {"=3*2*!2ﾝ"},       {"=6!2ﾝ"},
  };
  ASSERT_EQ(log.Polls(), 3 + expected.size() - 1);
  for (size_t g = 0; g < expected.size(); ++g) EXPECT_EQ(log.Group(3 + g), expected[g]) << "after key " << 3 + g;
  EXPECT_FALSE(Run(PrimeFactorDrill, n72, keys.substr(1)));
}

// 例4①: thirty pairs; √(a/b²) = √a/√(b²) = √a/b with the drill's own bar
// between boxes ② and ①, drawn at pen width 4, and width 3 afterwards.
TEST_F(Unit2DrillTest, FractionRootEveryPair) {
  std::set<std::pair<int, int>> pairs;
  for (int r1 = 1; r1 <= 6; ++r1)
    for (int r2 = 1; r2 <= 5; ++r2) {
      const int a = kEightPrimes[static_cast<size_t>(r1 - 1)];
      const int b = Without(kEightPrimes, r1)[static_cast<size_t>(r2 - 1)];
      const std::string where = "a=" + std::to_string(a) + " b=" + std::to_string(b);
      FE_SETDRAWWIDTH(5);
      RevealLog log(rt);
      ASSERT_TRUE(Run(FractionRootDrill, {Draw(r1, 1, 6), Draw(r2, 1, 5)}, DrillKeys(3, 1) + AnyKeys(1))) << where;
      pairs.insert({a, b});
      EXPECT_NE(a, b);
      EXPECT_LE(std::max(a, b), 13);
      const std::string A = std::to_string(a), B = std::to_string(b), B2 = std::to_string(b * b);
      const std::string question = "#ﾀ" + A + "/" + B2 + "ﾀﾝ=";
      const std::vector<std::string> f = Fills(log, 3);
      EXPECT_EQ(f, (std::vector<std::string>{"!" + B2 + "ﾝ", "!" + A + "ﾝ", "ﾀ!" + A + "ﾝ/" + B + "ﾀ"})) << where;
      const double value = std::sqrt(double(a) / (b * b));
      EXPECT_NEAR(ValueOf(question.substr(0, question.size() - 1)), value, 1e-12) << where;
      EXPECT_NEAR(ValueOf("ﾀ" + f[1] + "/" + f[0] + "ﾀ"), value, 1e-12) << where;
      EXPECT_NEAR(ValueOf(f[2]), value, 1e-12) << where;
      EXPECT_TRUE(IsSquareFree(a)) << where;

      // The bar level with the question's, the boxes above and below it.
      const float x = EndX(question, 176);
      int bars = 0;
      for (const DrawOp& op : rt.Ops())
        if (op.kind == OpKind::Line && op.x1 == x + 10 && op.y1 == 175 && op.x2 == x + 160 && op.y2 == 175) {
          ++bars;
          EXPECT_EQ(op.penWidth, 4);
        }
      EXPECT_EQ(bars, 1) << where;
      EXPECT_EQ(FE_GETDRAWWIDTH(), 3);
      EXPECT_EQ(FilledBoxesAt(rt, x + 10, 102, x + 160, 168).size(), 2u) << where;
      EXPECT_EQ(FilledBoxesAt(rt, x + 10, 180, x + 160, 246).size(), 2u) << where;
      const float third = EndX("=", x + 170) + 10;
      // Box ③ 95 high about the line at 150, for the root's fraction.
      EXPECT_EQ(FilledBoxesAt(rt, third, 125, third + 180, 220).size(), 2u) << where;
      ExpectPlaced(rt, {{question, 0, 176, 150, 0},
                        {"ﾀ1/" + B + "ﾀ!" + A + "ﾝ でもよい", 0, third + 180 + 88, 150, 3}});
      EXPECT_EQ(LessonLayout.RowSaveY, 150);
    }
  EXPECT_EQ(pairs.size(), 30u);
}

// 例4②: a from 1 to 8, √0.0a² = √(a²/100) = a/10, reduced where it can be;
// 例4③: a one of 2, 3, 5, 6, 7 and m 10 or 100, √0.0a or √0.000a = √a/m.
TEST_F(Unit2DrillTest, DecimalRootsEveryExample) {
  const std::vector<float> lastSmall = {Draw(2, 2, 5), Draw(1, 1, 2)};
  for (int a = 1; a <= 8; ++a) {
    const std::string where = "4② a=" + std::to_string(a);
    RevealLog log(rt);
    std::vector<float> draws = {Draw(a, 1, 8)};
    draws.insert(draws.end(), lastSmall.begin(), lastSmall.end());
    ResetAllRecords();
    LessonLayout.RowSaveY = 150;
    rt.ClearFormulas();
    rt.ClearOps();
    rt.PushRandoms(draws);
    ASSERT_TRUE(lessontest::RunWithKeys(rt, DecimalRootDrills, DrillKeys(2, 1) + DrillKeys(2, 1) + AnyKeys(1)))
        << where;
    const std::vector<std::string> row = log.Group(0);
    ASSERT_GE(row.size(), 2u);
    const std::string decimal = row[1].substr(1, row[1].size() - 5);  // between "!" and "ﾝ="
    EXPECT_NEAR(std::stod(decimal), a * a / 100.0, 1e-12) << where;
    const std::vector<std::string> f = Fills(log, 2);
    EXPECT_EQ(f[0], "#ﾀ" + std::to_string(a * a) + "/100ﾀﾝ") << where;
    EXPECT_NEAR(ValueOf(f[0]), a / 10.0, 1e-12) << where;
    const std::vector<std::string> steps = SplitAtEquals(f[1]);
    EXPECT_EQ(steps.front(), "ﾀ" + std::to_string(a) + "/10ﾀ") << where;
    EXPECT_EQ(steps.size(), std::gcd(a, 10) == 1 ? 1u : 2u) << where;
    for (const std::string& s : steps) EXPECT_NEAR(ValueOf(s), a / 10.0, 1e-12) << where << " " << s;
    if (steps.back().find('/') != std::string::npos) {
      const std::string frac = steps.back().substr(3, steps.back().size() - 6);  // inside "ﾀ" … "ﾀ"
      const size_t slash = frac.find('/');
      EXPECT_EQ(std::gcd(std::stoi(frac.substr(0, slash)), std::stoi(frac.substr(slash + 1))), 1) << where;
    }
    const auto remark = FormulasWith(rt, "0." + std::to_string(a) + "でもよい");
    ASSERT_EQ(remark.size(), 1u) << where;
    EXPECT_EQ(remark[0].y, 300);
    EXPECT_EQ(remark[0].colour, 3);
  }

  std::set<std::string> questions;
  for (int drawnA = 2; drawnA <= 6; ++drawnA)
    for (int k = 1; k <= 2; ++k) {
      const int a = drawnA == 4 ? 7 : drawnA;
      const int m = k == 1 ? 10 : 100;
      const std::string where = "4③ a=" + std::to_string(a) + " m=" + std::to_string(m);
      ResetAllRecords();
      LessonLayout.RowSaveY = 150;
      rt.ClearFormulas();
      rt.ClearOps();
      rt.PushRandoms({Draw(1, 1, 8), Draw(drawnA, 2, 5), Draw(k, 1, 2)});
      RevealLog log(rt);
      ASSERT_TRUE(lessontest::RunWithKeys(rt, DecimalRootDrills, DrillKeys(2, 1) + DrillKeys(2, 1) + AnyKeys(1)))
          << where;
      const std::string decimal = (m == 10 ? "0.0" : "0.000") + std::to_string(a);
      questions.insert(decimal);
      const std::string question = "!" + decimal + "ﾝ=";
      ExpectPlaced(rt, {{"例4③ ", 0, 44, 450, 0}, {question, 0, EndX("例4③ ", 44), 450, 0}});
      // The polls of 4②: two waits, "1" and Enter; then 4③'s two waits.
      const std::vector<std::string> f = {log.Group(5).front(), log.Group(6).front()};
      EXPECT_EQ(f[0], "#ﾀ" + std::to_string(a) + "/" + std::to_string(m * m) + "ﾀﾝ") << where;
      EXPECT_EQ(f[1], "ﾀ!" + std::to_string(a) + "ﾝ/" + std::to_string(m) + "ﾀ") << where;
      const double value = std::sqrt(std::stod(decimal));
      EXPECT_NEAR(ValueOf(f[0]), value, 1e-12) << where;
      EXPECT_NEAR(ValueOf(f[1]), value, 1e-12) << where;
      EXPECT_TRUE(IsSquareFree(a)) << where;
      const float first = EndX(question, EndX("例4③ ", 44)) + 10;
      // Both boxes 95 high about the row at 450, for √a/m.
      EXPECT_EQ(FilledBoxesAt(rt, first, 425, first + 216, 520).size(), 2u) << where;
      const float second = EndX("=", first + 216 + 10) + 10;
      EXPECT_EQ(FilledBoxesAt(rt, second, 425, second + 180, 520).size(), 2u) << where;
      EXPECT_EQ(FilledBoxesAt(rt, 0, 410, 1320, 1710).size(), 1u) << where;
      ExpectPlaced(rt, {{"教科書P54 問4　をしなさい。", 0, 44, 570, 7}});
    }
  EXPECT_EQ(questions.size(), 10u);
}

// Item 6 as one screen: 4② 150 below 4①'s remark, 4③ 150 below 4②'s, each
// erasing only from its own row (4③ from 40 above it), so the rows above stay.
TEST_F(Unit2DrillTest, FractionsAndDecimalsShareTheScreen) {
  ASSERT_TRUE(Run(FractionDecimalDrills, {Draw(1, 1, 6), Draw(1, 1, 5), Draw(3, 1, 8), Draw(3, 2, 5), Draw(2, 1, 2)},
                  units2to3::FractionDecimalKeys()));
  ExpectPlaced(rt, {
                       {"例4① a!bﾝ の形にしなさい。", 0, 44, 30, 0},
                       {"#ﾀ2/9ﾀﾝ=", 0, 176, 150, 0},
                       {"例4② ", 0, 44, 300, 0},
                       {"!0.09ﾝ=", 0, EndX("例4② ", 44), 300, 0},
                       {"0.3でもよい", 0, EndX("=", EndX("!0.09ﾝ=", EndX("例4② ", 44)) + 200) + 10 + 180 + 88, 300, 3},
                       {"例4③ ", 0, 44, 450, 0},
                       {"!0.0003ﾝ=", 0, EndX("例4③ ", 44), 450, 0},
                   });
  int erases = 0;
  for (const DrawOp& op : rt.Ops())
    if (op.kind == OpKind::FilledBox && op.fill == 15 && op.x1 == 0 && op.x2 == 1320) {
      ++erases;
      EXPECT_TRUE(op.y1 == 30 || op.y1 == 300 || op.y1 == 410) << op.y1;
    }
  EXPECT_EQ(erases, 3);
}

}  // namespace
