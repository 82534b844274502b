#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/unit2.h"
#include "records/records.h"

using lessontest::Draw;
using lessontest::Keys;

namespace {

// The draws of one example: p as its raw draw 2..5 (4 gives 7), k, b and c
// as drawn, then a, d and which constant is negated (1 b, 2 c).
struct Example {
  int rawP, k, b, c, a, d, neg;
  int P() const { return rawP == 4 ? 7 : rawP; }
  std::vector<float> Draws() const {
    return {Draw(rawP, 2, 4), Draw(k, 2, 2), Draw(b, 1, 4), Draw(c, 2, 4),
            Draw(a, 2, 2),    Draw(d, 2, 4), Draw(neg, 1, 2)};
  }
  // (a√p+b)(a√p+c) − √p(d+√(k²p)) with the negated constant.
  double Value() const {
    const double r = std::sqrt(P());
    const double sb = neg == 1 ? -b : b, sc = neg == 2 ? -c : c;
    return (a * r + sb) * (a * r + sc) - r * (d + std::sqrt(k * k * P()));
  }
};

constexpr int kWaitsPerExample = 8;

class CombinedDrillTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
  // Runs the drill over the examples, typing 1 after the last one.
  void Run(const std::vector<Example>& examples) {
    std::vector<std::vector<float>> draws;
    for (const Example& e : examples) draws.push_back(e.Draws());
    rt.TypeKeys(lessontest::SweepKeys(rt, 1, draws, {}, {kWaitsPerExample}) + Keys(1));
    CombinedExpressionDrill();
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_EQ(rt.RandomsLeft(), 0u);
  }
  // Per example, the texts of its rows in order (the title starts an example).
  std::vector<std::vector<FormulaNote>> Passes() const {
    std::vector<std::vector<FormulaNote>> out;
    for (const FormulaNote& f : lessontest::LessonFormulas(rt)) {
      if (f.text == "課4 次の計算をしなさい。") {
        out.emplace_back();
      } else if (!out.empty() && f.y < 500) {
        out.back().push_back(f);
      }
    }
    return out;
  }
  static std::string Chain(const std::vector<FormulaNote>& pass) {
    std::string s;
    for (const FormulaNote& f : pass) s += f.text;
    return s;
  }
};

TEST_F(CombinedDrillTest, WorkedExampleRowByRow) {
  Run({{3, 2, 1, 4, 2, 3, 1}});
  std::vector<std::vector<FormulaNote>> passes = Passes();
  const std::vector<FormulaNote> page = lessontest::LessonFormulas(rt);
  ASSERT_EQ(passes.size(), 1u);
  ASSERT_EQ(passes[0].size(), 10u);
  // The subtracted product's working continues its line.
  const float follows = lessontest::kFollows;
  lessontest::ExpectListed(passes[0], {
                                          {0, " (2!3ﾝ-1)(2!3ﾝ+4)-!3ﾝ(3+!12ﾝ)", 94, 100, 0},
                                          {1, "=(2!3ﾝ)\\2+3*2!3ﾝ-4", 94, 170, 0},
                                          {2, "-!3ﾝ*3-!3ﾝ*!12ﾝ", follows, 170, 3},
                                          {3, "=4*3+6!3ﾝ-4", 94, 240, 0},
                                          {4, "-3!3ﾝ-!3ﾝ*2!3ﾝ", follows, 240, 3},
                                          {5, "=12+6!3ﾝ-4", 94, 310, 0},
                                          {6, "-3!3ﾝ-3*2", follows, 310, 3},
                                          {7, "=12-4+6!3ﾝ", 94, 380, 0},
                                          {8, "-3!3ﾝ-6", follows, 380, 3},
                                          {9, "=2+3!3ﾝ", 94, 450, 5},
                                      });
  EXPECT_EQ(page.front().x, 40);
  EXPECT_EQ(page.front().colour, 7);
  EXPECT_EQ(page.back().text, "教科書P61 問4　をしなさい。");
  EXPECT_EQ(page.back().x, 418);
  EXPECT_EQ(page.back().y, 570);
  EXPECT_EQ(DrillMemory.PreviousRadicand, 3);
}

