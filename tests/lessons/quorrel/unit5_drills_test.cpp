// Unit 5's drills: 例8 √(ab)×√(ac), and 例9 with 課5 (1) and (2), dividing
// by a root. Every draw of their walks, every worked line by value, the
// answers in lowest terms, and the boxes that are filled in place.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "formula_checks.h"
#include "units4to5_support.h"

namespace {

using namespace lessontest;  // the lesson test kit
using units45::ExpectLowestTerms;

class Unit5DrillsTest : public units45::DrillTest {};

// ---------------------------------------------------------------------------
// 例8

const std::string kExample8Keys = Keys(4, "1") + AnyKeys(1);

TEST_F(Unit5DrillsTest, Example8EveryDraw) {
  std::set<std::tuple<double, double, double>> triples;
  for (int rb = 1; rb <= 3; ++rb)
    for (int rc = 1; rc <= 2; ++rc)
      for (int ra = 1; ra <= 5; ++ra) {
        ASSERT_TRUE(RunItem(rt, Example8Drill, kExample8Keys, {Draw(rb, 1, 3), Draw(rc, 1, 2), Draw(ra, 1, 5)}));
        const double a = NumberWork.NumArr[1], b = NumberWork.NumArr[2], c = NumberWork.NumArr[3];
        SCOPED_TRACE("a " + Text(a) + ", b " + Text(b) + ", c " + Text(c));
        triples.insert({a, b, c});
        EXPECT_TRUE((std::set<double>{3, 5, 7}).count(b) && (std::set<double>{3, 5, 7}).count(c) && b != c);
        EXPECT_TRUE((std::set<double>{2, 3, 4, 5, 7, 8, 11}).count(a) && a != b && a != c);
        EXPECT_TRUE((std::set<double>{15, 21, 35}).count(b * c));
        // The question and its working, read in the order drawn.
        std::string chain;
        for (const FormulaNote& f : LessonFormulas(rt))
          if (f.y >= 110 && f.y <= 350) chain += f.text;
        ExpectChainValue(chain, std::sqrt(a * b) * std::sqrt(a * c));
        const std::string answer = units45::LastDrawnAt(rt, 350, 3);
        EXPECT_EQ(answer, "=" + Text(a) + "!" + Text(b * c) + "ﾝ");
        ExpectLowestTerms(answer);
      }
  EXPECT_EQ(triples.size(), 30u);
}

// a = 4, b = 3, c = 5: √12×√20 = 4√15, then the rule and the pointer under it.
TEST_F(Unit5DrillsTest, Example8Places) {
  const float continuedX = EndX("=!4*3ﾝ", 132);
  ASSERT_TRUE(RunItem(rt, Example8Drill, Keys(4, "0") + kExample8Keys, {Draw(1, 1, 3), Draw(1, 1, 2), Draw(3, 1, 5)}));
  ExpectPlaced(rt, {
                       {"例8 次の計算をしなさい。", 0, 44, 30, 0},
                       {"!12ﾝ*!20ﾝ", 0, 176, 110, 0},
                       {"=!4*3ﾝ", 0, 132, 190, 0},
                       {"*!4*5ﾝ", 0, continuedX, 190, 0},
                       {"=!4^2*3*5ﾝ", 0, 132, 270, 0},
                       {"=4!15ﾝ", 0, 132, 350, 3},
                       {"共通な因数をさがし、a^2をつくる！", 0, 132, 440, 5},
                       {"教科書P56 問8　をしなさい。", 0, 44, 570, 0},
                   });
  // Each question erases the page from y -10; the closing lines come once.
  EXPECT_EQ(FilledBoxesAt(rt, 0, -10, 1320, 1290).size(), 2u);
  EXPECT_EQ(CountOf(rt, "共通な因数をさがし、a^2をつくる！"), 1);
}

// ---------------------------------------------------------------------------
// 例9, 課5 (1) and (2)

const std::string kDivisionKeys = Keys(3, "1") + AnyKeys(1) + Keys(3, "1") + AnyKeys(1) + Keys(5, "1");

// The lesson's formulas drawn from the first one with text `from` up to the
// first one with text `to` after it (to the end when `to` is empty).
std::vector<FormulaNote> Part(const ScriptedBackend& rt, const std::string& from, const std::string& to) {
  std::vector<FormulaNote> out;
  bool in = false;
  for (const FormulaNote& f : LessonFormulas(rt)) {
    if (!in && f.text == from) in = true;
    else if (in && !to.empty() && f.text == to) break;
    if (in) out.push_back(f);
  }
  return out;
}
// The last text, other than "=", drawn on each of these lines: what the
// boxes there show at the end.
std::vector<std::string> BoxTexts(const std::vector<FormulaNote>& part, const std::vector<float>& ys) {
  std::vector<std::string> out;
  for (float y : ys) {
    std::string last;
    for (const FormulaNote& f : part)
      if (Near(f.y, y) && f.text != "=" && !f.text.empty()) last = f.text;
    out.push_back(last);
  }
  return out;
}

// 例9 and 課5 (1): √b÷√a and √b÷(-√a) for two different primes.
TEST_F(Unit5DrillsTest, QuotientDrillsEveryDraw) {
  struct Drill {
    const char* title;
    const char* next;
    const char* question;  // how to read a and b back
    double sign;
  } drills[] = {
      {"例9 次の計算をしなさい。", "課5 次の計算をしなさい。", "(1) !%dﾝ/!%dﾝ", 1},
      {"課5 次の計算をしなさい。", "(2) ", "(1) !%dﾝ/(-!%dﾝ)", -1},
  };
  const std::vector<float> fixed = {Draw(1, 1, 4), Draw(1, 1, 5)};
  const std::vector<float> fixedScaled = {Draw(1, 1, 2), Draw(1, 1, 3), Draw(1, 1, 3)};
  for (int d = 0; d < 2; ++d) {
    std::set<std::pair<int, int>> pairs;
    for (int r1 = 1; r1 <= 4; ++r1)
      for (int r2 = 1; r2 <= 5; ++r2) {
        const std::vector<float> mine = {Draw(r1, 1, 4), Draw(r2, 1, 5)};
        std::vector<float> draws = d == 0 ? mine : fixed;
        const std::vector<float>& then = d == 1 ? mine : fixed;
        draws.insert(draws.end(), then.begin(), then.end());
        draws.insert(draws.end(), fixedScaled.begin(), fixedScaled.end());
        ASSERT_TRUE(RunItem(rt, DivisionByRootDrills, kDivisionKeys, draws));
        const auto part = Part(rt, drills[d].title, drills[d].next);
        ASSERT_GE(part.size(), 2u);
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(part[1].text.c_str(), drills[d].question, &b, &a), 2) << part[1].text;
        SCOPED_TRACE(part[1].text);
        pairs.insert({a, b});
        EXPECT_TRUE(a == 2 || a == 3 || a == 5 || a == 7);
        EXPECT_TRUE((b == 2 || b == 3 || b == 5 || b == 7 || b == 11 || b == 13) && b != a);
        const std::vector<std::string> boxes = BoxTexts(part, {230, 330, 430});
        ExpectChainValue("=" + boxes[0] + "=" + boxes[1] + "=" + boxes[2], drills[d].sign * std::sqrt(1.0 * b / a));
        EXPECT_EQ(boxes[2], std::string(d == 1 ? "-" : "") + "ﾀ!" + Text(a * b) + "ﾝ/" + Text(a) + "ﾀ");
        ExpectLowestTerms(boxes[2]);
      }
    EXPECT_EQ(pairs.size(), 20u) << drills[d].title;
  }
}

