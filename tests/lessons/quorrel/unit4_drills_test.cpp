// Unit 4's drills, 課1① (b/√a), 課1② to ④ (roots over roots) and 課2 (the
// screen titled Q2): every draw of their walks, every worked line by value,
// every answer in lowest terms, and the places that the layout depends on.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "formula_checks.h"
#include "runtime/font_metrics.h"
#include "units4to5_support.h"

namespace {

using namespace lessontest;  // the lesson test kit
using units45::ExpectLowestTerms;
using units45::LastDrawnAt;

const std::set<double> kPrimesTo17 = {2, 3, 5, 7, 11, 13, 17};

class Unit4DrillsTest : public units45::DrillTest {
 protected:
  // The lesson's texts drawn at these x, from y `fromY` down to the bottom
  // band, in order.
  std::vector<std::string> TextsInColumn(std::vector<float> xs, float fromY) const {
    std::vector<std::string> out;
    for (const FormulaNote& f : LessonFormulas(rt))
      for (float x : xs)
        if (Near(f.x, x) && f.y >= fromY && f.y < 600) out.push_back(f.text);
    return out;
  }
  static std::string Joined(const std::vector<std::string>& lines, size_t labelLength) {
    std::string chain = lines.at(0).substr(labelLength);
    for (size_t i = 1; i < lines.size(); ++i) chain += lines[i];
    return chain;
  }
};

// ---------------------------------------------------------------------------
// 課1①

const std::string kWholeOverRootKeys = Keys(1, "1") + AnyKeys(4);

TEST_F(Unit4DrillsTest, WholeOverRootEveryDraw) {
  std::set<std::pair<double, double>> pairs;
  for (int r1 = 1; r1 <= 4; ++r1)
    for (int r2 = 1; r2 <= 6; ++r2) {
      ASSERT_TRUE(RunItem(rt, WholeOverRootDrill, kWholeOverRootKeys, {Draw(r1, 1, 4), Draw(r2, 1, 6)}));
      const double a = NumberWork.NumArr[1], b = NumberWork.NumArr[2];
      SCOPED_TRACE("a " + Text(a) + ", b " + Text(b));
      pairs.insert({a, b});
      EXPECT_TRUE((std::set<double>{2, 3, 5, 7}).count(a));
      EXPECT_TRUE(kPrimesTo17.count(b));
      EXPECT_NE(a, b);
      const double value = b / std::sqrt(a);
      const std::string answer = LastDrawnAt(rt, 130, 5);
      EXPECT_NEAR(ValueOf(answer), value, 1e-9);
      ExpectLowestTerms(answer);
      // The explanation of the last example: its three lines by value.
      std::string chain;
      for (const FormulaNote& f : LessonFormulas(rt))
        if (Near(f.y, 300) || Near(f.y, 420)) chain += f.text;
      EXPECT_EQ(lessontest::SplitAtEquals(chain).size(), 3u) << chain;
      ExpectChainValue(chain, value);
      EXPECT_EQ(CountOf(rt, "ﾀ" + Text(b) + "/!" + Text(a) + "ﾝﾀ="), 1);
    }
  EXPECT_EQ(pairs.size(), 24u);
}

// a = 3, b = 2: the question, its box, and the explanation around it.
TEST_F(Unit4DrillsTest, WholeOverRootPlaces) {
  const float boxX = EndX("ﾀ2/!3ﾝﾀ=", 176) + 10;
  const float right = boxX + 220;
  const float e = EndX("ﾀ2/!3ﾝﾀ", 176);
  const float f = EndX("=ﾀ2*!3ﾝ/!3ﾝ*!3ﾝﾀ", e);
  ASSERT_TRUE(RunItem(rt, WholeOverRootDrill, kWholeOverRootKeys, {Draw(2, 1, 4), Draw(1, 1, 6)}));
  ExpectPlaced(rt, {
                       {"課1① 次の数の分母を有理化しなさい。", 0, 44, 30, 0},
                       {"ﾀ2/!3ﾝﾀ=", 0, 176, 130, 0},
                       {"分子に分母をつけ、", 0, right + 88, 80, 3},
                       {"分母の! ﾝをとる！", 0, right + 88, 140, 3},
                       {"なぜ？", 0, right + 132, 200, 7},
                       {"ﾀ2/!3ﾝﾀ", 0, 176, 300, 3},
                       {"=ﾀ2*!3ﾝ/!3ﾝ*!3ﾝﾀ", 0, e, 300, 0},
                       {"=ﾀ2!3ﾝ/3ﾀ", 0, e, 420, 3},
                       {"分母の! ﾝを、", 0, f + 88, 320, 5},
                       {"分母と分子にかけたから", 0, f + 88, 380, 5},
                   });
  EXPECT_EQ(LastDrawnAt(rt, 130, 5), "ﾀ2!3ﾝ/3ﾀ");
  // The empty box and the answer box at one place, border 3 on fill 11, 95
  // high about the line (its fraction's denominator clear of the border).
  const auto boxes = FilledBoxesAt(rt, boxX, 105, right, 200);
  ASSERT_EQ(boxes.size(), 2u);
  for (const DrawOp& op : boxes) EXPECT_EQ(std::tie(op.colour, op.fill), std::make_tuple(3, 11));
  EXPECT_EQ(LessonLayout.LeftMargin, e);
}

// Only a value of exactly 1 ends the drill; each new example erases the page
// below the top strip, the whole screen only once.
TEST_F(Unit4DrillsTest, WholeOverRootRepeats) {
  ASSERT_TRUE(RunItem(rt, WholeOverRootDrill,
                      Keys(1, "11") + Keys(1, "0") + Keys(1) + Typed("") + Keys(1, "2/2") + AnyKeys(4)));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 30, 1320, 1330).size(), 4u);
  EXPECT_EQ(CountOf(rt, "なぜ？"), 1);
}

