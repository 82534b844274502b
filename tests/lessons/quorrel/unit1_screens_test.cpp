// Unit 1's fixed screens (items ② to ⑥ and ⑧): what each key reveals, where
// the texts stand, the area figures' arcs and pen width, the erases, every
// worked chain by value, and the same picture on every visit.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "records/records.h"
#include "same_recording.h"
#include "unit1_support.h"

namespace {

using namespace unit1test;
using lessontest::CountOf;
using lessontest::EndX;
using lessontest::ExpectChainValue;
using lessontest::ExpectPlaced;
using lessontest::FilledBoxesAt;
using lessontest::FormulasWith;
using lessontest::RevealLog;
using lessontest::RunWithKeys;

using Groups = std::vector<std::vector<std::string>>;

// The fixed screens: items ② to ⑥ and ⑧.
std::vector<ScreenRow> FixedScreens() {
  std::vector<ScreenRow> out;
  for (const ScreenRow& item : Items())
    if (item.item != 1 && item.item != 7) out.push_back(item);
  return out;
}
const ScreenRow& ItemNamed(const std::string& name) { return lessontest::Named(Items(), name); }

class Unit1ScreensTest : public Unit1Test {
 protected:
  bool Show(const std::string& name) {
    Restart();
    return RunWithKeys(rt, ItemNamed(name).screen, lessontest::KeysThrough(ItemNamed(name)));
  }
  Groups Reveals(const std::string& name) {
    Restart();
    RevealLog log(rt);
    EXPECT_TRUE(RunWithKeys(rt, ItemNamed(name).screen, lessontest::KeysThrough(ItemNamed(name))));
    Groups out;
    for (size_t g = 0; g <= log.Polls(); ++g) out.push_back(log.Group(g));
    return out;
  }
  // The discs of the dotted arcs: filled in colour 7.
  std::vector<DrawOp> Dots() const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : OpsOf(OpKind::Disc))
      if (op.fill == 7) out.push_back(op);
    return out;
  }
};

// Each screen needs exactly its key presses and returns after the last one,
// with no wait of its own before the sub-menu.
TEST_F(Unit1ScreensTest, KeyWaits) {
  for (const ScreenRow& item : FixedScreens()) {
    SCOPED_TRACE(item.name);
    lessontest::ExpectTakesExactly(rt, item.screen, AnyKeys(item.waits));
  }
}

