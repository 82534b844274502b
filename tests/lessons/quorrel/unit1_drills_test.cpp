// Unit 1's drills: every generator swept over all its draws, every question,
// answer and reason checked by value, the layout of an example, the key
// waits, the counted examples, and the run of item ① over two screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "records/records.h"
#include "unit1_support.h"

namespace {

using namespace unit1test;
using lessontest::Draw;
using lessontest::EndX;
using lessontest::ExpectChainValue;
using lessontest::ExpectPlaced;
using lessontest::FilledBoxesAt;
using lessontest::IsSquare;
using lessontest::LessonFormulas;
using lessontest::RevealLog;
using lessontest::RunItem;
using lessontest::RunWithKeys;
using lessontest::ValueOf;

auto& W = NumberWork;

// A radicand as the square drills show it: a drawn square stepped up by 1.
int Stepped(int n) { return IsSquare(n) ? n + 1 : n; }

std::string Text(int n) { return std::to_string(n); }
std::string Root(int n) { return "!" + Text(n) + "ﾝ"; }

// A formula up to its closing words or "=" ("… だから", "… =").
std::string Formula(std::string text) {
  for (const std::string tail : {" だから", "="})
    if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
      text.erase(text.size() - tail.size());
  return text;
}

class Unit1DrillsTest : public Unit1Test {
 protected:
  // Runs `drill` for one example on these draws, answered with 1.
  void RunOnce(void (*drill)(), const std::vector<float>& draws, int waitsAfter) {
    rt.RequireScriptedRandoms(true);
    ASSERT_TRUE(RunItem(rt, drill, Example() + AnyKeys(waitsAfter), draws));
    EXPECT_EQ(rt.RandomsLeft(), 0u);
  }
  // The texts of the example: the question (colour 0, 80 below the title),
  // the answer (the box's text, colour 5) and the reasons (colour 3), of the
  // last example.
  std::string Question(float top) const {
    std::string question;
    for (const FormulaNote& f : LessonFormulas(rt))
      if (f.y == top + 80 && f.colour == 0) question = f.text;
    return question;
  }
  std::string Answer() const {
    std::string answer;
    for (const FormulaNote& f : LessonFormulas(rt))
      if (f.colour == 5 && !f.text.empty()) answer = f.text;
    return answer;
  }
  std::vector<std::string> Reasons() const {
    std::vector<std::string> out;
    for (const FormulaNote& f : LessonFormulas(rt))
      if (f.colour == 3) out.push_back(f.text);
    return out;
  }
};

// ---------------------------------------------------------------------------
// The generators.

TEST_F(Unit1DrillsTest, RootSquareNeverASquare) {
  std::set<float> seen;
  for (int v = 2; v <= 21; ++v) {
    Restart();
    rt.PushRandoms({Draw(v, 2, 20)});
    GenRootSquare();
    EXPECT_EQ(W.NumArr[2], Stepped(v)) << v;
    EXPECT_EQ(W.NumText[2], Text(Stepped(v)));
    EXPECT_EQ(rt.RandomsLeft(), 0u);
    seen.insert(W.NumArr[2]);
  }
  EXPECT_EQ(seen, (std::set<float>{2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21}));
}

TEST_F(Unit1DrillsTest, ProductSquareTakesBAsAAtEveryFourthExample) {
  for (int count : {1, 2, 3, 4, 5, 8, 12}) {
    for (int a = 2; a <= 11; ++a)
      for (int b = 2; b <= 11; ++b) {
        Restart();
        DrillMemory.DrillRadicand = static_cast<float>(count);
        rt.PushRandoms({Draw(a, 2, 10), Draw(b, 2, 10)});
        GenProductSquare();
        const int A = Stepped(a), B = count % 4 == 0 ? A : Stepped(b);
        ASSERT_EQ(W.NumArr[1], A) << count << " " << a << " " << b;
        ASSERT_EQ(W.NumArr[2], B) << count << " " << a << " " << b;
        ASSERT_EQ(W.NumArr[3], A * B);
        ASSERT_EQ(W.NumText[3], Text(A * B));
        ASSERT_EQ(rt.RandomsLeft(), 0u) << "b is drawn also when it is then set to a";
        EXPECT_FALSE(IsSquare(A) || IsSquare(B));
      }
  }
}

TEST_F(Unit1DrillsTest, QuotientSquareSquaresAAtEverySixthExample) {
  std::set<float> answers;
  for (int count : {1, 5, 6, 7, 12}) {
    for (int a = 1; a <= 6; ++a)
      for (int b = 2; b <= 11; ++b) {
        Restart();
        DrillMemory.DrillRadicand = static_cast<float>(count);
        rt.PushRandoms({Draw(a, 1, 6), Draw(b, 2, 10)});
        GenQuotientSquare();
        const int A = count % 6 == 0 ? a * a : a, B = Stepped(b);
        ASSERT_EQ(W.NumArr[1], A);
        ASSERT_EQ(W.NumArr[2], B);
        ASSERT_EQ(W.NumArr[3], A * B);
        ASSERT_EQ(W.NumArr[11], A);
        ASSERT_EQ(W.NumArr[12], B);
        ASSERT_EQ(W.NumArr[13], A * B);
        ASSERT_EQ(W.NumText[1], Root(A));
        ASSERT_EQ(W.NumText[2], Root(B));
        ASSERT_EQ(W.NumText[3], Root(A * B));
        ASSERT_EQ(W.NumText[11], Text(A));
        ASSERT_EQ(W.NumText[13], Text(A * B));
        if (count == 6) answers.insert(W.NumArr[1]);
      }
  }
  EXPECT_EQ(answers, (std::set<float>{1, 4, 9, 16, 25, 36}));
}

// Every pair of draws: 54 pass; a rejected pair draws both again, and a
// square a is rejected before b is drawn.
TEST_F(Unit1DrillsTest, RootPairPassesFiftyFourPairs) {
  rt.RequireScriptedRandoms(true);
  std::set<std::pair<int, int>> passed;
  for (int a = 2; a <= 11; ++a)
    for (int b = 2; b <= 11; ++b) {
      Restart();
      std::vector<float> draws = {Draw(a, 2, 10)};
      if (!IsSquare(a)) draws.push_back(Draw(b, 2, 10));
      draws.insert(draws.end(), {Draw(3, 2, 10), Draw(5, 2, 10)});
      rt.PushRandoms(draws);
      GenRootPair();
      const bool passes = !IsSquare(a) && !IsSquare(b) && a != b && !IsSquare(a * b);
      const int A = passes ? a : 3, B = passes ? b : 5;
      ASSERT_EQ(W.NumArr[1], A) << a << " " << b;
      ASSERT_EQ(W.NumArr[2], B) << a << " " << b;
      ASSERT_EQ(W.NumArr[3], A * B);
      ASSERT_EQ(W.NumText[1], Root(A));
      ASSERT_EQ(W.NumText[2], Root(B));
      ASSERT_EQ(W.NumText[3], Root(A * B));
      ASSERT_EQ(rt.RandomsLeft(), passes ? 2u : 0u) << a << " " << b;
      if (passes) passed.insert({a, b});
    }
  EXPECT_EQ(passed.size(), 54u);
  EXPECT_EQ(passed.count({2, 8}) + passed.count({8, 2}), 0u);
}

TEST_F(Unit1DrillsTest, CoefficientRootGivesTheTwelveValuesOfK) {
  std::set<float> ks;
  for (int a = 2; a <= 4; ++a)
    for (int drawn = 2; drawn <= 5; ++drawn) {
      Restart();
      rt.PushRandoms({Draw(a, 2, 3), Draw(drawn, 2, 4)});
      GenCoefficientRoot();
      const int b = drawn == 4 ? 6 : drawn;
      EXPECT_EQ(W.NumArr[1], a);
      EXPECT_EQ(W.NumArr[2], b) << "a drawn 4 is 6";
      EXPECT_EQ(W.NumArr[3], a * a * b);
      EXPECT_EQ(W.NumText[3], Text(a * a * b));
      ks.insert(W.NumArr[3]);
    }
  EXPECT_EQ(ks, (std::set<float>{8, 12, 20, 24, 18, 27, 45, 54, 32, 48, 80, 96}));
}

// ---------------------------------------------------------------------------
// Every question, answer and reason by value, over all draws.

TEST_F(Unit1DrillsTest, RootSquareDrillByValue) {
  for (int v = 2; v <= 21; ++v) {
    RunOnce(RootSquareDrill, {Draw(v, 2, 20)}, 2);
    const double a = Stepped(v);
    EXPECT_EQ(Question(30), Root(Stepped(v)) + "*" + Root(Stepped(v)) + "=");
    ExpectChainValue(Formula(Question(30)) + "=" + Answer(), a);
    ASSERT_EQ(Reasons().size(), 1u);
    ExpectChainValue(Formula(Reasons()[0]), a);
  }
}

TEST_F(Unit1DrillsTest, ProductSquareDrillByValue) {
  for (int a = 2; a <= 11; ++a)
    for (int b = 2; b <= 11; ++b) {
      RunOnce(ProductSquareDrill, {Draw(a, 2, 10), Draw(b, 2, 10)}, 1);
      const double ab = Stepped(a) * Stepped(b);
      ExpectChainValue(Formula(Question(230)) + "=" + Answer(), ab);
      ASSERT_EQ(Reasons().size(), 2u);
      ExpectChainValue(Reasons()[0] + Formula(Reasons()[1]), ab);
      if (HasFailure()) return;
    }
}

TEST_F(Unit1DrillsTest, QuotientSquareDrillByValue) {
  for (int a = 1; a <= 6; ++a)
    for (int b = 2; b <= 11; ++b) {
      RunOnce(QuotientSquareDrill, {Draw(a, 1, 6), Draw(b, 2, 10)}, 2);
      ExpectChainValue(Formula(Question(430)) + "=" + Answer(), a);
      ASSERT_EQ(Reasons().size(), 1u);
      ExpectChainValue(Formula(Reasons()[0]), a);
      if (HasFailure()) return;
    }
}

TEST_F(Unit1DrillsTest, RootProductAndQuotientDrillsByValue) {
  int pairs = 0;
  for (int a = 2; a <= 11; ++a)
    for (int b = 2; b <= 11; ++b) {
      if (IsSquare(a) || IsSquare(b) || a == b || IsSquare(a * b)) continue;
      ++pairs;
      const std::vector<float> draws = {Draw(a, 2, 10), Draw(b, 2, 10)};
      RunOnce(RootProductDrill, draws, 0);
      EXPECT_EQ(Question(30), Root(a) + "*" + Root(b) + "=");
      EXPECT_EQ(Answer(), Root(a * b)) << "the product stays under the root";
      ExpectChainValue(Formula(Question(30)) + "=" + Answer(), std::sqrt(a * b));
      RunOnce(RootQuotientDrill, draws, 0);
      EXPECT_EQ(Question(230), Root(a * b) + "/" + Root(b) + "=");
      EXPECT_EQ(Answer(), Root(a));
      ExpectChainValue(Formula(Question(230)) + "=" + Answer(), std::sqrt(a));
      if (HasFailure()) return;
    }
  EXPECT_EQ(pairs, 54);
}

TEST_F(Unit1DrillsTest, RootFromCoefficientDrillByValue) {
  for (int a = 2; a <= 4; ++a)
    for (int b = 2; b <= 5; ++b) {
      RunOnce(RootFromCoefficientDrill, {Draw(a, 2, 3), Draw(b, 2, 4)}, 6);
      const int radicand = b == 4 ? 6 : b;
      EXPECT_EQ(Question(30), Text(a) + Root(radicand) + "=");
      EXPECT_EQ(Answer(), Root(a * a * radicand));
      ExpectChainValue(Formula(Question(30)) + "=" + Answer(), a * std::sqrt(radicand));
    }
  // The worked 7√2 = √98, line by line.
  std::string chain;
  for (const FormulaNote& f : LessonFormulas(rt))
    if (f.y >= 270 && f.y <= 550) chain += f.text;
  EXPECT_EQ(chain, "7!2ﾝ=!7^2ﾝ*!2ﾝ=!7^2*2ﾝ=!49*2ﾝ=!98ﾝ");
  ExpectChainValue(chain, 7 * std::sqrt(2.0));
}

// ---------------------------------------------------------------------------
// The example's screen: its band, title, question and answer box.

struct DrillLayout {
  const char* name;
  void (*drill)();
  std::vector<float> draws;
  int waitsAfter;
  float top, indent, boxWidth, boxHeight;
  const char* title;
};

const std::vector<DrillLayout>& Layouts() {
  static const std::vector<DrillLayout> layouts = {
      {"①", RootSquareDrill, {Draw(7, 2, 20)}, 2, 30, 132, 120, 60, "課1① 次の計算をしなさい。"},
      {"②", ProductSquareDrill, {Draw(11, 2, 10), Draw(11, 2, 10)}, 1, 230, 44, 120, 60, "課1② 次の計算をしなさい。"},
      {"③", QuotientSquareDrill, {Draw(6, 1, 6), Draw(11, 2, 10)}, 2, 430, 132, 120, 60, "課1③ 次の計算をしなさい。"},
      // The answers of ④ and ⑤ are roots: their boxes are tall enough for the overline.
      {"④", RootProductDrill, {Draw(3, 2, 10), Draw(5, 2, 10)}, 0, 30, 132, 160, 66, "課1④ 次の計算をしなさい。"},
      {"⑤", RootQuotientDrill, {Draw(8, 2, 10), Draw(3, 2, 10)}, 0, 230, 132, 160, 66, "課1⑤ 次の計算をしなさい。"},
      {"課4", RootFromCoefficientDrill, {Draw(3, 2, 3), Draw(5, 2, 4)}, 6, 30, 132, 220, 70, "課4① !kﾝ の形にしなさい。"},
  };
  return layouts;
}

TEST_F(Unit1DrillsTest, ExampleLayout) {
  for (const DrillLayout& d : Layouts()) {
    SCOPED_TRACE(d.name);
    RevealLog log(rt);
    ASSERT_TRUE(RunItem(rt, d.drill, Example() + AnyKeys(d.waitsAfter), d.draws));
    const float y = d.top + 80;
    const std::string question = Question(d.top);
    ExpectPlaced(rt, {{d.title, 0, 44, d.top, 0}, {question, 0, 44 + d.indent, y, 0}});
    // The band erased before the title.
    EXPECT_EQ(FilledBoxesAt(rt, 0, d.top, 1320, d.top + 1300).size(), 1u);
    // The box 10 right of the question, drawn twice at one place: empty, and after the key with the answer.
    const float left = EndX(question, 44 + d.indent) + 10;
    const float lift = std::floor((d.boxHeight - 44) / 2);
    const std::vector<DrawOp> boxes = FilledBoxesAt(rt, left, y - lift, left + d.boxWidth, y - lift + d.boxHeight);
    ASSERT_EQ(boxes.size(), 2u);
    for (const DrawOp& box : boxes) EXPECT_TRUE(box.colour == 3 && box.fill == 13);
    const std::vector<std::string> before = log.Group(0), after = log.Group(1);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back(), "") << "the box is empty until the key";
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), Answer());
    EXPECT_EQ(LessonLayout.InlineSaveX, left);
    EXPECT_EQ(LessonLayout.RowSaveX, left + d.boxWidth);
    EXPECT_EQ(LessonLayout.RowSaveY, y);
  }
}