// 課5 (2): √b÷√(k²a) for three different primes; k²a stands unsimplified
// in the question.
TEST_F(Unit5DrillsTest, ScaledQuotientEveryDraw) {
  std::set<std::tuple<double, double, double>> triples;
  std::set<double> radicands;
  for (int ra = 1; ra <= 2; ++ra)
    for (int rk = 1; rk <= 3; ++rk)
      for (int rb = 1; rb <= 3; ++rb) {
        ASSERT_TRUE(RunItem(rt, DivisionByRootDrills, kDivisionKeys,
                            {Draw(1, 1, 4), Draw(1, 1, 5), Draw(1, 1, 4), Draw(1, 1, 5), Draw(ra, 1, 2), Draw(rk, 1, 3),
                             Draw(rb, 1, 3)}));
        const double a = NumberWork.NumArr[1], k = NumberWork.AuxArr[1], b = NumberWork.NumArr[2];
        SCOPED_TRACE("a " + Text(a) + ", k " + Text(k) + ", b " + Text(b));
        triples.insert({a, k, b});
        radicands.insert(k * k * a);
        EXPECT_TRUE(a == 2 || a == 3);
        EXPECT_TRUE((std::set<double>{2, 3, 5, 7}).count(k) && k != a);
        EXPECT_TRUE((std::set<double>{2, 3, 5, 7, 11}).count(b) && b != a && b != k);
        const auto part = Part(rt, "(2) ", "");
        ASSERT_GE(part.size(), 2u);
        EXPECT_EQ(part[1].text, "!" + Text(b) + "ﾝ/!" + Text(k * k * a) + "ﾝ");
        // Row 4 holds two boxes: both after its "=" signs.
        std::vector<std::string> boxes = BoxTexts(part, {160, 260, 360});
        std::vector<std::string> row4;
        for (const FormulaNote& f : part)
          if (Near(f.y, 460) && f.text != "=" && !f.text.empty()) row4.push_back(f.text);
        ASSERT_EQ(row4.size(), 2u);
        boxes.insert(boxes.end(), row4.begin(), row4.end());
        std::string chain;
        for (const std::string& box : boxes) chain += "=" + box;
        ExpectChainValue(chain, std::sqrt(b) / std::sqrt(k * k * a));
        EXPECT_EQ(boxes[1], "ﾀ!" + Text(b) + "ﾝ/" + Text(k) + "!" + Text(a) + "ﾝﾀ");
        ExpectLowestTerms(boxes[4]);
      }
  EXPECT_EQ(triples.size(), 18u);
  EXPECT_EQ(radicands, (std::set<double>{12, 18, 50, 75, 98, 147}));
}

