// Unit 7, 練習: the generator swept over every draw, each worked line read
// by value, and the drill's loop and layout.

#include <cmath>
#include <map>

#include "units6to7_support.h"

namespace {

using namespace lessontest;
using units67::Units6To7Test;

class IntegerPartPracticeTest : public Units6To7Test {};

// Every draw from 2 to 98: never a square under the root (a square becomes
// the next number), and a<√n<a+1 true by value with a the integer part.
TEST_F(IntegerPartPracticeTest, EveryDrawWorksOut) {
  std::map<int, int> shown;
  for (int drawn = 2; drawn <= 98; ++drawn) {
    SCOPED_TRACE(drawn);
    ResetAllRecords();
    rt.PushRandoms({Draw(drawn, 2, 97)});
    GenIntegerPartNumbers();
    const int n = static_cast<int>(NumberWork.NumArr[3]);
    const int a = static_cast<int>(NumberWork.NumArr[1]);
    EXPECT_EQ(n, IsSquare(drawn) ? drawn + 1 : drawn);
    EXPECT_FALSE(IsSquare(n));
    EXPECT_EQ(NumberWork.NumArr[2], a + 1);
    EXPECT_EQ(NumberWork.NumText[3], std::to_string(n));
    EXPECT_LT(ValueOf(NumberWork.NumText[1]), ValueOf("!" + NumberWork.NumText[3] + "ﾝ"));
    EXPECT_LT(ValueOf("!" + NumberWork.NumText[3] + "ﾝ"), ValueOf(NumberWork.NumText[2]));
    ++shown[n];
  }
  // 2 to 98 without the eight squares; the numbers after them twice as often.
  EXPECT_EQ(shown.size(), 97u - 8u);
  EXPECT_EQ(shown.begin()->first, 2);
  EXPECT_EQ(shown.rbegin()->first, 98);
  for (int after : {5, 10, 17, 26, 37, 50, 65, 82}) EXPECT_EQ(shown[after], 2) << after;
  EXPECT_EQ(shown[2], 1);
}

// The worked screen of one example, its chain read by value, the box holding a.
TEST_F(IntegerPartPracticeTest, OneExample) {
  struct Case {
    int drawn;
    std::string root, chain, box;
  };
  for (const Case& c : std::vector<Case>{{81, "!82ﾝ", "9<!82ﾝ<10", "9"},
                                         {4, "!5ﾝ", "2<!5ﾝ<3", "2"},
                                         {2, "!2ﾝ", "1<!2ﾝ<2", "1"},
                                         {3, "!3ﾝ", "1<!3ﾝ<2", "1"},
                                         {98, "!98ﾝ", "9<!98ﾝ<10", "9"}}) {
    SCOPED_TRACE(c.drawn);
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    rt.PushRandoms({Draw(c.drawn, 2, 97)});
    RevealLog reveal(rt);
    ASSERT_TRUE(Run(IntegerPartPractice, Keys(2, "1")));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    ExpectPlaced(rt, {
                         {"練習 次の数の整数部分をいいなさい。", 0, 44, 30, 0},
                         {c.root, 0, 176, 110, 0},
                         {"<解答>", 0, 44, 180, 3},
                         {c.chain, 0, 88, 250, 0},
                     });
    ExpectBox(rt, 88, 312, 308, 60, 9, 8);
    const FormulaNote box = OnlyInSight(rt, c.box);
    EXPECT_EQ(box.y, 320);
    EXPECT_EQ(box.colour, 13);
    EXPECT_EQ(box.x, 88 + (308 - EndX(c.box, 0)) / 2);
    // The heading, the chain and the box come together after the second key.
    EXPECT_EQ(reveal.Group(2), (std::vector<std::string>{"<解答>", c.chain, c.box}));
  }
}

// Examples until 1 is typed: an empty entry or 2 gives a new one, each on an
// erased page below y 30; the last stays standing.
TEST_F(IntegerPartPracticeTest, ExamplesUntilOne) {
  rt.PushRandoms({Draw(17, 2, 97), Draw(17, 2, 97), Draw(40, 2, 97)});
  ASSERT_TRUE(Run(IntegerPartPractice, AnyKeys(2) + Typed("") + Keys(2, "2") + Keys(2, "2/2")));
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(CountOf(rt, "4<!17ﾝ<5"), 2);  // the same example may come twice in a row
  EXPECT_EQ(CountOf(rt, "6<!40ﾝ<7"), 1);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 30, 1320, 1330).size(), 3u);
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
}

}  // namespace