// What each key brings: group k is drawn after the k-th key (the labels of
// the arcs and the boxes' texts included).
TEST_F(Unit1ScreensTest, WhatEachKeyReveals) {
  const std::map<std::string, Groups> expected = {
      {"ProductAreaFigure",
       {{"① 1辺の長さが ", "!2ﾝ*!3ﾝ", "(cm)", "の正方形の面積を求めなさい。", "？", "!2ﾝ*!3ﾝcm"},
        {"面積", "=(!2ﾝ*!3ﾝ)*(!2ﾝ*!3ﾝ)"},
        {"=(!2ﾝ*!2ﾝ)*(!3ﾝ*!3ﾝ)"},
        {"=(!2ﾝ)\\2*(!3ﾝ)\\2"},
        {"=2*3=6　"},
        {"面積=2*3=6(cm^2)", "2*3=6", "(cm^2)"},
        {"② 面積が", "2*3", "(cm^2)の正方形", "の1辺の長さを求めなさい。"},
        {"1辺の長さ=!2*3ﾝ=!6ﾝ(cm) ", "!2*3ﾝ=!6ﾝ(cm)"},
        {"①,②から"},
        {"!2ﾝ*!3ﾝ=!2*3ﾝ=!6ﾝ"}}},
      {"QuotientAreaFigure",
       {{"① 正方形の1辺の長さを", "ﾀ!2ﾝ/!3ﾝﾀ", "(cm)", "とすると、", "？", "ﾀ!2ﾝ/!3ﾝﾀcm"},
        {"面積", "=ﾀ!2ﾝ/!3ﾝﾀ*ﾀ!2ﾝ/!3ﾝﾀ"},
        {"=ﾀ!2ﾝ*!2ﾝ/!3ﾝ*!3ﾝﾀ"},
        {"=ﾀ(!2ﾝ)\\2/(!3ﾝ)\\2ﾀ"},
        {"=ﾀ2/3ﾀ(cm^2)"},
        {"ﾀ2/3ﾀcm^2", "ﾀ!2ﾝ/!3ﾝﾀcm"},
        {"#ﾀ2/3ﾀﾝcm"},
        {"だから"},
        {"ﾀ!2ﾝ/!3ﾝﾀ=#ﾀ2/3ﾀﾝ"}}},
      {"ProductsQuotientsSummary",
       {{" <平方根の積と商> (a,bは正の数)", "① !aﾝ*!bﾝ=!abﾝ", "② ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ", " (!aﾝ/!bﾝ=!a/bﾝ)", "③ 3*!2ﾝ=3!2ﾝ ",
         " (*をはぶく。文字と同じように計算する。)", "④ !aﾝ*!bﾝ は!aﾝ!bﾝ とかいてもよい。"}}},
      {"ProductQuotientExamples",
       {{"例 次の計算をしなさい。", "① !7ﾝ*!2ﾝ", "② !18ﾝ*!2ﾝ", "③ !7ﾝ*(-!2ﾝ)", "④ 2*!3ﾝ", "⑤ -1*!3ﾝ"},
        {"注意点", "=!7*2ﾝ"},
        {"=!14ﾝ"},
        {"=!18*2ﾝ"},
        {"=!36ﾝ"},
        {"=!6^2ﾝ"},
        {"=6", "(1) !a^2ﾝ=aまで"},
        {"=-!7*2ﾝ"},
        {"=-!14ﾝ", "(2) －をつけ忘れない"},
        {"=2!3ﾝ", "(3) *を省く"},
        {"=-!3ﾝ", "(4) 1は書かない"},
        {"例 次の計算をしなさい。", "⑥ ﾀ!75ﾝ/!5ﾝﾀ", "⑦ (-!125ﾝ)/!5ﾝ", "注意点", "(1) !a^2ﾝ=aまで", "(2) －をつけ忘れない",
         "(3) *を省く", "(4) 1は書かない"},
        {"=#ﾀ75/5ﾀﾝ"},
        {"=!15ﾝ", "(5) 約分する"},
        {"=-#ﾀ125/5ﾀﾝ"},
        {"=-!25ﾝ"},
        {"=-!5^2ﾝ"},
        {"=-5"},
        {"教科書P50 たしかめ①と問1　をしなさい。"}}},
      {"AnswersProblem1",
       {{"問1 解答"},
        {"(1)", "!2ﾝ*!7ﾝ"},
        {"=!2*7ﾝ", "=!14ﾝ", "(2)", "!6ﾝ*!5ﾝ"},
        {"=!30ﾝ", "(3)", "(-!2ﾝ)*!8ﾝ"},
        {"=-!16ﾝ", "=-4", "(4)", "ﾀ!18ﾝ/!6ﾝﾀ"},
        {"=#ﾀ18/6ﾀﾝ", "=!3ﾝ", "(5)", "ﾀ!28ﾝ/!7ﾝﾀ"},
        {"=#ﾀ28/7ﾀﾝ=!4ﾝ", "=2", "(6)", "!80ﾝ/(-!5ﾝ)"},
        {"=-ﾀ!80ﾝ/!5ﾝﾀ=-#ﾀ80/5ﾀﾝ", "=-!16ﾝ", "=-4"}}},
      {"AnswersProblem2",
       {{"問2 解答"},
        {"(1) 4!5ﾝ"},
        {"=!16*5ﾝ", "=!80ﾝ", "(2) 2!2ﾝ"},
        {"=!4*2ﾝ", "=!8ﾝ", "(3) 5!3ﾝ"},
        {"=!25*3ﾝ", "=!75ﾝ"}}},
  };
  for (const auto& [name, groups] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Reveals(name), groups);
  }
}

