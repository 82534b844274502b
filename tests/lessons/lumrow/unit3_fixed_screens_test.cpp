// Unit 3, the screens without random numbers: items 1, 2 and 6 to 8. Their
// key waits, their erase, where a few texts stand, and that every chain of
// "=" steps keeps the value of the problem.
#include <cmath>
#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/unit3.h"

namespace {

using lessontest::EndX;
using lessontest::ExpectChainValue;
using lessontest::ExpectListed;
using lessontest::Joined;
using lessontest::LessonFormulas;
using lessontest::RunsWithExactly;
using V = std::vector<std::string>;

class Unit3FixedScreensTest : public ScriptedTest {
 protected:
  // Runs the screen to its end; its lesson formulas.
  std::vector<FormulaNote> Run(void (*screen)(), int keys) {
    EXPECT_TRUE(RunsWithExactly(rt, screen, keys));
    return LessonFormulas(rt);
  }
};

TEST_F(Unit3FixedScreensTest, KeyWaitsAndErase) {
  struct Case {
    const char* name;
    void (*screen)();
    int waits;
    float eraseW, eraseH;
  } cases[] = {
      {"review", ShowSubstitutionReview, 8, 1320, 1300},
      {"task", ShowRootSubstitutionTask, 15, 1320, 1300},
      {"question 5", ShowValueOfExpressionsQuestion5Answers, 10, 1760, 1500},
      {"question 6", ShowValueOfExpressionsQuestion6Answers, 9, 1760, 1500},
      {"rationalising", ShowValueOfExpressionsRationalising, 6, 1320, 1300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.ClearOps();
    lessontest::ExpectTakesExactly(rt, c.screen, lessontest::AnyKeys(c.waits), [&] {
      ASSERT_FALSE(Ops().empty());
      EXPECT_TRUE(lessontest::IsPageErase(Ops().front(), c.eraseW, c.eraseH));
    });
  }
}

TEST_F(Unit3FixedScreensTest, SubstitutionReview) {
  auto f = Run(ShowSubstitutionReview, 8);
  ASSERT_EQ(f.size(), 12u);
  EXPECT_EQ(f[1].text, "　x=-13,y=3のとき、");
  EXPECT_EQ(f[5].text, "=(-13)^2+(-13)*3");
  EXPECT_EQ(f[6].text, "=169-39");
  EXPECT_EQ(f[9].text, "=-13(-13+3)");
  EXPECT_EQ(f[10].text, "=-13*(-10)");
  std::map<std::string, double> xy = {{"x", -13}, {"y", 3}};
  ExpectChainValue("x^2+xy" + Joined(f, 5, 7), 130, xy);
  ExpectChainValue("x(x+y)" + Joined(f, 9, 11), 130, xy);
  EXPECT_EQ(f[7].text, "=130");
  EXPECT_EQ(f[11].text, "=130");
  ExpectListed(f, {{0, "<式の値復習>", 88, 30, 7},
                   {2, "次の式の値を求めなさい。", 440, 90, 0},
                   {3, "① x^2+xy", 44, 160, 6},
                   {4, "x=-13,y=3 を代入して", 44, 230, 7},
                   {7, "=130", 88, 440, 3},
                   {8, "② x(x+y)", 660, 150, 6},
                   {9, "=-13(-13+3)", 704, 290, 0},
                   {11, "=130", 704, 430, 3}});
  EXPECT_FLOAT_EQ(f[1].x, EndX("<式の値復習>", 88));
}

TEST_F(Unit3FixedScreensTest, RootSubstitutionTask) {
  auto f = Run(ShowRootSubstitutionTask, 15);
  ASSERT_EQ(f.size(), 22u);
  double r3 = std::sqrt(3.0);
  std::map<std::string, double> xy = {{"x", r3 + 2}, {"y", r3 - 2}};
  ExpectChainValue("x^2-xy" + Joined(f, 7, 15), 8 + 4 * r3, xy);
  ExpectChainValue("x(x-y)" + Joined(f, 18, 21), 8 + 4 * r3, xy);
  EXPECT_EQ(f[15].text, "=8+4!3ﾝ");
  EXPECT_EQ(f[21].text, "=4!3ﾝ+8");
  EXPECT_EQ(f[18].text, "=(!3ﾝ+2){(!3ﾝ+2)-(!3ﾝ-2)｝");
  // The heading of (2) is drawn twice in one place; the second keeps its end.
  EXPECT_EQ(f[5].text, "② x(x-y)");
  EXPECT_EQ(f[16].text, "② x(x-y)");
  ExpectListed(f, {{5, "② x(x-y)", 616, 30, 6},
                   {16, "② x(x-y)", 616, 30, 6},
                   {17, " 代入すると", EndX("② x(x-y)", 616), 30, 3},
                   {4, "① x^2-xy", 36, 220, 6},
                   {6, "x,yの値を代入して", EndX("① x^2-xy", 36) + 40, 220, 7},
                   {7, "=(!3ﾝ+2)\\2-(!3ﾝ+2)(!3ﾝ-2)", 36, 280, 0},
                   {9, "-{(!3ﾝ)\\2-2^2}", 360, 390, 0},
                   {11, "-(3-4)", EndX(f[10].text, 36), 450, 0},
                   {15, "=8+4!3ﾝ", EndX(f[14].text, 36), 570, 5},
                   {18, "=(!3ﾝ+2){(!3ﾝ+2)-(!3ﾝ-2)｝", 572, 100, 0},
                   {21, "=4!3ﾝ+8", EndX(f[20].text, 660), 240, 5}});
}

TEST_F(Unit3FixedScreensTest, Question5Answers) {
  lessontest::RevealLog log(rt);
  auto f = Run(ShowValueOfExpressionsQuestion5Answers, 10);
  ASSERT_EQ(f.size(), 15u);
  EXPECT_EQ(log.Group(0), (V{"問5 解答", "(1)", "x^2+2xy+y^2"}));
  EXPECT_EQ(log.Group(1), V{"=(x+y)^2"});
  EXPECT_EQ(log.Group(5), (V{"=8", "(2)", "x^2-y^2"}));
  double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
  std::map<std::string, double> xy = {{"x", r2 + r3}, {"y", r2 - r3}};
  ExpectChainValue(Joined(f, 2, 7), 8, xy);
  ExpectChainValue(Joined(f, 9, 14), 4 * std::sqrt(6.0), xy);
  ExpectListed(f, {{0, "問5 解答", 40, 30, 3},
                   {1, "(1)", 200, 30, 6},
                   {2, "x^2+2xy+y^2", EndX("(1)", 200), 30, 7},
                   {3, "=(x+y)^2", 200, 100, 0},
                   {6, "=4*2", EndX("=(2!2ﾝ)\\2", 200), 240, 0},
                   {7, "=8", EndX("=4*2", EndX("=(2!2ﾝ)\\2", 200)), 240, 3},
                   {8, "(2)", 200, 310, 6},
                   {9, "x^2-y^2", EndX("(2)", 200), 310, 7},
                   {13, "=2!2ﾝ*2!3ﾝ", 200, 590, 0},
                   {14, "=4!6ﾝ", EndX("=2!2ﾝ*2!3ﾝ", 200), 590, 3}});
}

TEST_F(Unit3FixedScreensTest, Question6Answers) {
  lessontest::RevealLog log(rt);
  auto f = Run(ShowValueOfExpressionsQuestion6Answers, 9);
  ASSERT_EQ(f.size(), 13u);
  EXPECT_EQ(log.Group(0), V{"問6 解答"});
  EXPECT_EQ(log.Group(1), (V{"(1)", "a^2-6a+9"}));
  EXPECT_EQ(log.Group(2), V{"=(a-3)^2"});
  EXPECT_EQ(log.Group(5), (V{"=5", "(2)", "a^2-4a+3"}));
  double r5 = std::sqrt(5.0);
  ExpectChainValue(Joined(f, 2, 6), 5, {{"a", 3 + r5}});
  ExpectChainValue(Joined(f, 8, 12), 2 * r5 + 5, {{"a", 3 + r5}});
  ExpectListed(f, {{1, "(1)", 200, 30, 6},
                   {6, "=5", EndX("=(!5ﾝ)\\2", 200), 240, 3},
                   {7, "(2)", 200, 310, 6},
                   {12, "=2!5ﾝ+5", 200, 590, 3}});
}

TEST_F(Unit3FixedScreensTest, Rationalising) {
  lessontest::RevealLog log(rt);
  auto f = Run(ShowValueOfExpressionsRationalising, 6);
  ASSERT_EQ(f.size(), 9u);
  EXPECT_EQ(log.Group(1), (V{"=ﾀ1*(!3ﾝ-!2ﾝ)/(!3ﾝ+!2ﾝ)(!3ﾝ-!2ﾝ)ﾀ", "  なぜ、!3ﾝ-!2ﾝをかけるのだろう？"}));
  std::string chain = f[1].text + f[2].text + Joined(f, 4, 7);
  ExpectChainValue(chain, 1 / (std::sqrt(3.0) + std::sqrt(2.0)));
  EXPECT_EQ(f[7].text, "=!3ﾝ-!2ﾝ");
  ExpectListed(f, {{0, "<やってみよう> 次の式の分母を有理化しなさい。", 44, 30, 7},
                   {1, "ﾀ1/!3ﾝ+!2ﾝﾀ", 132, 130, 0},
                   {2, "=ﾀ1*(!3ﾝ-!2ﾝ)/(!3ﾝ+!2ﾝ)(!3ﾝ-!2ﾝ)ﾀ", 88, 250, 0},
                   {3, "  なぜ、!3ﾝ-!2ﾝをかけるのだろう？", EndX(f[2].text, 88) - 264, 110, 3},
                   {4, "=ﾀ!3ﾝ-!2ﾝ/(!3ﾝ)\\2-(!2ﾝ)\\2ﾀ", 88, 370, 0},
                   {5, "=ﾀ!3ﾝ-!2ﾝ/3-2ﾀ", 88, 490, 0},
                   {6, "=ﾀ!3ﾝ-!2ﾝ/1ﾀ", 792, 300, 0},
                   {7, "=!3ﾝ-!2ﾝ", 792, 400, 3},
                   {8, "乗法公式４を使い、整数にするため！", 572, 500, 5}});
}

}  // namespace
