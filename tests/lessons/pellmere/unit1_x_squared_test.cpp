// Unit 1, item ③: x² = 2 narrowed down beside three showings of the nested
// squares. The worked squares by value, the labels of each showing, the
// squares' sizes and fills, and what each key reveals.
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::EndX;

class Unit1XSquared : public ScriptedTest {
 protected:
  void Run() { ASSERT_TRUE(lessontest::RunsWithExactly(rt, ExploreXSquaredEqualsTwo, 14)); }
};

// The squares of 1.4 to 1.43, worked out in single precision, written with
// their six digits and the blanks as the lesson gives them; each "=" holds.
TEST_F(Unit1XSquared, WorkedSquares) {
  Run();
  const std::string first = "1.4^2=1.96 ,1.5^2=2.25 だから";
  const std::string second = "1.41^2=1.9881 ,1.42^2=2.0164,1.43^2=2.0449";
  ASSERT_EQ(lessontest::CountOf(rt, first), 1);
  ASSERT_EQ(lessontest::CountOf(rt, second), 1);
  for (const char* chain : {"1.4^2=1.96", "1.5^2=2.25", "1.41^2=1.9881", "1.42^2=2.0164", "1.43^2=2.0449"})
    lessontest::ExpectChainValue(chain, lessontest::ValueOf(lessontest::SplitAtEquals(chain)[1]));
}

// Each showing: the large, middle and small squares keep their sizes (375,
// 300, 225 from the corner (760, 385)); only the labels and fills change.
TEST_F(Unit1XSquared, ThreeShowings) {
  Run();
  auto fills = [&](float top, float side) {
    std::vector<int> out;
    for (const DrawOp& op : lessontest::FilledBoxesAt(rt, 760, top, 760 + side, top + side)) {
      EXPECT_EQ(op.colour, 0) << "border";
      out.push_back(op.fill);
    }
    return out;
  };
  EXPECT_EQ(fills(10, 375), (std::vector<int>{11, 13, 13}));
  EXPECT_EQ(fills(85, 300), (std::vector<int>{15, 15, 15, 15}));
  EXPECT_EQ(fills(135, 250), (std::vector<int>{13, 11, 11}));  // wide enough for 1.9881cm^2
  // The later showings first erase the figure's area right of x 760 down to y 495.
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 760, 0, 1600, 495).size(), 2u);

  struct Showing {
    const char* small;
    const char* large;
    const char* smallSide;
    const char* largeSide;
  };
  const Showing showings[] = {{"1cm^2", "4cm^2", "1cm", "2cm"},
                              {"1.96cm^2", "2.25cm^2", "1.4cm", "1.5cm"},
                              {"1.9881cm^2", "2.0164cm^2", "1.41cm", "1.42cm"}};
  for (const Showing& s : showings) {
    SCOPED_TRACE(s.small);
    EXPECT_EQ(lessontest::CountOf(rt, s.small), 1);
    EXPECT_EQ(lessontest::CountOf(rt, s.large), 1);
    EXPECT_EQ(lessontest::CountOf(rt, s.smallSide), 1);
    EXPECT_EQ(lessontest::CountOf(rt, s.largeSide), 1);
  }
  EXPECT_EQ(lessontest::CountOf(rt, "2cm^2"), 4) << "the middle square is drawn twice in the first showing";
  EXPECT_EQ(lessontest::CountOf(rt, "xcm"), 4);
  // The area labels: the large one and the middle one lifted into the strip
  // the next smaller square leaves free; the small one centred.
  EXPECT_EQ(lessontest::FormulasWith(rt, "4cm^2").at(0).y, 10 + 165 - 150);
  EXPECT_EQ(lessontest::FormulasWith(rt, "2cm^2").at(0).y, 85 + 128 - 124);
  EXPECT_EQ(lessontest::FormulasWith(rt, "1cm^2").at(0).y, 135 + 103);
  // The first showing writes the small square's area in 3 and its side in 7,
  // the later ones in 0 and 3.
  EXPECT_EQ(lessontest::FormulasWith(rt, "1cm^2").at(0).colour, 3);
  EXPECT_EQ(lessontest::FormulasWith(rt, "1cm").at(0).colour, 7);
  EXPECT_EQ(lessontest::FormulasWith(rt, "1.96cm^2").at(0).colour, 0);
  EXPECT_EQ(lessontest::FormulasWith(rt, "1.4cm").at(0).colour, 3);
  // The large side's label moves 50 right in the first showing only.
  EXPECT_EQ(lessontest::FormulasWith(rt, "2cm").at(0).x - lessontest::FormulasWith(rt, "1.5cm").at(0).x,
            50 + (EndX("1.5cm", 0) - EndX("2cm", 0)) / 2);
}

TEST_F(Unit1XSquared, WhatEachKeyShows) {
  lessontest::RevealLog log(rt);
  Run();
  using V = std::vector<std::string>;
  EXPECT_EQ(log.Group(0), V{"2乗して2になる数を調べよう。"});
  EXPECT_EQ(log.Group(1), (V{"面積2cm^2の1辺の長さをxcmとするとき、", "①,②をいいなさい。", "2cm^2", "xcm"}));
  EXPECT_EQ(log.Group(4), (V{"4cm^2", "2cm", "2cm^2", "xcm", "1cm^2", "1cm"}));
  EXPECT_EQ(log.Group(5), V{"1<x<2"});
  EXPECT_EQ(log.Group(7), (V{"1.4<x<1.5", "2.25cm^2", "1.5cm", "2cm^2", "xcm", "1.96cm^2", "1.4cm"}));
  EXPECT_EQ(log.Group(12), (V{"2.0164cm^2", "1.42cm", "2cm^2", "xcm", "1.9881cm^2", "1.41cm"}));
  EXPECT_EQ(log.Group(14), V{"小数第2位は1"});
}

// The answers stand 40 right of the "①<x<②" they answer, though a figure was
// drawn in between.
TEST_F(Unit1XSquared, AnswersFollowTheirQuestion) {
  Run();
  const auto questions = lessontest::FormulasWith(rt, "①<x<②");
  ASSERT_EQ(questions.size(), 2u);
  const FormulaNote first = lessontest::FormulasWith(rt, "1<x<2").at(0);
  const FormulaNote second = lessontest::FormulasWith(rt, "1.4<x<1.5").at(0);
  EXPECT_EQ(first.x, EndX("①<x<②", questions[0].x) + 40);
  EXPECT_EQ(first.y, questions[0].y);
  EXPECT_EQ(second.x, EndX("①<x<②", questions[1].x) + 40);
  lessontest::ExpectPlaced(rt, {
                                   {"2乗して2になる数を調べよう。", 0, 40, 30, 3},
                                   {"x^2=2 ", 0, 40, 180, 3},
                                   {"Q1 ", 0, 40, 230, 7},
                                   {"①<x<②", 0, EndX("Q1 ", 40), 230, 3},
                                   {"Q3 ", 0, 40, 380, 7},
                                   {"整数部分…1,小数第1位…4", 0, 80, 430, 5},
                                   {"1.41<x<1.42", 0, 40, 580, 3},
                               });
}

}  // namespace