TEST_F(CombinedDrillTest, AnswerForms) {
  struct Case {
    Example draws;
    const char* answer;
  };
  const Case cases[] = {
      {{2, 3, 1, 2, 2, 2, 1}, "=0"},         {{2, 2, 1, 4, 2, 5, 1}, "=!2ﾝ"},
      {{2, 3, 1, 2, 2, 3, 1}, "=-!2ﾝ"},      {{2, 2, 1, 4, 2, 3, 1}, "=3!2ﾝ"},
      {{2, 3, 1, 2, 2, 4, 1}, "=-2!2ﾝ"},     {{2, 2, 1, 2, 2, 2, 1}, "=2"},
      {{2, 2, 1, 2, 2, 3, 1}, "=2-!2ﾝ"},     {{2, 2, 1, 2, 3, 2, 1}, "=12+!2ﾝ"},
      {{2, 2, 1, 5, 2, 2, 1}, "=-1+6!2ﾝ"},
  };
  for (const Case& c : cases) {
    ResetAllRecords();
    rt.ClearFormulas();
    Run({c.draws});
    std::vector<std::vector<FormulaNote>> passes = Passes();
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].back().text, c.answer);
    EXPECT_EQ(passes[0].back().colour, 5);
  }
  // Both parts zero: the working before the answer still reads in full.
  ResetAllRecords();
  rt.ClearFormulas();
  Run({{2, 3, 1, 2, 2, 2, 1}});
  std::vector<FormulaNote> pass = Passes().at(0);
  EXPECT_EQ(pass[7].text, "=8-2+2!2ﾝ");
  EXPECT_EQ(pass[8].text, "-2!2ﾝ-6");
}

// p equal to the radicand left by the drill before, or b = c as drawn: p, k,
// b and c are drawn again; a, d and the sign once, after the accepted draw.
TEST_F(CombinedDrillTest, Rejections) {
  DrillMemory.PreviousRadicand = 3;
  rt.PushRandoms({Draw(3, 2, 4), Draw(2, 2, 2), Draw(1, 1, 4), Draw(2, 2, 4)});  // p = previous
  rt.PushRandoms({Draw(5, 2, 4), Draw(3, 2, 2), Draw(2, 1, 4), Draw(2, 2, 4)});  // b = c
  Run({{4, 3, 2, 5, 3, 5, 2}});
  EXPECT_EQ(DrillMemory.PreviousRadicand, 7);
  EXPECT_EQ(Passes().at(0).front().text, " (3!7ﾝ+2)(3!7ﾝ-5)-!7ﾝ(5+!63ﾝ)");
}

// Every draw once, in one visit, with no radicand following itself: each
// "=" step has the question's value, and the question is the one drawn.
TEST_F(CombinedDrillTest, EveryExampleWorksOutToTheQuestionsValue) {
  std::map<int, std::vector<Example>> groups;
  for (int rawP = 2; rawP <= 5; ++rawP)
    for (int k = 2; k <= 3; ++k)
      for (int b = 1; b <= 4; ++b)
        for (int c = 2; c <= 5; ++c)
          for (int a = 2; a <= 3; ++a)
            for (int d = 2; d <= 5; ++d)
              for (int neg = 1; neg <= 2; ++neg)
                if (b != c) groups[rawP].push_back({rawP, k, b, c, a, d, neg});
  std::vector<Example> examples = lessontest::RoundRobin(groups, 0);
  ASSERT_EQ(examples.size(), 1664u);
  Run(examples);

  std::vector<std::vector<FormulaNote>> passes = Passes();
  ASSERT_EQ(passes.size(), examples.size());
  for (size_t i = 0; i < passes.size(); ++i) {
    ASSERT_EQ(passes[i].size(), 10u);
    const std::string chain = Chain(passes[i]);
    SCOPED_TRACE(chain);
    lessontest::ExpectChainHolds(chain);
    EXPECT_NEAR(lessontest::ValueOf(lessontest::SplitAtEquals(chain)[0]), examples[i].Value(), 1e-6);
    // b + c keeps its digit, 1 included, before "*": "=(2!3ﾝ)\2+1*2!3ﾝ..."
    const std::string& d2 = passes[i][1].text;
    const size_t square = d2.find(")\\2");
    ASSERT_NE(square, std::string::npos) << d2;
    const size_t times = d2.find('*', square);
    ASSERT_NE(times, std::string::npos) << d2;
    const std::string between = d2.substr(square + 3, times - square - 3);
    EXPECT_TRUE(between.size() >= 2 && (between[0] == '+' || between[0] == '-') &&
                between.find_first_not_of("0123456789", 1) == std::string::npos)
        << d2;
    const std::string answer = passes[i].back().text;
    EXPECT_FALSE(lessontest::HasDigitOneBeforeRoot(answer));
    for (size_t row = 3; row < passes[i].size(); ++row)
      EXPECT_FALSE(lessontest::HasDigitOneBeforeRoot(passes[i][row].text)) << passes[i][row].text;
  }
}

}  // namespace
