// The comparison drills of unit 4: the draw of neighbouring roots walked
// through every value, the comparison drill (課題) and both drills of
// example 5 swept with fixed random numbers, every comparison and every "="
// step read by value, and the drills' pages, loops and closing.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "units4to5_support.h"

namespace {

using namespace units45;

// A pair of the neighbouring-roots draw: a, the coin's draw (1: +1, 2: -1) and b.
struct NeighbourPair {
  int a, pick, b;
};
std::vector<NeighbourPair> AcceptedPairs() {
  std::vector<NeighbourPair> out;
  for (int a = 2; a <= 21; ++a)
    for (int pick : {1, 2}) {
      int b = pick == 1 ? a + 1 : a - 1;
      if (!IsSquare(a) && !IsSquare(b)) out.push_back({a, pick, b});
    }
  return out;
}
std::vector<float> NeighbourDraws(int a, int pick) { return {Draw(a, 2, 20), Draw(pick, 1, 2)}; }
std::vector<float> IntegerDraws(int a, int pick) { return {Draw(a, 2, 9), Draw(pick, 1, 2)}; }
std::string RootOf(int n) { return "!" + std::to_string(n) + "ﾝ"; }

// A comparison "x<y だから" without its words.
std::string WithoutReason(const std::string& text) {
  const std::string tail = " だから";
  EXPECT_TRUE(text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0) << text;
  return text.substr(0, text.size() - tail.size());
}
// The two sides of "x<y".
std::pair<std::string, std::string> Sides(const std::string& comparison) {
  size_t at = comparison.find('<');
  EXPECT_NE(at, std::string::npos) << comparison;
  return {comparison.substr(0, at), comparison.substr(at + 1)};
}

class Unit4DrillsTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
  void Push(const std::vector<float>& draws) { rt.PushRandoms(draws); }
  // The lesson text last drawn with its top-left at (x, y), with its colour.
  std::pair<std::string, int> DrawnAt(float x, float y) const {
    std::pair<std::string, int> found{"", -1};
    for (const FormulaNote& f : LessonFormulas(rt))
      if (Near(f.x, x) && Near(f.y, y)) found = {f.text, f.colour};
    return found;
  }
  // Runs a drill page to its end with `keys` on these draws, from fresh
  // records and an empty log: every key and every draw used.
  void RunDrillPage(void (*page)(), const std::string& keys, const std::vector<float>& draws) {
    ASSERT_TRUE(RunItem(rt, page, keys, draws)) << "the page wanted more keys";
    EXPECT_EQ(rt.RandomsLeft(), 0u);
  }
};

// Every draw of a and the coin: a square a is drawn again (no coin drawn), a
// square b draws both again; the 27 pairs that pass are the Part's.
TEST_F(Unit4DrillsTest, NeighbourRootsEveryDraw) {
  std::set<std::pair<int, int>> unordered;
  int accepted = 0;
  for (int a = 2; a <= 21; ++a)
    for (int pick : {1, 2}) {
      SCOPED_TRACE(std::to_string(a) + " pick " + std::to_string(pick));
      ResetAllRecords();
      const int b = pick == 1 ? a + 1 : a - 1;
      if (IsSquare(a)) Push({Draw(a, 2, 20)});
      else Push(NeighbourDraws(a, pick));
      const bool passes = !IsSquare(a) && !IsSquare(b);
      if (!passes) Push(NeighbourDraws(7, 1));  // the draw that follows a rejected one
      GenNeighbourRoots();
      EXPECT_EQ(rt.RandomsLeft(), 0u);
      const auto& aux = NumberWork.AuxArr;
      if (passes) {
        ++accepted;
        EXPECT_EQ(aux[1], a);
        EXPECT_EQ(aux[2], b);
        EXPECT_EQ(DrillMemory.RandomPick, b - a);
        unordered.insert({std::min(a, b), std::max(a, b)});
      } else {
        EXPECT_EQ(aux[1], 7);
        EXPECT_EQ(aux[2], 8);
      }
    }
  EXPECT_EQ(accepted, 27);
  EXPECT_EQ(unordered, (std::set<std::pair<int, int>>{{2, 3}, {5, 6}, {6, 7}, {7, 8}, {10, 11}, {11, 12}, {12, 13},
                                                       {13, 14}, {14, 15}, {17, 18}, {18, 19}, {19, 20}, {20, 21},
                                                       {21, 22}}));
}

