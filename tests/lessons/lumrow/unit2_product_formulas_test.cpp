#include <map>
#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/unit2.h"
#include "records/records.h"

using lessontest::Draw;
using lessontest::EndOf;
using lessontest::Keys;
using lessontest::kAnyX;
using lessontest::kFollows;

namespace {

class ProductDrillTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
  // The raw draw that gives a radicand of {2, 3, 5, 7} or of {2, 3, 5}.
  static float Radicand7(int v) { return Draw(v == 7 ? 4 : v, 2, 4); }
  static float Radicand5(int v) { return Draw(v == 5 ? 4 : v, 2, 3); }

  // The texts of the examples: each begins with its circled number, and the
  // working that follows it up to the next example.
  std::vector<std::string> Examples(const std::string& mark) const {
    std::vector<std::string> out;
    bool inside = false;
    for (const FormulaNote& f : lessontest::LessonFormulas(rt)) {
      if (f.text.rfind("①", 0) == 0 || f.text.rfind("②", 0) == 0 || f.text.rfind("③", 0) == 0) {
        inside = f.text.rfind(mark, 0) == 0;
        if (inside) out.push_back(f.text.substr(mark.size()));
      } else if (inside && f.text.find_first_of("=+-") == 0) {
        out.back() += f.text;
      } else {
        inside = false;
      }
    }
    return out;
  }
};

// One example of each drill, typing 1 at each prompt.
TEST_F(ProductDrillTest, OneExampleEachWithLabelsAndPointer) {
  rt.PushRandoms({Radicand7(7), Radicand7(2)});                 // ① a = 7, b = 2
  rt.PushRandoms({Radicand7(3), Radicand7(5), Draw(2, 1, 2)});  // ② a = 3, b = 5, "-"
  rt.PushRandoms({Radicand5(5), Draw(2, 2, 6), Draw(3, 2, 6)}); // ③ a = 5, p = 2, q = 3
  rt.TypeKeys(Keys(3, "1") + Keys(3, "1") + Keys(3, "1") + Keys(1));
  ProductFormulaDrills();
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(rt.RandomsLeft(), 0u);

  std::vector<FormulaNote> drawn = lessontest::LessonFormulas(rt);
  ASSERT_EQ(drawn.size(), 18u);
  // The result of ① follows its working line.
  lessontest::ExpectListed(drawn, {
                                      {0, "課3 次の計算をしなさい。", 44, 30, 0},
                                      {1, "① (!7ﾝ+!2ﾝ)(!7ﾝ-!2ﾝ)", 44, 90, 0},
                                      {2, "=(!7ﾝ)\\2-(!2ﾝ)\\2", 88, 165, 3},
                                      {3, "=7-2", 88, 240, 0},
                                      {4, "=5", kFollows, 240, 3},
                                      {5, "乗法公式4", kAnyX, 240, 5},
                                      {6, "② (!3ﾝ-!5ﾝ)\\2", 44, 330, 0},
                                      {7, "=(!3ﾝ)\\2-2*!3ﾝ*!5ﾝ+(!5ﾝ)\\2", 88, 405, 3},
                                      {8, "=3-2!15ﾝ+5", 88, 480, 0},
                                      {9, "=8-2!15ﾝ", 88, 555, 3},
                                      {10, "乗法公式２・３", kAnyX, 480, 5},
                                      {11, "③ (!5ﾝ+2)(!5ﾝ-3)", 704, 30, 0},
                                      {12, "=(!5ﾝ)\\2+(2-3)!5ﾝ", 748, 105, 3},
                                      {13, "+2*(-3)", 1012, 180, 3},
                                      {14, "=5-!5ﾝ-6", 748, 255, 0},
                                      {15, "=-1-!5ﾝ", 748, 330, 3},
                                      {16, "乗法公式1", 968, 405, 5},
                                      {17, "教科書P60 問2,問3　をしなさい。", 418, 570, 0},
                                  });
  // The label of ① stands 44 right of the end of its result; the label of ②
  // 132 right of the end of its result, on the row above.
  EXPECT_EQ(drawn[5].x, EndOf(drawn[4]) + 44);
  EXPECT_EQ(drawn[10].x, EndOf(drawn[9]) + 132);
}

