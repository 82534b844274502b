// Unit 5's screens: the definitions, task 1 and question 6, task 2 and
// question 7 on the number line, and the two pages of recurring decimals, by
// what stands where after which key.
#include <cmath>
#include <string>
#include <vector>

#include "runtime/font_metrics.h"
#include "units4to5_support.h"

namespace {

using namespace units45;

class Unit5ScreensTest : public ScriptedTest {
 protected:
  // The x of each glyph `glyph` drawn at y (the typesetter draws a text glyph by glyph).
  std::vector<float> GlyphsAt(const std::string& glyph, float y) const {
    std::vector<float> out;
    for (const DrawOp& op : OpsOf(OpKind::Text))
      if (op.text == glyph && op.y1 == y) out.push_back(op.x1);
    return out;
  }
};

// The rational examples start where the first " 例 " ends and go on one a
// key; the irrational ones where the second ends, 170 lower.
TEST_F(Unit5ScreensTest, RationalDefinitions) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, RationalDefinitions, 12));

  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1500).size(), 1u);
  const float first = EndX("① ", 88), second = EndX("② ", 88);
  ExpectPlaced(rt, {
                       {"<有理数と無理数>", 0, 44, 30, 7},
                       {"　m,nを整数（n≠0)とするとき、", 0, 88, 100, 0},
                       {"① ", 0, 88, 180, 0},
                       {"有理数", 0, first, 180, 3},
                       {"…分数 ﾀm/nﾀ の形に表すことができる数", 0, EndX("有理数", first), 180, 0},
                       {" 例 ", 0, 88, 300, 0},
                       {"② ", 0, 88, 380, 0},
                       {"無理数", 0, second, 380, 3},
                       {"…分数の形に表すことができない数", 0, EndX("無理数", second), 380, 0},
                       {" 例 ", 1, 88, 470, 0},
                   });
  const std::vector<std::string> rational = {"ﾀ3/5ﾀ,", "-ﾀ3/5ﾀ", "=ﾀ-3/5ﾀ,", "4", "=ﾀ4/1ﾀ,",
                                             "0.3",    "=ﾀ3/10ﾀ,", "!4ﾝ",     "=2=ﾀ2/1ﾀ"};
  const std::vector<std::string> irrational = {"!2ﾝ ,", "-!50ﾝ ,", "π"};
  size_t key = 1;
  float x = EndX(" 例 ", 88);
  for (const std::string& example : rational) {
    EXPECT_EQ(Shown(log, key++), std::vector<std::string>{example});
    ExpectPlaced(rt, {{example, 0, x, 300, 0}});
    x = EndX(example, x);
  }
  x = EndX(" 例 ", 88);
  for (const std::string& example : irrational) {
    EXPECT_EQ(Shown(log, key++), std::vector<std::string>{example});
    ExpectPlaced(rt, {{example, 0, x, 470, 0}});
    x = EndX(example, x);
  }
  // The rational line reads as equal values: -3/5 = (-3)/5, 4 = 4/1, 0.3 = 3/10, √4 = 2 = 2/1.
  ExpectChainValue("-ﾀ3/5ﾀ=ﾀ-3/5ﾀ", -0.6);
  ExpectChainValue("4=ﾀ4/1ﾀ", 4);
  ExpectChainValue("0.3=ﾀ3/10ﾀ", 0.3);
  ExpectChainValue("!4ﾝ=2=ﾀ2/1ﾀ", 2);
}