// ---------------------------------------------------------------------------
// 課1② to ④

const std::string kRowsKeys = Keys(1, "1") + AnyKeys(1) + Keys(1, "1") + Keys(4, "1");
const std::vector<float> kFixedRow = {Draw(1, 1, 3), Draw(1, 1, 3), Draw(1, 1, 3)};

TEST_F(Unit4DrillsTest, RootOverRootEveryDraw) {
  std::set<std::pair<double, double>> pairs;
  for (int r1 = 1; r1 <= 4; ++r1)
    for (int r2 = 1; r2 <= 5; ++r2) {
      ASSERT_TRUE(RunItem(rt, RootsOverRootsDrills, kRowsKeys,
                          Concat({{Draw(r1, 1, 4), Draw(r2, 1, 5)}, kFixedRow, kFixedRow})));
      // The numbers of ② are overwritten by ③ and ④: read them off the row.
      const std::string answer = LastDrawnAt(rt, 130, 5);
      const std::string remark = LastDrawnAt(rt, 130, 3);
      int a = 0, b = 0;
      ASSERT_EQ(std::sscanf(remark.c_str(), "分子は、!%d*%dﾝ", &b, &a), 2) << remark;
      SCOPED_TRACE(remark);
      pairs.insert({a, b});
      EXPECT_TRUE((std::set<double>{2, 3, 5, 7}).count(a));
      EXPECT_TRUE((std::set<double>{2, 3, 5, 7, 11, 13}).count(b));
      EXPECT_NE(a, b);
      EXPECT_EQ(CountOf(rt, "ﾀ!" + Text(b) + "ﾝ/!" + Text(a) + "ﾝﾀ="), 1);
      EXPECT_NEAR(ValueOf(answer), std::sqrt(b) / std::sqrt(a), 1e-9);
      ExpectLowestTerms(answer);
    }
  EXPECT_EQ(pairs.size(), 20u);
}

