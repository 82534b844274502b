// The four-formula drill of unit 3: its generator walked through every draw,
// the worked solution checked by value, and the drill's loop and closing.
#include <cmath>
#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/unit3.h"

namespace {

using lessontest::Draw;
using lessontest::kAnyX;
using lessontest::LessonFormulas;
using lessontest::ValueOf;

// The draws of one attempt of the generator: the constants 1..8, their sign
// picks 1..2 (a pick of 1 negates a, a pick of 2 negates b), then the type
// draws 1..4 (more than one when the first repeats the previous type).
std::vector<float> Attempt(int a, int b, int signA, int signB, std::vector<int> kinds) {
  std::vector<float> r = {Draw(a, 1, 8), Draw(b, 1, 8), Draw(signA, 1, 2), Draw(signB, 1, 2)};
  for (int k : kinds) r.push_back(Draw(k, 1, 4));
  return r;
}
// The draws after an accepted attempt: radicand pick 2..5, root sign pick 1..2
// (1 is +√p), letter pick 1..4.
std::vector<float> Rest(int p, int s, int letter) { return {Draw(p, 2, 4), Draw(s, 1, 2), Draw(letter, 1, 4)}; }

const char* const kLetters[] = {"x", "y", "a", "b"};

class Unit3DrillTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
  void Push(const std::vector<float>& draws) { rt.PushRandoms(draws); }
  // One example drawn and shown: the lesson texts of its page, in order.
  std::vector<FormulaNote> DrawAndShow() {
    rt.ClearFormulas();
    rt.ClearOps();
    GenValueDrillExample();
    rt.TypeKeys("     ");
    ShowValueDrillExample();
    EXPECT_EQ(rt.KeysLeft(), 0u);
    return LessonFormulas(rt);
  }
};

// A coefficient 1 written before a root or a letter at the start of a term.
bool HasWrittenUnitCoefficient(const std::string& text) {
  const std::string termStarts = "=+-(*";
  const std::string followers = "!xyab";
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '1' && followers.find(text[i + 1]) != std::string::npos &&
        (i == 0 || termStarts.find(text[i - 1]) != std::string::npos))
      return true;
  return false;
}

// Every combination of draws of an accepted attempt: the question, the
// expression, its factorised form and every worked line are checked against
// the example computed here from the draws.
TEST_F(Unit3DrillTest, EveryDrawGivesAWorkedSolutionOfEqualValues) {
  int examples = 0;
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= 8; ++b)
      for (int signA = 1; signA <= 2; ++signA)
        for (int signB = 1; signB <= 2; ++signB)
          for (int kind = 1; kind <= 4; ++kind) {
            int a0 = signA == 1 ? -a : a;
            int b0 = signB == 2 ? -b : b;
            if (kind == 1 && (a0 == b0 || a0 + b0 == 0)) continue;  // rejected: see the next test
            for (int p = 2; p <= 5; ++p)
              for (int s = 1; s <= 2; ++s) {
                int letter = 1 + examples % 4;
                ++examples;
                DrillMemory.PreviousRadicand = 0;
                Push(Attempt(a, b, signA, signB, {kind}));
                Push(Rest(p, s, letter));
                // The example as the formula types define it.
                double A = kind == 1 ? a0 : kind == 3 ? -std::abs(a0) : std::abs(a0);
                double B = kind == 1 ? b0 : kind == 4 ? -A : A;
                double radicand = p == 4 ? 5 : p;
                double sign = s == 1 ? 1 : -1;
                std::string L = kLetters[letter - 1];
                double value = -A + sign * std::sqrt(radicand);
                auto f = [&](double t) { return (t + A) * (t + B); };
                double expected = f(value);

                std::vector<FormulaNote> page = DrawAndShow();
                std::string where = "a=" + std::to_string(a0) + " b=" + std::to_string(b0) +
                                    " kind=" + std::to_string(kind) + " p=" + std::to_string(p) +
                                    " s=" + std::to_string(s);
                ASSERT_EQ(page.size(), 8u) << where;
                EXPECT_EQ(rt.RandomsLeft(), 0u) << where;
                EXPECT_EQ(DrillMemory.DrawnKind, kind) << where;
                EXPECT_EQ(DrillMemory.PreviousRadicand, kind) << where;
                EXPECT_EQ(DrillMemory.RootText, L) << where;

                const std::string tail = " のとき、次の式の値を求めなさい。";
                const std::string& question = page[1].text;
                ASSERT_EQ(question.substr(0, L.size() + 1), L + "=") << where;
                ASSERT_GE(question.size(), tail.size());
                ASSERT_EQ(question.substr(question.size() - tail.size()), tail) << where;
                std::string shownValue = question.substr(L.size() + 1, question.size() - tail.size() - L.size() - 1);
                EXPECT_NEAR(ValueOf(shownValue), value, 1e-9) << where << " " << question;
                EXPECT_EQ(page[4].text, L + "=" + shownValue + " を代入して") << where;

                // The expression and its factorised form are the formula's polynomial.
                for (double t : {0.0, 1.0, 2.0, value}) {
                  EXPECT_NEAR(ValueOf(page[2].text, {{L, t}}), f(t), 1e-9) << where << " " << page[2].text;
                  EXPECT_NEAR(ValueOf(page[3].text.substr(1), {{L, t}}), f(t), 1e-9) << where << " " << page[3].text;
                }
                for (int line = 5; line <= 7; ++line) {
                  ASSERT_EQ(page[line].text[0], '=') << where;
                  EXPECT_NEAR(ValueOf(page[line].text.substr(1)), expected, 1e-9) << where << " " << page[line].text;
                }
                for (int i = 1; i <= 7; ++i) {
                  EXPECT_FALSE(lessontest::HasDoubledSign(page[i].text)) << where << " " << page[i].text;
                  EXPECT_FALSE(HasWrittenUnitCoefficient(page[i].text)) << where << " " << page[i].text;
                }
                if (::testing::Test::HasFailure()) return;
              }
          }
  EXPECT_EQ(examples, (64 * 4 * 4 - 32) * 8);
}