// 課題, one example for each of the 27 pairs: the problem in the order
// drawn, the squares' areas and sides sorted, the reason and the answer
// with the smaller first, each true by value.
TEST_F(Unit4DrillsTest, RootComparisonEveryPair) {
  for (const NeighbourPair& p : AcceptedPairs()) {
    SCOPED_TRACE(std::to_string(p.a) + "," + std::to_string(p.b));
    RunDrillPage(RootComparisonDrill, Keys(kRootPairExampleWaits, "1") + AnyKeys(kRootPairClosingWaits),
                 NeighbourDraws(p.a, p.pick));

    const int lo = std::min(p.a, p.b), hi = std::max(p.a, p.b);
    EXPECT_EQ(DrawnAt(140, 110), std::make_pair(RootOf(p.a) + "," + RootOf(p.b), 3));
    const auto [reason, reasonColour] = DrawnAt(140, 170);
    EXPECT_EQ(reasonColour, 0);
    EXPECT_TRUE(InequalityHolds(WithoutReason(reason))) << reason;
    EXPECT_EQ(reason, std::to_string(lo) + "<" + std::to_string(hi) + " だから");
    const auto [answer, answerColour] = DrawnAt(140, 230);
    EXPECT_EQ(answerColour, 5);
    EXPECT_TRUE(InequalityHolds(answer)) << answer;
    EXPECT_EQ(answer, RootOf(lo) + "<" + RootOf(hi));
    // The example's squares: the smaller area in the small square, the sides under their arcs.
    EXPECT_EQ(FormulasWith(rt, std::to_string(lo)).front().y, 298);
    ExpectPlaced(rt, {{std::to_string(hi), 0, 1012, 166, 0},
                      {RootOf(lo), 0, 1008 - EndX(RootOf(lo), 0) / 2, 437, 0},
                      {RootOf(hi), 0, 1034 - EndX(RootOf(hi), 0) / 2, 498, 0}});
  }
}

// The page of 課題: the title, the rows erased for each example, the figure
// erased after each prompt, and at the end the general figure and the rule.
TEST_F(Unit4DrillsTest, RootComparisonPageAndClosing) {
  RevealLog log(rt);
  RunDrillPage(RootComparisonDrill,
               Keys(kRootPairExampleWaits, "2") + Keys(kRootPairExampleWaits, "3/3") + AnyKeys(kRootPairClosingWaits),
               Concat({NeighbourDraws(7, 2), NeighbourDraws(12, 1)}));

  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  ExpectPlaced(rt, {{kRootComparisonTitle, 0, 40, 30, 0}});
  EXPECT_EQ(FilledBoxesAt(rt, 0, 90, 600, 690).size(), 2u);
  // Per example the figure's own erase and the one after the prompt, then the closing figure's.
  EXPECT_EQ(FilledBoxesAt(rt, 877, 100, 1408, 980).size(), 5u);
  EXPECT_EQ(DrawnAt(140, 110).first, "!12ﾝ,!13ﾝ");
  ExpectPlaced(rt, {{"a", 0, 880 + (176 - EndX("a", 0)) / 2, 298, 0},
                    {"b", 0, 1012, 166, 0},
                    {"a<b ならば ", 0, 80, 310, 3},
                    {"!aﾝ<!bﾝ ", 0, EndX("a<b ならば ", 80), 310, 5}});
  // The first example's waits: the problem, the two sides, the reason, the answer.
  EXPECT_EQ(Shown(log, 1), (std::vector<std::string>{"6", "7"}));
  EXPECT_EQ(Shown(log, 2), (std::vector<std::string>{"!6ﾝ"}));
  EXPECT_EQ(Shown(log, 3), (std::vector<std::string>{"!7ﾝ"}));
  EXPECT_EQ(Shown(log, 4), (std::vector<std::string>{"6<7 だから"}));
  EXPECT_EQ(Shown(log, 5), (std::vector<std::string>{"!6ﾝ<!7ﾝ"}));
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
}