// ③ and ④ share their walk: three different primes a, b, k.
TEST_F(Unit4DrillsTest, ScaledRowsEveryDraw) {
  for (int row = 3; row <= 4; ++row) {
    std::set<std::tuple<double, double, double>> triples;
    for (int r1 = 1; r1 <= 3; ++r1)
      for (int r2 = 1; r2 <= 3; ++r2)
        for (int r3 = 1; r3 <= 3; ++r3) {
          const std::vector<float> drawn = {Draw(r1, 1, 3), Draw(r2, 1, 3), Draw(r3, 1, 3)};
          const std::vector<float> second = Concat({{Draw(1, 1, 4), Draw(1, 1, 5)}, row == 3 ? drawn : kFixedRow});
          ASSERT_TRUE(RunItem(rt, RootsOverRootsDrills, kRowsKeys, Concat({second, row == 4 ? drawn : kFixedRow})));
          if (row == 3) {
            // ③'s numbers are overwritten by ④: read them off its question.
            int a = 0, b = 0, k = 0;
            const std::string question = LastDrawnAt(rt, 290, 0);
            ASSERT_EQ(std::sscanf(question.c_str(), "ﾀ!%dﾝ/%d!%dﾝﾀ=", &b, &k, &a), 3) << question;
            const std::string answer = LastDrawnAt(rt, 290, 5);
            SCOPED_TRACE(question + " " + answer);
            triples.insert({a, b, k});
            EXPECT_NEAR(ValueOf(answer), std::sqrt(b) / (k * std::sqrt(a)), 1e-9);
            EXPECT_EQ(answer, "ﾀ!" + Text(a * b) + "ﾝ/" + Text(a * k) + "ﾀ");
            ExpectLowestTerms(answer);
            EXPECT_EQ(LastDrawnAt(rt, 290, 3), "分母は、" + Text(k) + "*" + Text(a));
            continue;
          }
          const double a = NumberWork.NumArr[1], b = NumberWork.NumArr[2], k = NumberWork.AuxArr[1];
          SCOPED_TRACE("a " + Text(a) + ", b " + Text(b) + ", k " + Text(k));
          triples.insert({a, b, k});
          const std::string question = "ﾀ" + Text(a) + "!" + Text(b) + "ﾝ/" + Text(k) + "!" + Text(a) + "ﾝﾀ";
          EXPECT_EQ(CountOf(rt, question + "="), 1);
          // The boxes ①, ② and ③ filled: a·√(ab)/(k·a) = √(ab)/k.
          const std::string factor = LastDrawnAt(rt, 488, 5), root = LastDrawnAt(rt, 415, 5);
          const std::string result = LastDrawnAt(rt, 450, 5);
          EXPECT_EQ(factor, Text(a));
          EXPECT_EQ(root, "!" + Text(a * b) + "ﾝ");
          ExpectChainValue(question + "=ﾀ" + Text(a) + "*" + root + "/" + Text(k) + "*" + factor + "ﾀ=" + result,
                           a * std::sqrt(b) / (k * std::sqrt(a)));
          ExpectLowestTerms(result);
          EXPECT_EQ(LastDrawnAt(rt, 450, 3), Text(a) + "で約分する");
        }
    for (const auto& [a, b, k] : triples) {
      EXPECT_TRUE((std::set<double>{2, 3, 5}).count(a));
      EXPECT_TRUE((std::set<double>{2, 3, 5, 7}).count(b));
      EXPECT_TRUE((std::set<double>{2, 3, 5, 7, 11}).count(k));
      EXPECT_TRUE(a != b && b != k && a != k);
    }
    EXPECT_EQ(triples.size(), 27u) << "row " << row;
  }
}

// ④'s own fraction bar runs from the end of the question to the box that
// ends further right: box ② for a one-digit k, box ① for k = 11. It is drawn
// at width 4, and the width is 2 after it, for the boxes that follow and for
// later screens.
TEST_F(Unit4DrillsTest, ReducedRowBar) {
  for (int rk : {1, 3}) {
    const std::string k = rk == 1 ? "5" : "11";
    SCOPED_TRACE("k " + k);
    const float q = EndX("ﾀ3!2ﾝ/" + k + "!3ﾝﾀ=", EndX("課1④ ", 44));
    const float rootRight = EndX("3", q) + 108;
    const float factorRight = EndX(k + "*", q) + 72;
    ASSERT_TRUE(
        RunItem(rt, RootsOverRootsDrills, kRowsKeys,
                Concat({{Draw(1, 1, 4), Draw(1, 1, 5)}, kFixedRow, {Draw(2, 1, 3), Draw(1, 1, 3), Draw(rk, 1, 3)}})));
    ExpectPlaced(rt, {{"課1④ ", 0, 44, 450, 0}, {"3", 0, q, 415, 0}, {k + "*", 0, q, 488, 0}});
    const float barEnd = rk == 1 ? rootRight : factorRight;
    EXPECT_EQ(rk == 1, rootRight > factorRight);
    std::vector<DrawOp> bars;
    for (const DrawOp& op : OpsOf(OpKind::Line))
      if (Near(op.x1, q) && Near(op.y1, 475) && Near(op.y2, 475)) bars.push_back(op);  // not the typeset bars
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(Near(bars[0].x2, barEnd)) << bars[0].x2 << ", expected " << barEnd;
    EXPECT_EQ(bars[0].penWidth, 4);
    EXPECT_EQ(bars[0].colour, 0);
    ExpectPlaced(rt, {{"=", CountOf(rt, "=") - 1u, barEnd + 10, 450, 0}});
    // Box ③ after the bar, drawn with the border at width 2.
    const float resultX = EndX("=", barEnd + 10) + 10;
    const auto result = FilledBoxesAt(rt, resultX, 425, resultX + 180, 520);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].penWidth, 2);
    EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  }
}