TEST_F(Unit1ScreensTest, ProductAreaFigurePlaces) {
  ASSERT_TRUE(Show("ProductAreaFigure"));
  ExpectPlaced(rt, {{"① 1辺の長さが ", 0, 44, 30, 0},
                    {"!2ﾝ*!3ﾝ", 0, EndX("① 1辺の長さが ", 44), 30, 3},
                    {"の正方形の面積を求めなさい。", 0, 132, 90, 0},
                    {"面積", 0, 44, 170, 3},
                    {"=(!2ﾝ*!3ﾝ)*(!2ﾝ*!3ﾝ)", 0, EndX("面積", 44), 170, 0},
                    {"=(!2ﾝ*!2ﾝ)*(!3ﾝ*!3ﾝ)", 0, 132, 230, 0},
                    {"=(!2ﾝ)\\2*(!3ﾝ)\\2", 0, 132, 290, 0},
                    {"=2*3=6　", 0, 132, 350, 3},
                    {"面積=2*3=6(cm^2)", 0, 44, 170, 3},
                    {"(cm^2)", 0, 924, 370, 0},
                    {"② 面積が", 0, 44, 250, 0},
                    {"の1辺の長さを求めなさい。", 0, 132, 310, 0},
                    {"1辺の長さ=!2*3ﾝ=!6ﾝ(cm) ", 0, 44, 390, 3},
                    {"①,②から", 0, 44, 450, 0},
                    {"!2ﾝ*!3ﾝ=!2*3ﾝ=!6ﾝ", 0, 132, 520, 3}});
  // The working rows erased from just above the area line, left of the figure.
  const std::vector<DrawOp> erase = FilledBoxesAt(rt, 0, 160, 704, 1960);
  ASSERT_EQ(erase.size(), 1u);
  EXPECT_TRUE(erase[0].colour == 15 && erase[0].fill == 15);
  // The square twice at one place, "？" and then the area in it.
  EXPECT_EQ(FilledBoxesAt(rt, 748, 150, 1100, 502).size(), 2u);
  ExpectPlaced(rt, {{"？", 0, 924 - (EndX("？", 0)) / 2, 304, 0}});
}

TEST_F(Unit1ScreensTest, QuotientAreaFigurePlaces) {
  ASSERT_TRUE(Show("QuotientAreaFigure"));
  const float areaEnd = EndX("=ﾀ!2ﾝ/!3ﾝﾀ*ﾀ!2ﾝ/!3ﾝﾀ", EndX("面積", 44));
  ExpectPlaced(rt, {{"① 正方形の1辺の長さを", 0, 44, 50, 0},
                    {"とすると、", 0, 132, 110, 0},
                    {"面積", 0, 44, 200, 3},
                    {"=ﾀ!2ﾝ*!2ﾝ/!3ﾝ*!3ﾝﾀ", 0, areaEnd, 200, 0},
                    {"=ﾀ(!2ﾝ)\\2/(!3ﾝ)\\2ﾀ", 0, 132, 330, 0},
                    {"=ﾀ2/3ﾀ(cm^2)", 0, EndX("=ﾀ(!2ﾝ)\\2/(!3ﾝ)\\2ﾀ", 132), 330, 3},
                    {"だから", 0, 44, 420, 0},
                    {"ﾀ!2ﾝ/!3ﾝﾀ=#ﾀ2/3ﾀﾝ", 0, 220, 490, 3}});
  EXPECT_EQ(FilledBoxesAt(rt, 748, 150, 1100, 502).size(), 2u);
}