// 課1: rows 1 and 2 at once, then one row a key; ④ and ⑤ in a second column
// 176 right of where ①'s working ends, ⑤'s last line 308 right of it; the
// pointer after the last key. The screen leaves the top 30 units alone.
TEST_F(Unit5ScreensTest, RationalityTask) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, RationalityTask, 11));

  EXPECT_EQ(FilledBoxesAt(rt, 0, 30, 1320, 1330).size(), 1u);
  EXPECT_EQ(Shown(log, 0).size(), 2u);
  for (size_t key = 1; key <= 11; ++key) EXPECT_EQ(Shown(log, key).size(), key == 10 ? 2u : 1u) << key;
  const float firstEnd = EndX("-2=ﾀ-2/1ﾀ", EndX("①有理数", 44));
  const float column = firstEnd + 176;
  ExpectPlaced(rt, {
                       {"課1　次の数は有理数ですか。", 0, 44, 30, 0},
                       {"①-2, ②!16ﾝ, ③#ﾀ1/2ﾀﾝ, ④!3^2ﾝ, ⑤!(2*5)^2ﾝ", 0, 44, 110, 0},
                       {"<解答>", 0, 44, 180, 3},
                       {"①有理数", 0, 44, 280, 3},
                       {"-2=ﾀ-2/1ﾀ", 0, EndX("①有理数", 44), 280, 0},
                       {"②有理数", 0, 44, 380, 3},
                       {"!16ﾝ=4=ﾀ4/1ﾀ", 0, EndX("②有理数", 44), 380, 0},
                       {"③有理数ではなく、無理数", 0, 44, 480, 0},
                       {"④有理数", 0, column, 280, 3},
                       {"!3^2ﾝ=3=ﾀ3/1ﾀ", 0, EndX("④有理数", column), 280, 0},
                       {"⑤有理数", 0, column, 380, 3},
                       {"!(2*5)^2ﾝ=2*5", 0, EndX("⑤有理数", column), 380, 0},
                       {"=10=ﾀ10/1ﾀ", 0, firstEnd + 308, 480, 0},
                       {"教科書P48 問6　をしなさい。", 0, 44, 570, 7},
                   });
  // Every working is a chain of equal values.
  ExpectChainValue("-2=ﾀ-2/1ﾀ", -2);
  ExpectChainValue("!16ﾝ=4=ﾀ4/1ﾀ", 4);
  ExpectChainValue("!3^2ﾝ=3=ﾀ3/1ﾀ", 3);
  ExpectChainValue("!(2*5)^2ﾝ=2*5=10=ﾀ10/1ﾀ", 10);
}

// Question 6: the title, then each answer (its label continued by its
// working) after a key; the second row 110 below the first, then 100 apart.
TEST_F(Unit5ScreensTest, Question6Answers) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, Question6Answers, 5));

  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  ExpectPlaced(rt, {{"問6 解答", 0, 132, 30, 7}});
  struct Row {
    float y;
    std::string label, working;
  };
  const std::vector<Row> rows = {{130, "ア…有理数", " -5=ﾀ-5/1ﾀ"},
                                 {240, "イ…有理数", " 0.7=ﾀ7/10ﾀ"},
                                 {340, "ウ…無理数", " !11ﾝ"},
                                 {440, "エ…有理数", " !49ﾝ=7=ﾀ7/1ﾀ"},
                                 {540, "オ…有理数", " ﾀ1/3ﾀ"}};
  for (size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    EXPECT_EQ(Shown(log, k + 1), (std::vector<std::string>{r.label, r.working}));
    ExpectPlaced(rt, {{r.label, 0, 132, r.y, 0}, {r.working, 0, EndX(r.label, 132), r.y, 0}});
  }
}