// What comes after the loop, from the right edge of the last answer box.
TEST_F(Unit1DrillsTest, ReasonsAfterTheLoop) {
  auto run = [&](const DrillLayout& d) {
    EXPECT_TRUE(RunItem(rt, d.drill, Example() + AnyKeys(d.waitsAfter), d.draws));
    return LessonLayout.RowSaveX;
  };
  float right = run(Layouts()[0]);
  const float why = EndX("なぜ？", right + 80);
  ExpectPlaced(rt, {{"なぜ？", 0, right + 80, 110, 7}, {"(!7ﾝ)\\2 だから", 0, why + 80, 110, 3}});

  right = run(Layouts()[1]);
  ExpectPlaced(rt, {{"なぜ？", 0, right + 80, 250, 7},
                    {"(!11ﾝ)\\2*(!11ﾝ)\\2", 0, right + 80, 310, 3},
                    {"=11*11 だから", 0, right + 80, 370, 3}});

  right = run(Layouts()[2]);
  ExpectPlaced(rt, {{"なぜ？", 0, right + 80, 430, 7},
                    {"ﾀ(!66ﾝ)\\2/(!11ﾝ)\\2ﾀ=ﾀ66/11ﾀ だから", 0, right + 80, 510, 3}});
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u) << "the key after the reason erases the screen";

  right = run(Layouts()[3]);
  ExpectPlaced(rt, {{"!積ﾝ ？なぜ", 0, right + 88, 110, 3}});
  right = run(Layouts()[4]);
  ExpectPlaced(rt, {{"!商ﾝ ？なぜ", 0, right + 88, 310, 3}});
  EXPECT_EQ(Question(230), "!24ﾝ/!3ﾝ=");
  EXPECT_EQ(Answer(), "!8ﾝ") << "not 2√2 at this stage";

  right = run(Layouts()[5]);
  ExpectPlaced(rt, {{"2乗してかける　なぜ？", 0, right + 88, 110, 3},
                    {"課4② !kﾝ の形にしなさい。", 0, 44, 190, 0},
                    {"7!2ﾝ", 0, 220, 270, 0},
                    {"=!7^2ﾝ*!2ﾝ", 0, 176, 340, 6},
                    {"=!7^2*2ﾝ", 0, 176, 410, 0},
                    {"=!49*2ﾝ", 0, 176, 480, 0},
                    {"=!98ﾝ", 0, 176, 550, 3},
                    {"教科書P53 問2　をしなさい。", 0, 396, 570, 8}});
}