// Both arcs of each figure: 61 dots 3 degrees apart at pen width 5, from end
// to end of a side; the labels centred on x 924, clear of the dots: their
// tops 10 under the bottom arc's lowest point (534), 22 for a fraction of
// roots, 12 higher than 74 over the top one for the brackets' feet, and at
// 38 when the label holds a fraction.
TEST_F(Unit1ScreensTest, AreaFigureArcs) {
  struct Label {
    std::string text;
    size_t nth;
    float top;
    int colour;
  };
  struct Case {
    const char* name;
    size_t arcs;
    std::vector<Label> labels;
  };
  const std::vector<Case> cases = {
      {"ProductAreaFigure", 2, {{"!2ﾝ*!3ﾝcm", 0, 544, 0}, {"!2*3ﾝ=!6ﾝ(cm)", 0, 62, 3}}},
      {"QuotientAreaFigure", 3, {{"ﾀ!2ﾝ/!3ﾝﾀcm", 0, 556, 3}, {"ﾀ!2ﾝ/!3ﾝﾀcm", 1, 556, 3}, {"#ﾀ2/3ﾀﾝcm", 0, 38, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Show(c.name));
    const std::vector<DrawOp> dots = Dots();
    ASSERT_EQ(dots.size(), 61 * c.arcs);
    float lowest = 0, highest = 1800;
    for (const DrawOp& d : dots) {
      EXPECT_EQ(d.penWidth, 5);
      EXPECT_GE(d.x1, 748 - 0.01);
      EXPECT_LE(d.x1, 1100 + 0.01);
      lowest = std::max(lowest, d.y1);
      highest = std::min(highest, d.y1);
    }
    EXPECT_NEAR(lowest, 534, 0.01);
    EXPECT_NEAR(highest, 118, 0.01);
    for (const Label& l : c.labels) {
      const std::vector<FormulaNote> found = FormulasWith(rt, l.text);
      ASSERT_GT(found.size(), l.nth) << l.text;
      const FormulaNote& f = found[l.nth];
      EXPECT_NEAR((f.x + EndX(l.text, f.x)) / 2, 924, 0.5) << l.text;
      EXPECT_EQ(f.y, l.top) << l.text;
      EXPECT_EQ(f.colour, l.colour) << l.text;
    }
    // The pen is left at width 5 for what follows; the square's border is drawn at it.
    EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
    for (const DrawOp& box : FilledBoxesAt(rt, 748, 150, 1100, 502)) EXPECT_EQ(box.penWidth, 5);
  }
}

TEST_F(Unit1ScreensTest, SummaryAndExamplesPlaces) {
  ASSERT_TRUE(Show("ProductsQuotientsSummary"));
  ExpectPlaced(rt, {{" <平方根の積と商> (a,bは正の数)", 0, 44, 30, 5},
                    {"① !aﾝ*!bﾝ=!abﾝ", 0, 88, 100, 3},
                    {"② ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ", 0, 88, 200, 3},
                    {" (!aﾝ/!bﾝ=!a/bﾝ)", 0, EndX("② ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ", 88), 200, 0},
                    {"③ 3*!2ﾝ=3!2ﾝ ", 0, 88, 300, 3},
                    {" (*をはぶく。文字と同じように計算する。)", 0, EndX("③ 3*!2ﾝ=3!2ﾝ ", 88), 300, 0},
                    {"④ !aﾝ*!bﾝ は!aﾝ!bﾝ とかいてもよい。", 0, 88, 400, 0}});
  // Only the page is erased, not the whole screen.
  ASSERT_EQ(OpsOf(OpKind::FilledBox).size(), 1u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1500).size(), 1u);

  ASSERT_TRUE(Show("ProductQuotientExamples"));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 2u);
  ExpectPlaced(rt, {{"③ !7ﾝ*(-!2ﾝ)", 0, 924, 100, 0},
                    {"⑤ -1*!3ﾝ", 0, 484, 400, 0},
                    {"注意点", 0, 836, 320, 3},
                    {"=!6^2ﾝ", 0, 528, 290, 0},
                    {"=6", 0, 528, 350, 3},
                    {"=-!14ﾝ", 0, 968, 220, 3},
                    {"(4) 1は書かない", 0, 836, 560, 7},
                    {"⑥ ﾀ!75ﾝ/!5ﾝﾀ", 0, 44, 120, 0},
                    {"⑦ (-!125ﾝ)/!5ﾝ", 0, 352, 100, 0},
                    {"注意点", 1, 968, 100, 3},
                    {"(1) !a^2ﾝ=aまで", 1, 836, 160, 7},
                    {"=!15ﾝ", 0, 88, 360, 3},
                    {"(5) 約分する", 0, 836, 400, 7},
                    {"=-#ﾀ125/5ﾀﾝ", 0, 396, 200, 0},
                    {"=-5", 0, 396, 450, 3},
                    {"教科書P50 たしかめ①と問1　をしなさい。", 0, 44, 570, 0}});
}