// Example 5's first drill for every a from 2 to 10 and both coins: a first
// in the problem, a written as √(a²), the radicands compared and the
// smaller term first in the answer.
TEST_F(Unit4DrillsTest, IntegerVersusRootEveryDraw) {
  for (int a = 2; a <= 10; ++a)
    for (int pick : {1, 2}) {
      const int square = a * a, b = pick == 1 ? square + 1 : square - 1;
      SCOPED_TRACE(std::to_string(a) + " and " + RootOf(b));
      RunDrillPage(OrderOfRootsExample, Keys(kIntegerVersusRootWaits, "1") + Keys(kNegativeRootsWaits, "1"),
                   Concat({IntegerDraws(a, pick), NeighbourDraws(7, 1)}));

      const float problemX = EndX("① ", 80) + 60;
      ExpectPlaced(rt, {{"① ", 0, 80, 110, 0}});
      EXPECT_EQ(DrawnAt(problemX, 110), std::make_pair(std::to_string(a) + "," + RootOf(b), 3));
      const std::string written = std::to_string(a) + "=" + RootOf(square) + " ,";
      EXPECT_EQ(DrawnAt(140, 170), std::make_pair(written, 7));
      ExpectChainValue(written.substr(0, written.size() - 2), a);
      const auto [reason, reasonColour] = DrawnAt(EndX(written, 140), 170);
      EXPECT_EQ(reasonColour, 0);
      EXPECT_TRUE(InequalityHolds(WithoutReason(reason))) << reason;
      const auto [answer, answerColour] = DrawnAt(140, 230);
      EXPECT_EQ(answerColour, 5);
      EXPECT_TRUE(InequalityHolds(answer)) << answer;
      const auto [smaller, larger] = Sides(answer);
      EXPECT_EQ(std::set<std::string>({smaller, larger}), std::set<std::string>({std::to_string(a), RootOf(b)}));
      // The squares show the two radicands, the sides the two terms.
      const auto [lowArea, highArea] = Sides(WithoutReason(reason));
      EXPECT_EQ(FormulasWith(rt, lowArea).front().y, 298);
      ExpectPlaced(rt, {{highArea, 0, 1012, 166, 0}, {smaller, 0, 1008 - EndX(smaller, 0) / 2, 437, 0}});
    }
}

// The ends of example 5's first drill, as the textbook reads them.
TEST_F(Unit4DrillsTest, IntegerVersusRootEnds) {
  struct Case {
    int a, pick;
    const char* problem;
    const char* reason;
    const char* answer;
  };
  for (const Case& c : {Case{2, 2, "2,!3ﾝ", "3<4 だから", "!3ﾝ<2"}, Case{2, 1, "2,!5ﾝ", "4<5 だから", "2<!5ﾝ"},
                        Case{3, 2, "3,!8ﾝ", "8<9 だから", "!8ﾝ<3"}, Case{3, 1, "3,!10ﾝ", "9<10 だから", "3<!10ﾝ"},
                        Case{10, 2, "10,!99ﾝ", "99<100 だから", "!99ﾝ<10"},
                        Case{10, 1, "10,!101ﾝ", "100<101 だから", "10<!101ﾝ"}}) {
    SCOPED_TRACE(c.problem);
    RunDrillPage(OrderOfRootsExample, Keys(kIntegerVersusRootWaits, "1") + Keys(kNegativeRootsWaits, "1"),
                 Concat({IntegerDraws(c.a, c.pick), NeighbourDraws(7, 1)}));
    EXPECT_EQ(CountOf(rt, c.problem), 1);
    EXPECT_EQ(CountOf(rt, c.reason), 1);
    EXPECT_EQ(DrawnAt(140, 230).first, c.answer);
  }
}