// A new example erases only its own row and those below: ② from y 30, ③
// from 250, ④ from 400; the whole screen once.
TEST_F(Unit4DrillsTest, RowsEraseOnlyTheirOwn) {
  ASSERT_TRUE(
      RunItem(rt, RootsOverRootsDrills,
              Keys(1, "1") + AnyKeys(1) + Keys(1, "0") + Keys(1, "1") + Keys(4, "7") + Keys(4, "0") + Keys(4, "1")));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 30, 1320, 1330).size(), 1u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 250, 1320, 1550).size(), 2u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 400, 1320, 1700).size(), 3u);
  // The rows and their remarks stand where they belong.
  const float rowX = EndX("課1③ ", 44);
  ExpectPlaced(rt, {{"課1③ ", 0, 44, 290, 0}, {"課1③ ", 1, 44, 290, 0}, {"課1④ ", 2, 44, 450, 0}});
  for (const FormulaNote& f : LessonFormulas(rt)) {
    if (f.text.rfind("分子は、", 0) == 0) {
      EXPECT_EQ(f.y, 130);
    } else if (f.text.rfind("分母は、", 0) == 0) {
      EXPECT_EQ(f.y, 290);
    } else if (f.text.find("で約分する") != std::string::npos) {
      EXPECT_EQ(f.y, 450);
    } else if (Near(f.y, 290) && f.colour == 0 && f.text != "課1③ ") {
      EXPECT_TRUE(Near(f.x, rowX)) << f.text;
    }
  }
  EXPECT_EQ(CountOf(rt, "課1② 次の数の分母を有理化しなさい。"), 1);
}

// ---------------------------------------------------------------------------
// 課2 (Q2)

const std::string kQ2Keys = Keys(5, "1") + AnyKeys(1) + Keys(5, "1");

TEST_F(Unit4DrillsTest, ScaledRadicandEveryDraw) {
  std::set<std::tuple<double, double, double>> seen;
  for (int rb = 1; rb <= 3; ++rb)
    for (int ra = 1; ra <= 3; ++ra)
      for (int k = 2; k <= 6; ++k) {
        ASSERT_TRUE(RunItem(rt, Q2Drills, kQ2Keys,
                            {Draw(rb, 1, 3), Draw(ra, 1, 3), Draw(k, 2, 5), Draw(1, 1, 4), Draw(1, 1, 3)}));
        // (1)'s numbers are overwritten by (2): read them off its question.
        const std::vector<std::string> lines = TextsInColumn({44, 88}, 90);
        ASSERT_EQ(lines.size(), 6u);
        int kb = 0, k2a = 0;
        ASSERT_EQ(std::sscanf(lines[0].c_str(), "(1) ﾀ%d/!%dﾝﾀ", &kb, &k2a), 2) << lines[0];
        const int b = kb / k, a = k2a / (k * k);
        SCOPED_TRACE(lines[0]);
        seen.insert({a, b, k});
        EXPECT_TRUE(b == 2 || b == 3 || b == 5);
        EXPECT_TRUE((a == 2 || a == 3 || a == 5 || a == 7) && a != b);
        EXPECT_EQ(lines[2], "=ﾀ" + Text(kb) + "/" + Text(k) + "!" + Text(a) + "ﾝﾀ");
        ExpectChainValue(Joined(lines, 4), kb / std::sqrt(k2a));
        ExpectLowestTerms(lines.back());
      }
  EXPECT_EQ(seen.size(), 45u);
}

TEST_F(Unit4DrillsTest, ProductRadicandEveryDraw) {
  std::set<std::pair<double, double>> pairs;
  for (int ra = 1; ra <= 4; ++ra)
    for (int rb = 1; rb <= 3; ++rb) {
      ASSERT_TRUE(RunItem(rt, Q2Drills, kQ2Keys,
                          {Draw(1, 1, 3), Draw(1, 1, 3), Draw(2, 2, 5), Draw(ra, 1, 4), Draw(rb, 1, 3)}));
      const double a = NumberWork.AuxArr[1], b = NumberWork.AuxArr[2];
      SCOPED_TRACE("a " + Text(a) + ", b " + Text(b));
      pairs.insert({a, b});
      EXPECT_TRUE((std::set<double>{2, 3, 5, 7}).count(a) && (std::set<double>{2, 3, 5, 7}).count(b) && a != b);
      const std::vector<std::string> lines = TextsInColumn({636, 680}, 100);
      ASSERT_EQ(lines.size(), 6u);
      EXPECT_EQ(lines[0], "(2) ﾀ!" + Text(b) + "ﾝ/!" + Text(a * b) + "ﾝﾀ");
      ExpectChainValue(Joined(lines, 4), std::sqrt(b) / std::sqrt(a * b));
      ExpectLowestTerms(lines.back());
    }
  EXPECT_EQ(pairs.size(), 12u);
}

