// The answer screens of the basic problems on page 62: frames, boxes and
// the fixed positions of their two columns.

#include "lumrow_support.h"

namespace {

using namespace lessontest;  // the lesson test kit

class BasicProblemsP62Test : public ScriptedTest {};

TEST_F(BasicProblemsP62Test, EveryScreenHasItsFrame) {
  for (void (*screen)() : {ShowBasicProblems1To3, ShowBasicProblem4, ShowBasicProblem5, ShowBasicProblem6}) {
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    ASSERT_TRUE(RunWithKeys(rt, screen, AnyKeys(2)));
    ASSERT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
    ExpectBox(rt, 94, 21, 360, 62, 3, 13);
    EXPECT_EQ(Only(rt, "P62基本の問題").colour, 0);
  }
}

TEST_F(BasicProblemsP62Test, Problems1To3OneBoxAProblemRightColumnForProblem3) {
  ASSERT_TRUE(RunWithKeys(rt, ShowBasicProblems1To3, AnyKeys(2)));
  ExpectBox(rt, 40, 89, 40, 49, 4, 3);
  ExpectBox(rt, 40, 369, 40, 49, 4, 3);
  ExpectBox(rt, 534, 29, 40, 49, 4, 3);
  EXPECT_EQ(Only(rt, "1").colour, 13);
  ExpectPlaced(rt, {
      {"(1)", 0, 40, 150, 3},
      {"(2)", 0, 40, 210, 3},
      {"(3)", 0, 40, 270, 3},
      {"(1)", 1, 40, 430, 3},
      {"(3)", 1, 40, 550, 3},
      {"(1)", 2, 534, 100, 3},
      {"(2)", 2, 534, 200, 3},
      {"(3)", 2, 534, 300, 3},
      {"=ﾀ9*!3ﾝ/2*3ﾀ=", 0, 588, 390, 0},
  });
  // Working and result carry on along the line of their label.
  FormulaNote working = Only(rt, "3!2ﾝ=!3^2*2ﾝ=");
  FormulaNote result = Only(rt, "!18ﾝ");
  EXPECT_EQ(working.y, 150);
  EXPECT_EQ(working.colour, 0);
  EXPECT_GT(working.x, 40);
  EXPECT_EQ(result.y, 150);
  EXPECT_EQ(result.colour, 5);
  EXPECT_GT(result.x, working.x);
  EXPECT_EQ(Only(rt, "ﾀ3!3ﾝ/2ﾀ").y, 390);
}

TEST_F(BasicProblemsP62Test, Problem4) {
  ASSERT_TRUE(RunWithKeys(rt, ShowBasicProblem4, ""));
  ExpectBox(rt, 464, 29, 40, 49, 4, 3);  // 10 right of the title box
  ExpectPlaced(rt, {
      {"(1)", 0, 40, 90, 3},
      {"=4!2ﾝ*2!5ﾝ=", 0, 94, 150, 0},
      {"(2)", 0, 40, 230, 3},
      {"(3)", 0, 40, 370, 3},
      {"=2*3*3*!5ﾝ=", 0, 94, 490, 0},
      {"(4)", 0, 534, 30, 3},
      {"=ﾀ!3ﾝ/!10ﾝﾀ=ﾀ!3ﾝ*!10ﾝ/!10ﾝ*!10ﾝﾀ=", 0, 588, 100, 0},
      {"(5)", 0, 534, 180, 3},
      {"(6)", 0, 534, 340, 3},
      {"=ﾀ5*2*!3ﾝ/6ﾀ=", 0, 588, 520, 0},
  });
  EXPECT_EQ(Only(rt, "ﾀ5!3ﾝ/3ﾀ").colour, 5);
}

TEST_F(BasicProblemsP62Test, Problem5) {
  ASSERT_TRUE(RunWithKeys(rt, ShowBasicProblem5, ""));
  ExpectBox(rt, 464, 29, 40, 49, 4, 3);
  ExpectPlaced(rt, {
      {"(1)", 0, 40, 90, 3},
      {"(2)", 0, 40, 170, 3},
      {"(3)", 0, 40, 250, 3},
      {"=4!5ﾝ-2!5ﾝ+3!7ﾝ+!7ﾝ", 0, 94, 310, 0},
      {"=2!5ﾝ+4!7ﾝ", 0, 94, 370, 5},
      {"(4)", 0, 40, 450, 3},
      {"=3!3ﾝ-!6ﾝ", 0, 94, 570, 5},
      {"(5)", 0, 534, 30, 3},
      {"(6)", 0, 534, 110, 3},
      {"(7)", 0, 534, 190, 3},
      {"=-!2ﾝ+10!2ﾝ+5!2ﾝ=", 0, 588, 310, 0},
      {"(8)", 0, 534, 400, 3},
      {"=-!3ﾝ+ﾀ!3ﾝ/3ﾀ=ﾀ-3!3ﾝ+!3ﾝ/3ﾀ=", 0, 588, 580, 0},
  });
  // (5) keeps its working on its label's line.
  EXPECT_EQ(Only(rt, "=4!2ﾝ+2!2ﾝ=").y, 30);
  EXPECT_EQ(Only(rt, "-ﾀ2!3ﾝ/3ﾀ").y, 580);
}

TEST_F(BasicProblemsP62Test, Problem6RightColumnAtOffset560) {
  ASSERT_TRUE(RunWithKeys(rt, ShowBasicProblem6, ""));
  ExpectBox(rt, 464, 29, 40, 49, 4, 3);
  ExpectPlaced(rt, {
      {"(1)", 0, 40, 90, 3},
      {"=5!2ﾝ-!5ﾝ", 0, 94, 210, 5},
      {"(2)", 0, 40, 290, 3},
      {"=(!7ﾝ)\\2-2*!7ﾝ*!3ﾝ+(!3ﾝ)\\2", 0, 94, 350, 0},
      {"=10-2!21ﾝ", 0, 94, 470, 5},
      {"(3)", 0, 654, 30, 3},
      {"=(!5ﾝ)\\2-2^2", 0, 708, 90, 0},
      {"(4)", 0, 654, 230, 3},
      {"=6-2=", 0, 708, 350, 0},
  });
  EXPECT_EQ(Only(rt, "4").colour, 5);  // the result; the box's "6" is the only other number
}

}  // namespace