// 課2: the line at y 360 from x 132, one number marked a key: three below
// (labels' tops at 475), four above (at 286); the pointer after one more key.
TEST_F(Unit5ScreensTest, NumberLineTask) {
  std::vector<size_t> dotsAtWait;
  rt.onPoll = [&](const std::string&) { dotsAtWait.push_back(LineDots(rt).size()); };
  ASSERT_TRUE(RunsWithExactly(rt, NumberLineTask, 8));
  rt.onPoll = nullptr;

  EXPECT_EQ(dotsAtWait, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  struct Mark {
    std::string label;
    float x;
    int colour;
    float top;
  };
  const std::vector<Mark> marks = {{"-3.6", 168, 3, 475},    {"-ﾀ5/2ﾀ", 267, 3, 475}, {"ﾀ5/3ﾀ", 642, 3, 475},
                                   {"-!2ﾝ", 364.72f, 7, 286}, {"!5ﾝ", 693.25f, 7, 286}, {"π", 774.6f, 7, 286},
                                   {"!0.5ﾝ", 555.64f, 7, 286}};
  std::vector<DrawOp> dots = LineDots(rt);
  ASSERT_EQ(dots.size(), marks.size());
  for (size_t i = 0; i < marks.size(); ++i) {
    const Mark& m = marks[i];
    SCOPED_TRACE(m.label);
    EXPECT_NEAR(dots[i].x1, m.x, 0.01);
    EXPECT_EQ(dots[i].y1, 360);
    EXPECT_EQ(dots[i].fill, m.colour);
    ExpectPlaced(rt, {{m.label, 0, dots[i].x1 - EndX(m.label, 0) / 2, m.top, m.colour}});
  }
  ExpectPlaced(rt, {{"課2　次の数に対応する点を数直線上に表してみよう。", 0, 44, 30, 0},
                    {"-3.6,-ﾀ5/2ﾀ,ﾀ5/3ﾀ,-!2ﾝ,!5ﾝ,π,!0.5ﾝ", 0, 88, 110, 0},
                    {"教科書P49 問7　をしなさい。", 0, 44, 570, 7}});
  // Each dot stands at its label's value (π at 3.14).
  for (size_t i = 0; i < marks.size(); ++i) {
    const std::string& label = marks[i].label;
    const double value = label == "π" ? 3.14 : ValueOf(label);
    EXPECT_NEAR(dots[i].x1, 492 + 90 * value, 0.01) << label;
  }
}

// Question 7: A to D over the line at once, then one value named under it a
// key; -2.5's label half a unit lower than its neighbour's, and the last
// label keeps the drop in force.
TEST_F(Unit5ScreensTest, Question7Answers) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, Question7Answers, 4));

  EXPECT_EQ(Shown(log, 0), (std::vector<std::string>{"問7　解答", "A", "B", "C", "D"}));
  const float d = 492 + 90 * std::sqrt(5.0f);
  ExpectPlaced(rt, {
                       {"問7　解答", 0, 44, 30, 3},
                       {"A", 0, 222 - EndX("A", 0) / 2, 166, 7},
                       {"B", 0, 267 - EndX("B", 0) / 2, 166, 7},
                       {"C", 0, 564 - EndX("C", 0) / 2, 166, 7},
                       {"D", 0, d - EndX("D", 0) / 2, 166, 7},
                       {"-!9ﾝ", 0, 222 - EndX("-!9ﾝ", 0) / 2, 355, 3},
                       {"-2.5", 0, 267 - EndX("-2.5", 0) / 2, 400, 3},
                       {"ﾀ4/5ﾀ", 0, 564 - EndX("ﾀ4/5ﾀ", 0) / 2, 355, 3},
                       {"!5ﾝ", 0, d - EndX("!5ﾝ", 0) / 2, 355, 3},
                   });
  for (size_t key = 1; key <= 4; ++key) EXPECT_EQ(Shown(log, key).size(), 1u);
  // Each point and its name below share a dot.
  std::vector<DrawOp> dots = LineDots(rt);
  ASSERT_EQ(dots.size(), 8u);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(dots[i].x1, dots[i + 4].x1);
}

// Page 1: 3/4 and 1/7 from their number texts, the kinds of decimals, and
// the dots over the first and the last digit of each recurring part: over 3
// and 5 of 0.35, over 1 and 7 of 0.142857. The dots are the notation the
// screen teaches: discs 12 across, centred on the digits' cells 4 above the
// digits' line, in a colour that stands apart from the black digits and
// reads on the white, clear of the digits and of the line above; the dot
// named in the sentence is the same mark, in the middle of its line.
TEST_F(Unit5ScreensTest, RecurringDecimalsFirstPage) {
  EXPECT_FALSE(RunWithKeys(rt, ShowRecurringDecimals, AnyKeys(8)));

  ExpectPlaced(rt, {
                       {"<P49Q>", 0, 30, 30, 7},
                       {"ﾀ3/4ﾀ,ﾀ1/7ﾀ を小数で表そう。", 0, EndX("<P49Q>", 30) + 20, 30, 0},
                       {"ﾀ3/4ﾀ=0.75", 0, 70, 110, 0},
                       {"ﾀ1/7ﾀ=0.1428571428571…", 0, 70, 190, 0},
                       {"<有限小数、無限小数、循環小数>", 0, 30, 270, 7},
                       {"有限小数", 0, 30, 330, 3},
                       {"無限小数", 0, 30, 390, 3},
                       {"循環小数", 0, 30, 460, 3},
                       {"…0.35353535…のように決まった数字がくり返される小数", 0, EndX("循環小数", 30), 460, 0},
                       {"循環小数は、0.", 0, 70, 520, 0},
                   });
  const float a = EndX("循環小数は、0.", 70);
  const float b = EndX("35,0.14285", a);
  const float named = EndX("7 のように数字の上に", b);
  ExpectPlaced(rt, {{"35,0.14285", 0, a, 520, 0},
                    {"7 のように数字の上に", 0, b, 520, 0},
                    {"を付けて表す", 0, named + 34, 520, 0}});
  EXPECT_EQ(GlyphsAt("3", 520), std::vector<float>{a});
  EXPECT_EQ(GlyphsAt("5", 520), (std::vector<float>{a + 27, a + 224}));
  EXPECT_EQ(GlyphsAt("1", 520), std::vector<float>{a + 116});
  EXPECT_EQ(GlyphsAt("7", 520), std::vector<float>{b});
  EXPECT_TRUE(GlyphsAt("・", 495).empty() && GlyphsAt("・", 520).empty());

  std::vector<std::pair<float, float>> centres;
  std::vector<DrawOp> dots;
  for (const DrawOp& op : OpsOf(OpKind::Disc)) {
    centres.emplace_back(op.x1, op.y1);
    dots.push_back(op);
  }
  const std::vector<std::pair<float, float>> expected = {
      {a + 12, 516}, {a + 39, 516}, {a + 128, 516}, {b + 12, 516}, {named + 17, 544}};
  EXPECT_EQ(centres, expected);
  const std::vector<DrawOp> texts = OpsOf(OpKind::Text);
  for (const DrawOp& dot : dots) {
    EXPECT_FLOAT_EQ(2 * (dot.r + dot.penWidth / 2.0f), 12);
    EXPECT_EQ(dot.fill, dot.colour);
    EXPECT_GE(ContrastRatio(dot.colour, 0), 4.5) << "apart from the digits";
    EXPECT_GE(ContrastRatio(dot.colour, 15), 3) << "on the white";
    const float reach = dot.r + dot.penWidth / 2.0f + 1;
    const Rect around{dot.x1 - reach, dot.y1 - reach, dot.x1 + reach, dot.y1 + reach};
    for (const DrawOp& text : texts)
      EXPECT_FALSE(TextInkBounds(text).Intersects(around)) << "\"" << text.text << "\" within 1 of the dot at " << dot.x1;
  }
  ExpectChainValue("ﾀ3/4ﾀ=0.75", 0.75);
}