// ---------------------------------------------------------------------------
// Key waits and the loop.

// Every drill needs exactly its keys: one a example and the typed entry, then
// its waits after the loop; one key fewer and it has not ended.
TEST_F(Unit1DrillsTest, KeyWaits) {
  for (const DrillLayout& d : Layouts()) {
    SCOPED_TRACE(d.name);
    const std::string keys = Example("0") + Example("") + Example("1") + AnyKeys(d.waitsAfter);
    Restart();
    lessontest::ExpectTakesExactly(rt, d.drill, keys, [&] { EXPECT_EQ(lessontest::CountOf(rt, d.title), 3); });
  }
}

// The loop compares the value: any entry whose value is 1 ends it.
TEST_F(Unit1DrillsTest, EntriesThatEndTheLoop) {
  for (const char* entry : {"1", "1/1", "1.0", "2/2", "01"}) {
    Restart();
    EXPECT_TRUE(RunWithKeys(rt, RootProductDrill, Example(entry))) << entry;
    EXPECT_EQ(lessontest::CountOf(rt, "課1④ 次の計算をしなさい。"), 1) << entry;
  }
  for (const char* entry : {"0", "2", "11", "", "1.5", "4/0"}) {
    Restart();
    EXPECT_TRUE(RunWithKeys(rt, RootProductDrill, Example(entry) + Example())) << entry;
    EXPECT_EQ(lessontest::CountOf(rt, "課1④ 次の計算をしなさい。"), 2) << entry;
  }
  EXPECT_FALSE(ShowsErrorScreen());
}