// (1) with b = 2, a = 3, k = 4 and (2) with a = 3, b = 5: every line, its
// place and colour; the tip between the drills and the pointer after them.
TEST_F(Unit4DrillsTest, Q2Places) {
  ASSERT_TRUE(
      RunItem(rt, Q2Drills, kQ2Keys, {Draw(1, 1, 3), Draw(1, 1, 3), Draw(4, 2, 5), Draw(2, 1, 4), Draw(2, 1, 3)}));
  ExpectPlaced(rt, {
                       {"Q2 次の数の分母を有理化しなさい。", 0, 88, 30, 3},
                       {"(1) ﾀ8/!48ﾝﾀ", 0, 44, 90, 0},
                       {"=ﾀ8/!16*3ﾝﾀ", 0, 88, 180, 0},
                       {"=ﾀ8/4!3ﾝﾀ", 0, 88, 270, 7},
                       {"=ﾀ2/!3ﾝﾀ", 0, 88, 360, 0},
                       {"=ﾀ2*!3ﾝ/!3ﾝ*!3ﾝﾀ", 0, 88, 450, 0},
                       {"=ﾀ2!3ﾝ/3ﾀ", 0, 88, 550, 3},
                       {"a!bﾝ になおす！", 0, 308, 450, 5},
                       {"(2) ﾀ!5ﾝ/!15ﾝﾀ", 0, 636, 100, 0},
                       {"=ﾀ!5ﾝ*!15ﾝ/!15ﾝ*!15ﾝﾀ", 0, 680, 190, 0},
                       {"=ﾀ!75ﾝ/15ﾀ", 0, 680, 280, 0},
                       {"=ﾀ!25*3ﾝ/15ﾀ", 0, 680, 370, 0},
                       {"=ﾀ5!3ﾝ/15ﾀ", 0, 680, 460, 7},
                       {"=ﾀ!3ﾝ/3ﾀ", 0, 680, 560, 3},
                       {"教科書P55 問7　をしなさい。", 0, 800, 560, 6},
                   });
  // The tip comes on its own key, after the last example of (1).
  EXPECT_EQ(lessontest::KeyWaitsShown(rt), 11);
  // The pointer (the one text in ink 6) keeps 2 units clear of the answers'
  // ink, of the bottom band, which the item line erases, and of the right
  // edge of the page that the next item erases.
  Rect pointer{1e9f, 1e9f, -1e9f, -1e9f};
  for (const DrawOp& op : OpsOf(OpKind::Text))
    if (op.colour == 6) pointer = pointer.Union(TextInkBounds(op));
  ASSERT_LT(pointer.x0, pointer.x1);
  EXPECT_LE(pointer.y1, 657 - 2);
  EXPECT_LE(pointer.x1, 1320 - 2);
  const Rect around{pointer.x0 - 2, pointer.y0 - 2, pointer.x1 + 2, pointer.y1 + 2};
  for (const DrawOp& op : rt.Ops()) {
    if (op.colour == 6 || op.kind == OpKind::FilledBox || op.y1 > 1500) continue;
    const Rect ink = op.kind == OpKind::Text ? TextInkBounds(op) : InkBounds(op);
    EXPECT_FALSE(ink.Intersects(around)) << "\"" << op.text << "\" at (" << op.x1 << ", " << op.y1 << ")";
  }
}

// Repeating (2) erases from x 680 only: the left column and the title stay.
TEST_F(Unit4DrillsTest, Q2RightColumnKeepsTheLeft) {
  ASSERT_TRUE(
      RunItem(rt, Q2Drills, Keys(5, "0") + Keys(5, "1") + AnyKeys(1) + Keys(5, "0") + Keys(5, "0") + Keys(5, "1")));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 80, 1320, 1380).size(), 2u);
  EXPECT_EQ(FilledBoxesAt(rt, 680, 80, 2000, 1380).size(), 3u);
  EXPECT_EQ(CountOf(rt, "a!bﾝ になおす！"), 1);
  EXPECT_EQ(CountOf(rt, "Q2 次の数の分母を有理化しなさい。"), 1);
}

}  // namespace