// Page 1 waits twice after its last line; page 2 then works 0.3535… = 35/99
// in two columns and sorts 4/3 and 1/8 by their decimals.
TEST_F(Unit5ScreensTest, RecurringDecimalsSecondPage) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, ShowRecurringDecimals, 20));

  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 2u);
  EXPECT_TRUE(Shown(log, 8).empty());
  EXPECT_EQ(Shown(log, 9), std::vector<std::string>{"<小数と有理数・無理数>"});
  const float column = EndX("x=0.35353535…　①とすると", 111) + 40;
  ExpectPlaced(rt, {
                       {"<小数と有理数・無理数>", 0, 30, 30, 7},
                       {"有理数", 0, 30, 90, 3},
                       {"…有限小数と循環小数", 0, EndX("有理数", 30), 90, 0},
                       {"無理数", 0, 30, 150, 3},
                       {"x=0.35353535…　①とすると", 0, 111, 210, 0},
                       {"100x=", 0, 30, 260, 0},
                       {"35.35353535…　②", 0, EndX("100x=", 30), 260, 0},
                       {"②－①　を計算して", 0, column, 80, 0},
                       {"99x=", 0, column, 130, 0},
                       {"35", 0, EndX("99x=", column), 130, 0},
                       {"x=ﾀ35/99ﾀ", 0, column, 200, 3},
                       {"問8 をしなさい。", 0, 40, 320, 7},
                       {"ﾀ4/3ﾀ=1.33333…", 0, 80, 400, 0},
                       {"だから ", 0, EndX("ﾀ4/3ﾀ=1.33333…", 80) + 40, 400, 0},
                       {"ﾀ1/8ﾀ=0.125", 0, 80, 480, 0},
                       {"だから ", 1, EndX("ﾀ1/8ﾀ=0.125", 80) + 40, 480, 0},
                       {"有限小数", 1, EndX("だから ", EndX("ﾀ1/8ﾀ=0.125", 80) + 40), 480, 5},
                   });
  ExpectPlaced(rt, {{"循環小数", 1, EndX("だから ", EndX("ﾀ4/3ﾀ=1.33333…", 80) + 40), 400, 5}});
  EXPECT_EQ(NumberWork.RowX[1], column);
  EXPECT_EQ(NumberWork.RowY[1], 30);
  EXPECT_EQ(NumberWork.RowY[2], 260);
  ExpectChainValue("ﾀ1/8ﾀ=0.125", 0.125);
  EXPECT_NEAR(35.0 / 99, 0.353535, 1e-6);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
  // The last text of the screen, with no wait after it.
  EXPECT_EQ(LessonFormulas(rt).back().text, "有限小数");
}

}  // namespace