TEST_F(Unit1ScreensTest, AnswerPagesPlaces) {
  ASSERT_TRUE(Show("AnswersProblem1"));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  ExpectPlaced(rt, {{"問1 解答", 0, 94, 30, 7},
                    {"(1)", 0, 40, 90, 3},
                    {"!2ﾝ*!7ﾝ", 0, EndX("(1)", 40), 90, 0},
                    {"(2)", 0, 40, 170, 3},
                    {"=!30ﾝ", 0, EndX("!6ﾝ*!5ﾝ", EndX("(2)", 40)), 170, 5},
                    {"(3)", 0, 40, 250, 3},
                    {"(4)", 0, 40, 350, 3},
                    {"(5)", 0, 40, 470, 3},
                    {"(6)", 0, 600, 80, 3},
                    {"=-ﾀ!80ﾝ/!5ﾝﾀ=-#ﾀ80/5ﾀﾝ", 0, 654, 180, 0},
                    {"=-!16ﾝ", 1, 654, 280, 0},
                    {"=-4", 1, EndX("=-!16ﾝ", 654), 280, 5}});

  // The right column of problem 2 follows the width of problem line (1).
  ASSERT_TRUE(Show("AnswersProblem2"));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  const float right = EndX("(1) 4!5ﾝ", 44) + 264;
  EXPECT_EQ(right, 498) << "(1) ends at 234";
  ExpectPlaced(rt, {{"問2 解答", 0, 132, 30, 7},
                    {"(1) 4!5ﾝ", 0, 44, 90, 0},
                    {"=!16*5ﾝ", 0, 132, 160, 0},
                    {"=!80ﾝ", 0, 132, 230, 3},
                    {"(2) 2!2ﾝ", 0, 44, 330, 0},
                    {"=!4*2ﾝ", 0, 132, 400, 0},
                    {"=!8ﾝ", 0, 132, 470, 3},
                    {"(3) 5!3ﾝ", 0, right - 88, 80, 0},
                    {"=!25*3ﾝ", 0, right, 150, 0},
                    {"=!75ﾝ", 0, right, 220, 3}});
}

