#include <map>
#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/unit1.h"
#include "records/records.h"

using lessontest::Draw;
using lessontest::Keys;

namespace {

constexpr int kRadicands[8] = {2, 3, 5, 6, 7, 10, 11, 13};

// The draws of one example of the adding drill: radicand index 1..8, then
// each coefficient as its size 1..9 and its sign (1 plus, 2 minus).
std::vector<float> TermDraws(int index, int a, int b) {
  return {Draw(index, 1, 8), Draw(std::abs(a), 1, 9), Draw(a > 0 ? 1 : 2, 1, 2), Draw(std::abs(b), 1, 9),
          Draw(b > 0 ? 1 : 2, 1, 2)};
}

class AddSubTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
};

TEST_F(AddSubTest, GeneratorTakesEachRadicandAndAvoidsThePreviousOne) {
  for (int index = 1; index <= 8; ++index) {
    DrillMemory.PreviousRadicand = 0;
    rt.PushRandoms(TermDraws(index, 4, -7));
    GenTwoRootTerms();
    EXPECT_EQ(NumberWork.AuxArr[1], kRadicands[index - 1]);
    EXPECT_EQ(DrillMemory.PreviousRadicand, kRadicands[index - 1]);
    EXPECT_EQ(NumberWork.TaskText[1], "!" + std::to_string(kRadicands[index - 1]) + "ﾝ");
  }
  // A draw of the previous radicand is drawn again, before any coefficient.
  DrillMemory.PreviousRadicand = 6;
  rt.PushRandoms({Draw(4, 1, 8), Draw(4, 1, 8)});
  rt.PushRandoms(TermDraws(2, 1, 1));
  GenTwoRootTerms();
  EXPECT_EQ(NumberWork.AuxArr[1], 3);
  EXPECT_EQ(DrillMemory.PreviousRadicand, 3);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
}

TEST_F(AddSubTest, CoefficientTexts) {
  struct Case {
    int a, b;
    const char *lead, *follow, *sum, *fullA, *fullB, *answerRoot;
  };
  const Case cases[] = {
      {1, 1, "", "+", "2", "1", "+1", "!5ﾝ"},        {-1, -1, "-", "-", "-2", "-1", "-1", "!5ﾝ"},
      {9, -9, "9", "-9", "0", "9", "-9", ""},       {-3, 4, "-3", "+4", "", "-3", "+4", "!5ﾝ"},
      {2, -3, "2", "-3", "-", "2", "-3", "!5ﾝ"},    {-8, 2, "-8", "+2", "-6", "-8", "+2", "!5ﾝ"},
  };
  for (const Case& c : cases) {
    DrillMemory.PreviousRadicand = 0;
    rt.PushRandoms(TermDraws(3, c.a, c.b));
    GenTwoRootTerms();
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(NumberWork.NumArr[1], c.a);
    EXPECT_EQ(NumberWork.NumArr[2], c.b);
    EXPECT_EQ(NumberWork.NumArr[3], c.a + c.b);
    EXPECT_EQ(NumberWork.NumText[1], c.lead);
    EXPECT_EQ(NumberWork.NumText[2], c.follow);
    EXPECT_EQ(NumberWork.NumText[3], c.sum);
    EXPECT_EQ(NumberWork.NumText[11], c.fullA);
    EXPECT_EQ(NumberWork.NumText[12], c.fullB);
    EXPECT_EQ(NumberWork.TaskText[3], c.answerRoot);
  }
}

// One example on the screen: the question with its answer, "なぜ？", the
// reason, each after a key press, then the next-step prompt.
TEST_F(AddSubTest, DrillScreenLayout) {
  DrillMemory.PreviousRadicand = 0;
  rt.PushRandoms(TermDraws(3, -3, 7));
  rt.TypeKeys(Keys(3, "1"));
  AddSubRootsDrill();
  EXPECT_EQ(rt.KeysLeft(), 0u);
  const std::vector<FormulaNote> drawn = lessontest::LessonFormulas(rt);
  ASSERT_EQ(drawn.size(), 8u);
  lessontest::ExpectListed(drawn, {
                                      {0, "課1 次の計算をしなさい。", 44, 30, 0},
                                      {1, "-3!5ﾝ+7!5ﾝ", 44, 90, 0},
                                      {2, "=4!5ﾝ", lessontest::kFollows, 90, 5},  // continues the question's line
                                      {3, "なぜ？", 88, 165, 7},
                                      {4, "!5ﾝを文字のように考えて、同類項と同じようにまとめる。", 88, 240, 0},
                                      {5, "-3!5ﾝ+7!5ﾝ=(-3+7)!5ﾝ=4!5ﾝ", 88, 310, 3},
                                      {6, "m!aﾝ+n!aﾝ=(m+n)!aﾝ　　m!aﾝ-n!aﾝ=(m-n)!aﾝ", 88, 405, 5},
                                      {7, "教科書P58 問1　をしなさい。", 418, 570, 0},
                                  });
}

// Every radicand with every pair of signed coefficients, in one run of the
// drill: the answer and each step of the reason have the question's value.
TEST_F(AddSubTest, EveryExampleWorksOutToTheQuestionsValue) {
  struct Case {
    int index, a, b;
  };
  std::map<int, std::vector<Case>> groups;
  for (int index = 1; index <= 8; ++index)
    for (int a = -9; a <= 9; ++a)
      for (int b = -9; b <= 9; ++b)
        if (a != 0 && b != 0) groups[index].push_back({index, a, b});
  DrillMemory.PreviousRadicand = 7;  // left by another drill; 7 is radicand number 5
  std::vector<Case> cases = lessontest::RoundRobin(groups, 5);
  std::vector<std::vector<float>> examples;
  for (const Case& c : cases) examples.push_back(TermDraws(c.index, c.a, c.b));
  rt.TypeKeys(lessontest::SweepKeys(rt, 1, examples, {}, {3}));
  AddSubRootsDrill();
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(rt.RandomsLeft(), 0u);

  std::vector<std::string> questions, answers, reasons;
  for (const FormulaNote& f : rt.Formulas()) {
    if (f.y == 90 && f.colour == 0) questions.push_back(f.text);
    if (f.y == 90 && f.colour == 5) answers.push_back(f.text);
    if (f.y == 310 && f.colour == 3) reasons.push_back(f.text);
  }
  ASSERT_EQ(questions.size(), cases.size());
  ASSERT_EQ(answers.size(), cases.size());
  ASSERT_EQ(reasons.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const double root = std::sqrt(kRadicands[c.index - 1]);
    SCOPED_TRACE(reasons[i]);
    EXPECT_NEAR(lessontest::ValueOf(questions[i]), (c.a + c.b) * root, 1e-6);
    lessontest::ExpectChainHolds(questions[i] + answers[i]);
    lessontest::ExpectChainHolds(reasons[i]);
    EXPECT_EQ(reasons[i].rfind(questions[i], 0), 0u);
    EXPECT_FALSE(lessontest::HasDigitOneBeforeRoot(questions[i] + answers[i]));
  }
}

}  // namespace
