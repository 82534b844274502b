// Chapter problems B on page 67: the answer screens, the computed 3.7², and
// the column of equals signs.

#include "lumrow_support.h"

namespace {

using namespace lessontest;  // the lesson test kit

class ChapterProblemsBTest : public ScriptedTest {};

TEST_F(ChapterProblemsBTest, Problem1TwoColumns) {
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterBProblem1, AnyKeys(3)));
  ASSERT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  ExpectBox(rt, 94, 21, 360, 62, 3, 13);
  ExpectBox(rt, 474, 29, 44, 49, 4, 3);  // 20 right of the title
  ExpectPlaced(rt, {
      {"(1)", 0, 40, 90, 3},
      {"=5!3ﾝ/5!2ﾝ*!6ﾝ", 0, 94, 150, 0},
      {"=ﾀ5!3ﾝ*!3ﾝ*!2ﾝ/5!2ﾝﾀ", 0, 94, 240, 0},
      {"(2)", 0, 40, 320, 3},
      {"=2!5ﾝ-3!5ﾝ", 0, 94, 440, 0},
      {"(3)", 0, 40, 520, 3},
      {"=ﾀ8!2ﾝ/2ﾀ-2!6ﾝ*!6ﾝ*!2ﾝ", 0, 534, 30, 0},  // (3) carries on at the top of the right column
      {"=4!2ﾝ-2*6!2ﾝ", 0, 534, 110, 0},
      {"(4)", 0, 480, 250, 3},
      {"=5+2!5ﾝ+1-ﾀ10!5ﾝ/5ﾀ", 0, 534, 340, 0},
      {"(5)", 0, 480, 480, 3},
      {"=5-2!6ﾝ-4", 0, 534, 600, 0},
  });
  EXPECT_EQ(Only(rt, "=1-2!6ﾝ").colour, 5);
  EXPECT_EQ(Only(rt, "=1-2!6ﾝ").y, 600);
}

TEST_F(ChapterProblemsBTest, Problem2) {
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterBProblem2, AnyKeys(1)));
  ExpectBox(rt, 44, 21, 360, 62, 3, 13);
  ExpectBox(rt, 448, 29, 44, 49, 4, 3);
  ExpectPlaced(rt, {
      {"(1)", 0, 22, 130, 3},
      {"=ﾀ!3ﾝ*!5ﾝ*!7ﾝ*!5ﾝ/!7ﾝ*!5ﾝ*!7ﾝ*!5ﾝﾀ", 0, 44, 250, 0},
      {"=ﾀ5!21ﾝ/7*5ﾀ", 0, 44, 370, 0},
      {"=ﾀ!21ﾝ/7ﾀ", 0, 44, 490, 5},
      {"(2)", 0, 638, 50, 3},
      {"=ﾀ!2ﾝ(!6ﾝ+!10ﾝ)/2ﾀ", 0, 660, 170, 0},
      {"=ﾀ!2ﾝ(!2ﾝ*!3ﾝ+!2ﾝ*!5ﾝ)/2ﾀ", 0, 660, 290, 0},
      {"=ﾀ!2ﾝ*!2ﾝ(!3ﾝ+!5ﾝ)/2ﾀ", 0, 396, 410, 0},  // left of the column's margin
      {"=!3ﾝ+!5ﾝ", 0, 660, 530, 5},
  });
  EXPECT_EQ(Only(rt, "=ﾀ2(!3ﾝ+!5ﾝ)/2ﾀ").y, 410);
  EXPECT_GT(Only(rt, "=ﾀ2(!3ﾝ+!5ﾝ)/2ﾀ").x, 396);
  // The working follows its label, 22 after it.
  EXPECT_GT(Only(rt, "ﾀ!15ﾝ/!7ﾝ*!5ﾝﾀ").x, 22);
  EXPECT_EQ(Only(rt, "ﾀ!15ﾝ/!7ﾝ*!5ﾝﾀ").y, 130);
}

// 3.7² worked out in single precision reads 13.69, not 13.690001 or 13.7.
TEST_F(ChapterProblemsBTest, Problem3ShowsTheComputedSquare) {
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterBProblem3, AnyKeys(1)));
  EXPECT_EQ(NumberWork.NumText[1], "13.69");
  ExpectPlaced(rt, {
      {"(1)", 0, 22, 110, 3},
      {"13.69より大きく、16より小さい自然数をさがせばよい。", 0, 44, 190, 0},
      {"答　14,15", 0, 44, 270, 5},
      {"(2)", 0, 22, 350, 3},
      {"14-a=9,14-a=4,14-a=1,14-a=0", 0, 44, 430, 0},
      {"答　5,10,13,14", 0, 44, 510, 5},
  });
  FormulaNote first = Only(rt, "3.7^2=13.69,4^2=16 だから");
  EXPECT_EQ(first.y, 110);
  EXPECT_EQ(first.colour, 0);
  EXPECT_EQ(Only(rt, "14以下で、14-a が平方数になればよいから、").y, 350);
}

TEST_F(ChapterProblemsBTest, Problem4EqualsSignsInOneColumn) {
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterBProblem4, ""));
  ExpectPlaced(rt, {
      {"2^2<7<3^2 だから !7ﾝの整数部分は2となり、", 0, 44, 100, 0},
      {"!7ﾝ=2+a　と表せ、a=!7ﾝ-2", 0, 44, 180, 0},
      {"a(a+4)", 0, 44, 260, 0},
  });
  const char* column[] = {"=(!7ﾝ-2)(!7ﾝ-2+4)", "=(!7ﾝ-2)(!7ﾝ+2)", "=7-4", "=3"};
  float x = NumberWork.RowX[1];
  EXPECT_GT(x, 44);
  for (int i = 0; i < 4; ++i) {
    FormulaNote f = Only(rt, column[i]);
    EXPECT_EQ(f.x, x) << column[i];
    EXPECT_EQ(f.y, 260 + 80 * i) << column[i];
    EXPECT_EQ(f.colour, i == 3 ? 5 : 0) << column[i];
  }
}

}  // namespace