// A type-1 attempt with b = a or b = -a is drawn again from the constants on;
// the memory then holds 1, so the new type is another one, which may be the
// type of the example before.
TEST_F(Unit3DrillTest, RejectedTypeOneDrawsEverythingAgain) {
  int rejected = 0;
  for (int a = 1; a <= 8; ++a)
    for (int signA = 1; signA <= 2; ++signA)
      for (int signB = 1; signB <= 2; ++signB) {
        ++rejected;
        DrillMemory.PreviousRadicand = 3;
        Push(Attempt(a, a, signA, signB, {1}));  // |a| = |b|: a = b or a = -b
        Push(Attempt(6, 2, 2, 1, {1, 3}));      // 1 is refused now; 3 is the type before
        Push(Rest(3, 1, 1));
        GenValueDrillExample();
        EXPECT_EQ(rt.RandomsLeft(), 0u);
        EXPECT_EQ(DrillMemory.DrawnKind, 3);
        EXPECT_EQ(NumberWork.NumArr[1], -6);
        EXPECT_EQ(NumberWork.NumText[1], "-6");
      }
  EXPECT_EQ(rejected, 32);
}

TEST_F(Unit3DrillTest, TypeIsDrawnAgainWhileItEqualsThePreviousOne) {
  struct Case {
    float previous;
    std::vector<int> kinds;
    int drawn;
  } cases[] = {
      {0, {1}, 1}, {1, {1, 1, 2}, 2}, {2, {2, 4}, 4}, {3, {3, 3, 1}, 1}, {4, {4, 3}, 3}, {7, {4}, 4},
  };
  for (const Case& c : cases) {
    DrillMemory.PreviousRadicand = c.previous;
    Push(Attempt(5, 3, 2, 1, c.kinds));  // a = 5, b = 3: valid for every type
    Push(Rest(2, 1, 1));
    GenValueDrillExample();
    EXPECT_EQ(rt.RandomsLeft(), 0u) << c.previous;
    EXPECT_EQ(DrillMemory.DrawnKind, c.drawn) << c.previous;
    EXPECT_EQ(DrillMemory.PreviousRadicand, c.drawn) << c.previous;
  }
}

// The largest value the random source gives picks the top of every range and
// never one past it.
TEST_F(Unit3DrillTest, TopOfEveryRange) {
  const float top = std::nextafter(1.0f, 0.0f);
  Push(std::vector<float>(8, top));
  GenValueDrillExample();
  EXPECT_EQ(rt.RandomsLeft(), 0u);
  EXPECT_EQ(DrillMemory.DrawnKind, 4);
  EXPECT_EQ(NumberWork.NumArr[1], 8);
  EXPECT_EQ(NumberWork.NumArr[2], -8);
  EXPECT_EQ(NumberWork.FigX[1], 5);
  EXPECT_EQ(NumberWork.AuxArr[2], -1);
  EXPECT_EQ(DrillMemory.RootText, "b");
}