// Drill ② counts its examples from 1 on every visit: the fourth has b = a.
TEST_F(Unit1DrillsTest, EveryFourthProductSquareHasBEqualToA) {
  const std::vector<float> threeOthers = {Draw(2, 2, 10), Draw(3, 2, 10), Draw(2, 2, 10), Draw(3, 2, 10),
                                          Draw(2, 2, 10), Draw(3, 2, 10)};
  for (int visit = 1; visit <= 2; ++visit) {
    ASSERT_TRUE(RunItem(rt, ProductSquareDrill, Example("0") + Example("0") + Example("0") + Example() + " ",
                        lessontest::Concat({threeOthers, {Draw(7, 2, 10), Draw(3, 2, 10)}})));
    const std::vector<FormulaNote> questions = lessontest::FormulasWith(rt, "(!2ﾝ*!3ﾝ)(!2ﾝ*!3ﾝ)=");
    EXPECT_EQ(questions.size(), 3u) << visit;
    EXPECT_EQ(Question(230), "(!7ﾝ*!7ﾝ)(!7ﾝ*!7ﾝ)=") << visit;
    EXPECT_EQ(Answer(), "49");
    EXPECT_EQ(DrillMemory.DrillRadicand, 5);
  }
}

TEST_F(Unit1DrillsTest, EverySixthQuotientSquareHasASquareAnswer) {
  std::vector<float> draws;
  std::string keys;
  for (int i = 0; i < 6; ++i) draws.insert(draws.end(), {Draw(6, 1, 6), Draw(11, 2, 10)});
  for (int i = 0; i < 5; ++i) keys += Example("2");
  ASSERT_TRUE(RunItem(rt, QuotientSquareDrill, keys + Example() + AnyKeys(2), draws));
  EXPECT_EQ(lessontest::CountOf(rt, "ﾀ!66ﾝ/!11ﾝﾀ*ﾀ!66ﾝ/!11ﾝﾀ="), 5);
  EXPECT_EQ(Question(430), "ﾀ!396ﾝ/!11ﾝﾀ*ﾀ!396ﾝ/!11ﾝﾀ=") << "the largest product, unsimplified";
  EXPECT_EQ(Answer(), "36");
}