// a = 2, k = 3, b = 5: √5÷√18 worked in five boxes on the right, each box
// filled at its own place and width; the closings of all three drills.
TEST_F(Unit5DrillsTest, DivisionPlacesAndBoxes) {
  const float eqEnd = EndX("=", 640);
  ASSERT_TRUE(RunItem(
      rt, DivisionByRootDrills, kDivisionKeys,
      {Draw(1, 1, 4), Draw(1, 1, 5), Draw(1, 1, 4), Draw(1, 1, 5), Draw(1, 1, 2), Draw(1, 1, 3), Draw(1, 1, 3)}));
  const auto part = Part(rt, "(2) ", "");
  std::vector<std::string> texts;
  for (const FormulaNote& f : part)
    if (f.text != "=" && !f.text.empty()) texts.push_back(f.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"(2) ", "!5ﾝ/!18ﾝ", "ﾀ!5ﾝ/!18ﾝﾀ", "ﾀ!5ﾝ/3!2ﾝﾀ", "ﾀ!5ﾝ*!2ﾝ/3!2ﾝ*!2ﾝﾀ",
                                             "ﾀ!10ﾝ/3*2ﾀ", "ﾀ!10ﾝ/6ﾀ", "③a!bﾝにしてから計算する。"}));
  ExpectPlaced(rt, {
                       {"例9 次の計算をしなさい。", 0, 36, 30, 0},
                       {"(1) !3ﾝ/!2ﾝ", 0, 36, 130, 0},
                       {"①分数の形にする。", 0, 72, 520, 5},
                       {"②分母を有理化する。", 0, 72, 580, 5},
                       {"課5 次の計算をしなさい。", 0, 36, 30, 0},
                       {"(1) !3ﾝ/(-!2ﾝ)", 0, 36, 130, 0},
                       {"①分数の形にする。(符号をかく)", 0, 72, 520, 5},
                       {"②分母を有理化する。", 1, 72, 580, 5},
                       {"(2) ", 0, 568, 60, 0},
                       {"③a!bﾝにしてから計算する。", 0, 640, 546, 5},
                   });
  // The five boxes: places kept in FigX, FigY; empty and filled at one
  // place and width, border 3 on fill 11, 95 high from 23 over the line
  // (the root signs of the denominators clear of the border), 5 apart.
  const float widths[] = {144, 180, 288, 144, 144};
  const float rows[] = {160, 260, 360, 460, 460};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const float x = NumberWork.FigX[i], y = NumberWork.FigY[i];
    EXPECT_EQ(y, rows[i - 1]);
    if (i <= 4) {
      EXPECT_FLOAT_EQ(x, eqEnd + 10);
    }
    const auto boxes = FilledBoxesAt(rt, x, y - 23, x + widths[i - 1], y + 72);
    ASSERT_EQ(boxes.size(), 2u);
    for (const DrawOp& op : boxes) EXPECT_EQ(std::tie(op.colour, op.fill), std::make_tuple(3, 11));
  }
  EXPECT_FLOAT_EQ(NumberWork.FigX[5], EndX("=", NumberWork.FigX[4] + 144 + 10) + 10);
  // The whole screen once; 例9 and 課5 (1) from y 30; 課5 (2) from x 640 only.
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 30, 1320, 1330).size(), 2u);
  EXPECT_EQ(FilledBoxesAt(rt, 640, 30, 1960, 1330).size(), 1u);
}

}  // namespace
