#include <string>
#include <vector>

#include "fixture.h"
#include "numbers/numbers.h"

namespace {

using RootTest = ScriptedTest;
using SignTest = ScriptedTest;

struct RootCase {
  float n, a, b;
  const char* coefficient;
  const char* form;
  const char* step;
  const char* radical;
};

TEST_F(RootTest, WritesTheRootAsCoefficientTimesRoot) {
  const std::vector<RootCase> cases = {
      {12, 2, 3, "2", "2!3ﾝ", "!12ﾝ=", "!3ﾝ"},
      {72, 6, 2, "6", "6!2ﾝ", "!72ﾝ=", "!2ﾝ"},  // 2² first, then 3² after the restart
      {7, 1, 7, "", "!7ﾝ", "", "!7ﾝ"},
      {9, 3, 1, "3", "3ﾝ", "!9ﾝ=", "ﾝ"},
      {1, 1, 1, "1", "1ﾝ", "", "ﾝ"},
      {4, 2, 1, "2", "2ﾝ", "!4ﾝ=", "ﾝ"},
      {200, 10, 2, "10", "10!2ﾝ", "!200ﾝ=", "!2ﾝ"},
      {98, 7, 2, "7", "7!2ﾝ", "!98ﾝ=", "!2ﾝ"},
      {121, 11, 1, "11", "11ﾝ", "!121ﾝ=", "ﾝ"},
      {40000, 200, 1, "200", "200ﾝ", "!40000ﾝ=", "ﾝ"},
      // 199 is the largest prime root tried; 211² is beyond the search and stays under the root.
      {39601, 199, 1, "199", "199ﾝ", "!39601ﾝ=", "ﾝ"},
      {44521, 1, 44521, "", "!44521ﾝ", "", "!44521ﾝ"},
      {2 * 44521, 1, 2 * 44521, "", "!89042ﾝ", "", "!89042ﾝ"},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.n);
    RootWork.RootRadicand = c.n;
    SimplifyRoot();
    EXPECT_EQ(RootWork.RootCoefficient, c.a);
    EXPECT_EQ(RootWork.RootRadicand, c.b);
    EXPECT_EQ(RootWork.RootCoefficientText, c.coefficient);
    EXPECT_EQ(RootWork.RootFormText, c.form);
    EXPECT_EQ(RootWork.RootStepText, c.step);
    EXPECT_EQ(RootWork.RootRadicalText, c.radical);
    EXPECT_EQ(TextPen.WorkText, c.radical);
  }
}

// An independent check: b square-free and a² · b = n, for every n the lessons
// can pass and beyond (every n up to 200², where the search is exact).
TEST_F(RootTest, AgreesWithTheSquareFreeDecompositionUpTo40000) {
  for (int n = 1; n <= 40000; ++n) {
    int a = 1;
    for (int r = 2; r * r <= n; ++r)
      if (n % (r * r) == 0) a = r;  // the largest square factor of n is a²
    const int b = n / (a * a);
    RootWork.RootRadicand = static_cast<float>(n);
    SimplifyRoot();
    ASSERT_EQ(RootWork.RootCoefficient, static_cast<float>(a)) << n;
    ASSERT_EQ(RootWork.RootRadicand, static_cast<float>(b)) << n;
    for (int r = 2; r * r <= b; ++r) ASSERT_NE(b % (r * r), 0) << n;
  }
}

// Every square divides 0: the search would never end. 0 comes back as a
// square-free radicand, n = 1² · 0.
TEST_F(RootTest, ZeroReturnsAtOnceAsItsOwnRadicand) {
  for (float n : {0.0f, 0.3f}) {
    RootWork.RootRadicand = n;
    SimplifyRoot();
    EXPECT_EQ(RootWork.RootCoefficient, 1);
    EXPECT_EQ(RootWork.RootRadicand, n);
  }
  RootWork.RootRadicand = 0;
  SimplifyRoot();
  EXPECT_EQ(RootWork.RootCoefficientText, "");
  EXPECT_EQ(RootWork.RootFormText, "!0ﾝ");
  EXPECT_EQ(RootWork.RootStepText, "");
  EXPECT_EQ(RootWork.RootRadicalText, "!0ﾝ");
}

// A perfect square is what SimplifyRoot leaves nothing under the root of.
TEST_F(RootTest, TellsPerfectSquares) {
  for (float n : {1.0f, 4.0f, 9.0f, 16.0f, 121.0f, 400.0f, 40000.0f}) {
    EXPECT_TRUE(IsPerfectSquare(n)) << n;
    EXPECT_EQ(RootWork.RootCoefficient * RootWork.RootCoefficient, n) << "RootWork as SimplifyRoot leaves it";
  }
  for (float n : {2.0f, 3.0f, 5.0f, 8.0f, 12.0f, 18.0f, 20.0f, 99.0f, 39999.0f})
    EXPECT_FALSE(IsPerfectSquare(n)) << n;
}

TEST_F(SignTest, StripsAndFlipsTheLeadingSign) {
  struct SignCase {
    const char* in;
    const char* plusStripped;
    const char* signStripped;
    const char* flipped;
  } cases[] = {
      {"", "", "", ""},
      {"+", "", "", "-"},
      {"-", "-", "", "+"},
      {"+3!2ﾝ", "3!2ﾝ", "3!2ﾝ", "-3!2ﾝ"},
      {"-3!2ﾝ", "-3!2ﾝ", "3!2ﾝ", "+3!2ﾝ"},
      {"!5ﾝ", "!5ﾝ", "!5ﾝ", "-!5ﾝ"},
      {"++2", "+2", "+2", "-+2"},
      {"+ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "-ﾀ1/2ﾀ"},
      {"ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "-ﾀ1/2ﾀ"},
      {"＋2", "＋2", "＋2", "-＋2"},  // a full-width plus is no sign of a term
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.in);
    TextPen.WorkText = c.in;
    StripLeadingPlus();
    EXPECT_EQ(TextPen.WorkText, c.plusStripped);
    TextPen.WorkText = c.in;
    StripLeadingSign();
    EXPECT_EQ(TextPen.WorkText, c.signStripped);
    TextPen.WorkText = c.in;
    FlipSign();
    EXPECT_EQ(TextPen.WorkText, c.flipped);
  }
}

}  // namespace