// ---------------------------------------------------------------------------
// Item ①: ①, ② and ③ on one screen, ④ and ⑤ on a second one.

TEST_F(Unit1DrillsTest, ItemOneRunsFiveDrillsOnTwoScreens) {
  rt.PushRandoms({Draw(7, 2, 20), Draw(2, 2, 10), Draw(3, 2, 10), Draw(3, 1, 6), Draw(5, 2, 10), Draw(3, 2, 10),
                  Draw(5, 2, 10), Draw(8, 2, 10), Draw(3, 2, 10)});
  RevealLog log(rt);
  ASSERT_TRUE(RunWithKeys(rt, SquareDrills, lessontest::KeysThrough(Items()[0])));
  EXPECT_EQ(rt.KeysLeft(), 0u);
  ExpectPlaced(rt, {{"課1① 次の計算をしなさい。", 0, 44, 30, 0},
                    {"課1② 次の計算をしなさい。", 0, 44, 230, 0},
                    {"課1③ 次の計算をしなさい。", 0, 44, 430, 0},
                    {"課1④ 次の計算をしなさい。", 0, 44, 30, 0},
                    {"課1⑤ 次の計算をしなさい。", 0, 44, 230, 0}});
  // The whole screen erased at the start and once more, between ③ and ④.
  const std::vector<DrawOp>& ops = Ops();
  std::vector<size_t> erases;
  for (size_t i = 0; i < ops.size(); ++i)
    if (lessontest::IsWholeScreenErase(ops[i])) erases.push_back(i);
  ASSERT_EQ(erases.size(), 2u);
  EXPECT_EQ(erases[0], 0u);
  // ②'s reason lines come with ③'s first example, ④'s closing question with ⑤'s.
  bool reasonWithNext = false, closingWithNext = false;
  for (size_t g = 0; g <= log.Polls(); ++g) {
    const std::vector<std::string> group = log.Group(g);
    auto has = [&](const std::string& t) { return std::find(group.begin(), group.end(), t) != group.end(); };
    reasonWithNext |= has("=2*3 だから") && has("課1③ 次の計算をしなさい。");
    closingWithNext |= has("!積ﾝ ？なぜ") && has("課1⑤ 次の計算をしなさい。");
  }
  EXPECT_TRUE(reasonWithNext);
  EXPECT_TRUE(closingWithNext);
}

}  // namespace