TEST_F(Unit3DrillTest, TextsOfOneExample) {
  // a = 2, b = -5, type 1, p = 3, s = +1, the letter x.
  Push(Attempt(2, 5, 2, 2, {1}));
  Push(Rest(3, 1, 1));
  GenValueDrillExample();
  const auto& n = NumberWork.NumText;
  const auto& x = NumberWork.AuxText;
  EXPECT_EQ((std::vector<std::string>{n[1], n[2], n[3], n[4]}), (std::vector<std::string>{"+2", "-5", "-3", "-10"}));
  EXPECT_EQ((std::vector<std::string>{x[1], x[2], x[12], x[3], x[4], x[5]}),
            (std::vector<std::string>{"-2", "+", "", "-7", "-7", "+3"}));
  EXPECT_EQ(NumberWork.TaskText[1], "3");
  EXPECT_EQ(NumberWork.TaskText[2], "!3ﾝ");
  EXPECT_EQ(DrillMemory.LoopIndex, 5);
}

// The page of one example, key by key, with its positions and colours.
TEST_F(Unit3DrillTest, PageRevealsTheSolutionKeyByKey) {
  // a = -2, b = 5, type 1, p = 3, s = +1, the letter x.
  Push(Attempt(2, 5, 1, 1, {1}));
  Push(Rest(3, 1, 1));
  GenValueDrillExample();
  lessontest::RevealLog log(rt);
  rt.TypeKeys("     ");
  ShowValueDrillExample();
  ASSERT_EQ(log.Polls(), 5u);
  using V = std::vector<std::string>;
  EXPECT_EQ(log.Group(0), (V{"Q2", "x=2+!3ﾝ のとき、次の式の値を求めなさい。", "x^2+3x-10"}));
  EXPECT_EQ(log.Group(1), V{"=(x-2)(x+5)"});
  EXPECT_EQ(log.Group(2), V{"x=2+!3ﾝ を代入して"});
  EXPECT_EQ(log.Group(3), V{"=(2+!3ﾝ-2)(2+!3ﾝ+5)"});
  EXPECT_EQ(log.Group(4), V{"=!3ﾝ(7+!3ﾝ)"});
  EXPECT_EQ(log.Group(5), V{"=7!3ﾝ+3"});

  auto page = LessonFormulas(rt);
  ASSERT_EQ(page.size(), 8u);
  lessontest::ExpectListed(page, {
                                     {0, "Q2", 88, 30, 7},
                                     {1, "x=2+!3ﾝ のとき、次の式の値を求めなさい。", kAnyX, 30, 0},
                                     {2, "x^2+3x-10", 88, 100, 3},
                                     {3, "=(x-2)(x+5)", kAnyX, 100, 0},
                                     {4, "x=2+!3ﾝ を代入して", 169, 170, 7},
                                     {5, "=(2+!3ﾝ-2)(2+!3ﾝ+5)", 88, 240, 0},
                                     {6, "=!3ﾝ(7+!3ﾝ)", 88, 310, 0},
                                     {7, "=7!3ﾝ+3", 88, 380, 5},
                                 });
  // The question follows "Q2", the factorised form the expression, without a gap.
  EXPECT_GT(page[1].x, 88);
  EXPECT_GT(page[3].x, 88);
  // The page is erased before anything is drawn.
  ASSERT_FALSE(Ops().empty());
  const DrawOp& erase = Ops().front();
  EXPECT_EQ(erase.kind, OpKind::FilledBox);
  EXPECT_EQ(erase.fill, 15);
  EXPECT_EQ(erase.x2 - erase.x1, 1320);
  EXPECT_EQ(erase.y2 - erase.y1, 1300);
}