// Example 5's second drill for each of the 27 pairs: -√a,-√b in the order
// drawn, the roots compared, and minus the larger root first.
TEST_F(Unit4DrillsTest, NegativeRootsEveryPair) {
  for (const NeighbourPair& p : AcceptedPairs()) {
    SCOPED_TRACE(std::to_string(p.a) + "," + std::to_string(p.b));
    RunDrillPage(OrderOfRootsExample, Keys(kIntegerVersusRootWaits, "1") + Keys(kNegativeRootsWaits, "1"),
                 Concat({IntegerDraws(3, 1), NeighbourDraws(p.a, p.pick)}));

    const int lo = std::min(p.a, p.b), hi = std::max(p.a, p.b);
    ExpectPlaced(rt, {{"② ", 0, 80, 310, 0}, {"負の数は反対になるから", 0, 80, 430, 7}});
    EXPECT_EQ(DrawnAt(EndX("② ", 80) + 60, 310), std::make_pair("-" + RootOf(p.a) + ",-" + RootOf(p.b), 3));
    const auto [roots, rootsColour] = DrawnAt(140, 370);
    EXPECT_EQ(rootsColour, 0);
    EXPECT_EQ(roots, RootOf(lo) + "<" + RootOf(hi));
    EXPECT_TRUE(InequalityHolds(roots)) << roots;
    const auto [answer, answerColour] = DrawnAt(140, 490);
    EXPECT_EQ(answerColour, 5);
    EXPECT_EQ(answer, "-" + RootOf(hi) + "<-" + RootOf(lo));
    EXPECT_TRUE(InequalityHolds(answer)) << answer;
  }
}

// The page of example 5: the first drill's last example stays above the
// second, whose rows start 80 below its answer; the squares are erased once,
// when the second drill starts, and the second drill draws none. An empty
// entry gives a new example, an entry worth 1 ends a drill.
TEST_F(Unit4DrillsTest, Example5PageAndLoops) {
  RunDrillPage(OrderOfRootsExample,
               AnyKeys(kIntegerVersusRootWaits) + Typed("") + Keys(kIntegerVersusRootWaits, "2/2") +
                   Keys(kNegativeRootsWaits, "0") + Keys(kNegativeRootsWaits, "1"),
               Concat({IntegerDraws(3, 2), IntegerDraws(5, 1), NeighbourDraws(7, 1), NeighbourDraws(11, 2)}));

  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  ExpectPlaced(rt, {{kExample5Title, 0, 40, 30, 0}});
  EXPECT_EQ(FilledBoxesAt(rt, 0, 90, 760, 690).size(), 2u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 290, 760, 890).size(), 2u);
  EXPECT_EQ(FilledBoxesAt(rt, 877, 100, 1408, 980).size(), 3u);
  EXPECT_EQ(DrawnAt(140, 230).first, "5<!26ﾝ");
  EXPECT_EQ(DrawnAt(140, 490).first, "-!11ﾝ<-!10ﾝ");
  EXPECT_EQ(CountOf(rt, "① "), 2);
  EXPECT_EQ(CountOf(rt, "② "), 2);
  // No square after the second drill began: the last figure text is the first drill's.
  const auto& formulas = rt.Formulas();
  auto secondDrill = std::find_if(formulas.begin(), formulas.end(), [](const FormulaNote& f) { return f.text == "② "; });
  for (auto it = secondDrill; it != formulas.end(); ++it) EXPECT_LT(it->x, 880) << it->text;
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
}

// Typing 1 at the first prompt still shows one example of the second drill.
TEST_F(Unit4DrillsTest, SecondDrillAlwaysRuns) {
  Push(IntegerDraws(4, 1));
  Push(NeighbourDraws(2, 1));
  EXPECT_FALSE(RunWithKeys(rt, OrderOfRootsExample, Keys(kIntegerVersusRootWaits, "1")));
  EXPECT_EQ(CountOf(rt, "② "), 1);
  EXPECT_EQ(CountOf(rt, "-!2ﾝ,-!3ﾝ"), 1);
}

}  // namespace