// Every example of every drill in one visit: each "=" step has the value of
// the question. Cases are ordered so that no radicand follows itself.
TEST_F(ProductDrillTest, EveryExampleWorksOutToTheQuestionsValue) {
  struct Case {
    int a, b, c;
  };
  const int set7[4] = {2, 3, 5, 7};
  std::map<int, std::vector<Case>> first, second, third;
  for (int a : set7)
    for (int b : set7)
      if (a != b) {
        first[a].push_back({a, b, 0});
        second[a].push_back({a, b, 1});
        second[a].push_back({a, b, 2});
      }
  for (int a : {2, 3, 5})
    for (int p = 2; p <= 7; ++p)
      for (int q = 2; q <= 7; ++q)
        if (p != q) third[a].push_back({a, p, q});
  std::vector<Case> one = lessontest::RoundRobin(first, 0);
  std::vector<Case> two = lessontest::RoundRobin(second, one.back().a);
  std::vector<Case> three = lessontest::RoundRobin(third, two.back().a);

  std::string keys;
  for (size_t i = 0; i < one.size(); ++i) {
    rt.PushRandoms({Radicand7(one[i].a), Radicand7(one[i].b)});
    keys += Keys(3, i + 1 == one.size() ? "1" : "0");
  }
  for (size_t i = 0; i < two.size(); ++i) {
    rt.PushRandoms({Radicand7(two[i].a), Radicand7(two[i].b), Draw(two[i].c, 1, 2)});
    keys += Keys(3, i + 1 == two.size() ? "1" : "2");
  }
  for (size_t i = 0; i < three.size(); ++i) {
    rt.PushRandoms({Radicand5(three[i].a), Draw(three[i].b, 2, 6), Draw(three[i].c, 2, 6)});
    keys += Keys(3, i + 1 == three.size() ? "1" : "-1");
  }
  rt.TypeKeys(keys + Keys(1));
  ProductFormulaDrills();
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(rt.RandomsLeft(), 0u);

  std::vector<std::string> ex1 = Examples("① "), ex2 = Examples("② "), ex3 = Examples("③ ");
  ASSERT_EQ(ex1.size(), one.size());
  ASSERT_EQ(ex2.size(), two.size());
  ASSERT_EQ(ex3.size(), three.size());
  for (size_t i = 0; i < ex1.size(); ++i) {
    lessontest::ExpectChainHolds(ex1[i]);
    EXPECT_NEAR(lessontest::ValueOf(lessontest::SplitAtEquals(ex1[i]).back()), one[i].a - one[i].b, 1e-9);
  }
  for (size_t i = 0; i < ex2.size(); ++i) {
    lessontest::ExpectChainHolds(ex2[i]);
    const double s = std::sqrt(two[i].a) + (two[i].c == 1 ? 1 : -1) * std::sqrt(two[i].b);
    EXPECT_NEAR(lessontest::ValueOf(lessontest::SplitAtEquals(ex2[i])[0]), s * s, 1e-9) << ex2[i];
  }
  for (size_t i = 0; i < ex3.size(); ++i) {
    lessontest::ExpectChainHolds(ex3[i]);
    const double r = std::sqrt(three[i].a);
    EXPECT_NEAR(lessontest::ValueOf(lessontest::SplitAtEquals(ex3[i])[0]), (r + three[i].b) * (r - three[i].c), 1e-9);
    // The result is (a - pq) in full, then the root term, whose coefficient
    // drops a digit 1.
    const int k = three[i].b - three[i].c;
    const std::string coefficient = k == 1 ? "+" : k == -1 ? "-" : (k > 0 ? "+" : "") + std::to_string(k);
    EXPECT_EQ(lessontest::SplitAtEquals(ex3[i]).back(), std::to_string(three[i].a - three[i].b * three[i].c) + coefficient +
                                                   "!" + std::to_string(three[i].a) + "ﾝ");
  }
}

// Typing anything but 1 gives another example of the same drill; its area
// is erased first.
TEST_F(ProductDrillTest, OtherAnswersRepeatTheDrill) {
  rt.PushRandoms({Radicand7(2), Radicand7(3), Radicand7(3), Radicand7(2), Radicand7(5), Radicand7(2)});
  rt.PushRandoms({Radicand7(3), Radicand7(2), Draw(1, 1, 2)});
  rt.PushRandoms({Radicand5(2), Draw(7, 2, 6), Draw(2, 2, 6)});
  rt.TypeKeys(Keys(3, "") + "\r" + Keys(3, "2/3") + Keys(3, "1") + Keys(3, "1") + Keys(3, "1") + Keys(1));
  ProductFormulaDrills();
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
  EXPECT_EQ(Examples("① ").size(), 3u);
  const std::vector<std::string> ex3 = Examples("③ ");
  ASSERT_EQ(ex3.size(), 1u);
  EXPECT_EQ(ex3[0], "(!2ﾝ+7)(!2ﾝ-2)=(!2ﾝ)\\2+(7-2)!2ﾝ+7*(-2)=2+5!2ﾝ-14=-12+5!2ﾝ");
  int labels = 0;
  for (const FormulaNote& f : rt.Formulas()) labels += f.text == "乗法公式4";
  EXPECT_EQ(labels, 1);
}

}  // namespace