// The mathematics of every worked chain: each "=" step has the value of its problem.
TEST_F(Unit1ScreensTest, EveryWorkedChainByValue) {
  struct Chain {
    const char* item;
    std::vector<std::string> texts;  // drawn in this order; joined without their labels and units
    double value;
  };
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r5 = std::sqrt(5.0), r7 = std::sqrt(7.0);
  const std::vector<Chain> chains = {
      {"ProductAreaFigure",
       {"=(!2ﾝ*!3ﾝ)*(!2ﾝ*!3ﾝ)", "=(!2ﾝ*!2ﾝ)*(!3ﾝ*!3ﾝ)", "=(!2ﾝ)\\2*(!3ﾝ)\\2", "=2*3=6　", "面積=2*3=6(cm^2)"},
       6},
      {"ProductAreaFigure", {"1辺の長さ=!2*3ﾝ=!6ﾝ(cm) ", "!2ﾝ*!3ﾝ=!2*3ﾝ=!6ﾝ", "!2*3ﾝ=!6ﾝ(cm)"}, std::sqrt(6.0)},
      {"QuotientAreaFigure",
       {"=ﾀ!2ﾝ/!3ﾝﾀ*ﾀ!2ﾝ/!3ﾝﾀ", "=ﾀ!2ﾝ*!2ﾝ/!3ﾝ*!3ﾝﾀ", "=ﾀ(!2ﾝ)\\2/(!3ﾝ)\\2ﾀ", "=ﾀ2/3ﾀ(cm^2)", "ﾀ2/3ﾀcm^2"},
       2.0 / 3},
      {"QuotientAreaFigure", {"ﾀ!2ﾝ/!3ﾝﾀ=#ﾀ2/3ﾀﾝ", "#ﾀ2/3ﾀﾝcm"}, std::sqrt(2.0 / 3)},
      {"ProductQuotientExamples", {"① !7ﾝ*!2ﾝ", "=!7*2ﾝ", "=!14ﾝ"}, std::sqrt(14.0)},
      {"ProductQuotientExamples", {"② !18ﾝ*!2ﾝ", "=!18*2ﾝ", "=!36ﾝ", "=!6^2ﾝ", "=6"}, 6},
      {"ProductQuotientExamples", {"③ !7ﾝ*(-!2ﾝ)", "=-!7*2ﾝ", "=-!14ﾝ"}, -std::sqrt(14.0)},
      {"ProductQuotientExamples", {"④ 2*!3ﾝ", "=2!3ﾝ"}, 2 * r3},
      {"ProductQuotientExamples", {"⑤ -1*!3ﾝ", "=-!3ﾝ"}, -r3},
      {"ProductQuotientExamples", {"⑥ ﾀ!75ﾝ/!5ﾝﾀ", "=#ﾀ75/5ﾀﾝ", "=!15ﾝ"}, std::sqrt(15.0)},
      {"ProductQuotientExamples", {"⑦ (-!125ﾝ)/!5ﾝ", "=-#ﾀ125/5ﾀﾝ", "=-!25ﾝ", "=-!5^2ﾝ", "=-5"}, -5},
      {"AnswersProblem1", {"!2ﾝ*!7ﾝ", "=!2*7ﾝ", "=!14ﾝ"}, r2 * r7},
      {"AnswersProblem1", {"!6ﾝ*!5ﾝ", "=!30ﾝ"}, std::sqrt(30.0)},
      {"AnswersProblem1", {"(-!2ﾝ)*!8ﾝ", "=-!16ﾝ", "=-4"}, -4},
      {"AnswersProblem1", {"ﾀ!18ﾝ/!6ﾝﾀ", "=#ﾀ18/6ﾀﾝ", "=!3ﾝ"}, r3},
      {"AnswersProblem1", {"ﾀ!28ﾝ/!7ﾝﾀ", "=#ﾀ28/7ﾀﾝ=!4ﾝ", "=2"}, 2},
      {"AnswersProblem1", {"!80ﾝ/(-!5ﾝ)", "=-ﾀ!80ﾝ/!5ﾝﾀ=-#ﾀ80/5ﾀﾝ", "=-!16ﾝ", "=-4"}, -4},
      {"AnswersProblem2", {"(1) 4!5ﾝ", "=!16*5ﾝ", "=!80ﾝ"}, 4 * r5},
      {"AnswersProblem2", {"(2) 2!2ﾝ", "=!4*2ﾝ", "=!8ﾝ"}, 2 * r2},
      {"AnswersProblem2", {"(3) 5!3ﾝ", "=!25*3ﾝ", "=!75ﾝ"}, 5 * r3},
      {"ProductsQuotientsSummary", {"③ 3*!2ﾝ=3!2ﾝ "}, 3 * r2},
  };
  const std::vector<std::string> notMaths = {"面積", "(cm^2)", "(cm)", "cm^2", "cm", "　", "1辺の長さ", "① ", "② ",
                                             "③ ",   "④ ",     "⑤ ",   "⑥ ",   "⑦ ", "(1) ", "(2) ", "(3) "};
  for (const Chain& c : chains) {
    ASSERT_TRUE(Show(c.item));
    std::string joined;
    for (const std::string& text : c.texts) {
      EXPECT_GE(CountOf(rt, text), 1) << c.item << " does not draw " << text;
      std::string maths = text;
      for (const std::string& word : notMaths)
        for (size_t at; (at = maths.find(word)) != std::string::npos;) maths.erase(at, word.size());
      joined += (joined.empty() || maths.rfind("=", 0) == 0 ? "" : "=") + maths;
    }
    ExpectChainValue(joined, c.value);
  }
  // The rules of the summary, for a = 2 and b = 3.
  const std::map<std::string, double> ab = {{"a", 2}, {"b", 3}};
  ExpectChainValue("!aﾝ*!bﾝ=!abﾝ", std::sqrt(6.0), ab);
  ExpectChainValue("ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ=!aﾝ/!bﾝ=!a/bﾝ", std::sqrt(2.0 / 3), ab);
}

// Every screen sets what it draws from: entered after another one, with the
// layout, the anchors and the pen disturbed, it draws the same picture.
TEST_F(Unit1ScreensTest, SamePictureHoweverEntered) {
  for (const ScreenRow& item : FixedScreens()) {
    SCOPED_TRACE(item.name);
    FE_SETDRAWWIDTH(3);
    lessontest::ExpectSameHoweverEntered(
        rt, [&] { return RunWithKeys(rt, item.screen, lessontest::KeysThrough(item)); },
        [&] {
          ASSERT_TRUE(RunWithKeys(rt, ProductAreaFigure, AnyKeys(9)));
          lessontest::DisturbLayout();
          LessonLayout.InlineSaveX = 11;
          LessonLayout.InlineSaveY = 22;
          for (int i = 31; i <= 34; ++i) NumberWork.FigX[i] = NumberWork.FigY[i] = 5;
          FramedBox.BoxWidth = 9;
          TextPen.InkColour = 7;
          if (item.screen != ProductAreaFigure && item.screen != QuotientAreaFigure) FE_SETDRAWWIDTH(3);
        },
        lessontest::FormulasKept::All, lessontest::OpsCompared::Count);
  }
}

}  // namespace