// Shapes of the other types and signs, as the learner reads them.
TEST_F(Unit3DrillTest, TextsOfEachTypeAndSign) {
  struct Case {
    std::vector<float> attempt;
    int p, s;
    std::string expression, factorised, line2, line3;
  } cases[] = {
      // type 1 with a + b = 1 and a + b = -1: the sign alone before the letter
      {Attempt(3, 2, 2, 2, {1}), 2, 1, "x^2+x-6", "=(x+3)(x-2)", "=!2ﾝ(-5+!2ﾝ)", "=-5!2ﾝ+2"},
      {Attempt(3, 2, 1, 1, {1}), 2, 1, "x^2-x-6", "=(x-3)(x+2)", "=!2ﾝ(5+!2ﾝ)", "=5!2ﾝ+2"},
      // type 1 with b - a = 1 and s = ±1: no written 1 before the root
      {Attempt(2, 3, 2, 1, {1}), 3, 1, "x^2+5x+6", "=(x+2)(x+3)", "=!3ﾝ(1+!3ﾝ)", "=!3ﾝ+3"},
      {Attempt(2, 3, 2, 1, {1}), 3, 2, "x^2+5x+6", "=(x+2)(x+3)", "=-!3ﾝ(1-!3ﾝ)", "=-!3ﾝ+3"},
      // types 2 and 3: the sign of a carried by the texts; the value is p
      {Attempt(4, 7, 1, 1, {2}), 5, 1, "x^2+8x+16", "=(x+4)^2", "=(!5ﾝ)^2", "=5"},
      {Attempt(1, 7, 2, 1, {3}), 2, 2, "x^2-2x+1", "=(x-1)^2", "=(-!2ﾝ)^2", "=2"},
      // type 4: no middle term, b - a = -2a
      {Attempt(3, 7, 1, 2, {4}), 2, 1, "x^2-9", "=(x+3)(x-3)", "=!2ﾝ(-6+!2ﾝ)", "=-6!2ﾝ+2"},
  };
  for (const Case& c : cases) {
    DrillMemory.PreviousRadicand = 0;
    Push(c.attempt);
    Push(Rest(c.p, c.s, 1));
    auto page = DrawAndShow();
    ASSERT_EQ(page.size(), 8u);
    EXPECT_EQ(page[2].text, c.expression);
    EXPECT_EQ(page[3].text, c.factorised);
    EXPECT_EQ(page[6].text, c.line2) << c.expression;
    EXPECT_EQ(page[7].text, c.line3) << c.expression;
  }
  // s = -1 with a negative a: the question shows -a without a plus sign.
  Push(Attempt(3, 5, 1, 1, {1}));
  Push(Rest(2, 2, 2));
  auto page = DrawAndShow();
  EXPECT_EQ(page[1].text, "y=3-!2ﾝ のとき、次の式の値を求めなさい。");
  EXPECT_EQ(page[5].text, "=(3-!2ﾝ-3)(3-!2ﾝ+5)");
}

TEST_F(Unit3DrillTest, DrillLoopsUntilOneThenShowsThePointerAfterAKey) {
  DrillMemory.PreviousRadicand = 0;
  Push(Attempt(2, 5, 2, 2, {1}));
  Push(Rest(3, 1, 1));
  Push(Attempt(4, 7, 1, 1, {1, 2}));  // the second example may not be of type 1 again
  Push(Rest(5, 2, 3));
  rt.TypeKeys("     2\r     1\r");
  EXPECT_THROW(ValueOfExpressionsDrill(), ScriptExhausted);  // the closing waits for a key
  EXPECT_EQ(rt.RandomsLeft(), 0u);
  EXPECT_EQ(DrillMemory.DrawnKind, 2);
  for (const FormulaNote& f : LessonFormulas(rt)) EXPECT_EQ(f.text.find("教科書"), std::string::npos);

  rt.ClearFormulas();
  DrillMemory.PreviousRadicand = 0;
  Push(Attempt(2, 5, 2, 2, {1}));
  Push(Rest(3, 1, 1));
  rt.TypeKeys("     1\r ");
  ValueOfExpressionsDrill();
  EXPECT_EQ(rt.KeysLeft(), 0u);
  auto page = LessonFormulas(rt);
  ASSERT_GE(page.size(), 2u);
  const FormulaNote& book = page[page.size() - 2];
  const FormulaNote& task = page.back();
  EXPECT_EQ(book.text, "教科書P61");
  EXPECT_EQ(book.x, 748);
  EXPECT_EQ(book.y, 510);
  EXPECT_EQ(task.text, "問5,問6　をしなさい。");
  EXPECT_EQ(task.x, 748);
  EXPECT_EQ(task.y, 570);
  EXPECT_EQ(task.colour, 0);
}

}  // namespace
