#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/unit2.h"
#include "records/records.h"

using lessontest::Draw;

namespace {

class DistribGeneratorTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    rt.RequireScriptedRandoms(true);
  }
  // A radicand draw of the first set, from its raw value 2..5 (4 gives 7).
  static float Raw7(int raw) { return Draw(raw, 2, 4); }
  // A radicand draw of the second set, from its raw value 2..4 (4 gives 5).
  static float Raw5(int raw) { return Draw(raw, 2, 3); }
  static float Coef(int v) { return Draw(v, 2, 6); }
};

TEST_F(DistribGeneratorTest, FormatCoefficientsTexts) {
  struct Case {
    float value;
    const char *num, *numSigned, *aux, *auxSigned;
  };
  const Case cases[] = {
      {1, "", "+", "1", "+1"},   {-1, "-", "-", "-1", "-1"}, {0, "", "0", "", "0"},
      {5, "5", "+5", "5", "+5"}, {-13, "-13", "-13", "-13", "-13"}, {2.5f, "2.5", "+2.5", "2.5", "+2.5"},
  };
  for (int i = 1; i <= 20; ++i) {
    NumberWork.NumArr[i] = cases[i % 6].value;
    NumberWork.AuxArr[i] = cases[i % 6].value;
  }
  NumberWork.NumText[50] = "stale";
  FormatCoefficients();
  for (int i = 1; i <= 20; ++i) {
    const Case& c = cases[i % 6];
    SCOPED_TRACE(c.value);
    EXPECT_EQ(NumberWork.NumText[i], c.num);
    EXPECT_EQ(NumberWork.NumText[20 + i], c.numSigned);
    EXPECT_EQ(NumberWork.AuxText[i], c.aux);
    EXPECT_EQ(NumberWork.AuxText[20 + i], c.auxSigned);
  }
  EXPECT_EQ(NumberWork.NumText[50], "0");  // every entry is rewritten from its number
  EXPECT_EQ(DrillMemory.LoopIndex, 21);
}

TEST_F(DistribGeneratorTest, DifferenceOfSquaresWalksItsRange) {
  // Every raw value of both draws; raw 4 stands for 7.
  const int value[6] = {0, 0, 2, 3, 7, 5};
  for (int ra = 2; ra <= 5; ++ra)
    for (int rb = 2; rb <= 5; ++rb) {
      if (ra == rb) continue;
      DrillMemory.PreviousRadicand = 0;
      rt.PushRandoms({Raw7(ra), Raw7(rb)});
      GenDifferenceOfSquares();
      const int a = value[ra], b = value[rb];
      EXPECT_EQ(NumberWork.AuxArr[1], a);
      EXPECT_EQ(NumberWork.AuxArr[2], b);
      EXPECT_EQ(NumberWork.AuxText[3], std::to_string(a - b));  // 1 and -1 keep their digit
      EXPECT_EQ(DrillMemory.PreviousRadicand, a);
    }
}

TEST_F(DistribGeneratorTest, DifferenceOfSquaresRejections) {
  // a equal to the previous radicand: drawn again, nothing recorded.
  DrillMemory.PreviousRadicand = 3;
  rt.PushRandoms({Raw7(3), Raw7(2), Raw7(5), Raw7(2)});
  GenDifferenceOfSquares();
  EXPECT_EQ(NumberWork.AuxArr[1], 5);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
  // a = b is rejected after a has been recorded, so the next attempt avoids
  // that a but may bring back the one found on entry.
  DrillMemory.PreviousRadicand = 3;
  rt.PushRandoms({Raw7(4), Raw7(4), Raw7(4), Raw7(2), Raw7(3), Raw7(2)});
  GenDifferenceOfSquares();
  EXPECT_EQ(NumberWork.AuxArr[1], 3);
  EXPECT_EQ(NumberWork.AuxArr[2], 2);
  EXPECT_EQ(DrillMemory.PreviousRadicand, 3);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
}

TEST_F(DistribGeneratorTest, SquareOfRootSumWalksItsRangeAndRejections) {
  const int value[6] = {0, 0, 2, 3, 7, 5};
  for (int ra = 2; ra <= 5; ++ra)
    for (int rb = 2; rb <= 5; ++rb)
      for (int pick = 1; pick <= 2; ++pick) {
        if (ra == rb) continue;
        DrillMemory.PreviousRadicand = 0;
        rt.PushRandoms({Raw7(ra), Raw7(rb), Draw(pick, 1, 2)});
        GenSquareOfRootSum();
        const int a = value[ra], b = value[rb];
        EXPECT_EQ(NumberWork.AuxText[1], std::to_string(a));
        EXPECT_EQ(NumberWork.AuxText[3], std::to_string(a * b));
        EXPECT_EQ(NumberWork.AuxText[4], std::to_string(a + b));
        EXPECT_EQ(NumberWork.AuxText[22], "+" + std::to_string(b));
        EXPECT_EQ(DrillMemory.RandomPick, pick);
        EXPECT_EQ(DrillMemory.BinomialSign, pick == 1 ? "+" : "-");
        EXPECT_EQ(DrillMemory.PreviousRadicand, a);
      }
  // a = b and a = previous are both tested before a is recorded: the a found
  // on entry never comes back.
  DrillMemory.PreviousRadicand = 5;
  rt.PushRandoms({Raw7(2), Raw7(2), Raw7(5), Raw7(3), Raw7(3), Raw7(5), Draw(2, 1, 2)});
  GenSquareOfRootSum();
  EXPECT_EQ(NumberWork.AuxArr[1], 3);
  EXPECT_EQ(NumberWork.AuxArr[2], 5);
  EXPECT_EQ(DrillMemory.PreviousRadicand, 3);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
}

TEST_F(DistribGeneratorTest, RootBinomialProductWalksItsRange) {
  const int value[5] = {0, 0, 2, 3, 5};
  for (int ra = 2; ra <= 4; ++ra)
    for (int p = 2; p <= 7; ++p)
      for (int q = 2; q <= 7; ++q) {
        if (p == q) continue;
        DrillMemory.PreviousRadicand = 0;
        rt.PushRandoms({Raw5(ra), Coef(p), Coef(q)});
        GenRootBinomialProduct();
        const int a = value[ra];
        SCOPED_TRACE(testing::Message() << a << " " << p << " " << q);
        EXPECT_EQ(NumberWork.AuxText[1], std::to_string(a));
        EXPECT_EQ(NumberWork.NumText[1], std::to_string(p));
        EXPECT_EQ(NumberWork.NumText[2], std::to_string(-q));
        EXPECT_EQ(NumberWork.NumText[21], "+" + std::to_string(p));
        EXPECT_EQ(NumberWork.NumText[22], std::to_string(-q));
        const int k = p - q;
        EXPECT_EQ(NumberWork.NumText[23], k == 1 ? "+" : k == -1 ? "-" : (k > 0 ? "+" : "") + std::to_string(k));
        EXPECT_EQ(NumberWork.NumText[24], std::to_string(-p * q));
        EXPECT_EQ(NumberWork.NumText[5], std::to_string(a - p * q));  // -1 keeps its digit
        EXPECT_EQ(DrillMemory.PreviousRadicand, a);
      }
}

TEST_F(DistribGeneratorTest, RootBinomialProductRejections) {
  // a = previous, then p = q (after a was recorded), then a good attempt
  // that brings back the a found on entry.
  DrillMemory.PreviousRadicand = 2;
  rt.PushRandoms({Raw5(2), Raw5(3), Coef(4), Coef(4), Raw5(3), Raw5(2), Coef(5), Coef(2)});
  GenRootBinomialProduct();
  EXPECT_EQ(NumberWork.AuxArr[1], 2);
  EXPECT_EQ(NumberWork.NumArr[1], 5);
  EXPECT_EQ(NumberWork.NumArr[2], -2);
  EXPECT_EQ(DrillMemory.PreviousRadicand, 2);
  EXPECT_EQ(rt.RandomsLeft(), 0u);
}

}  // namespace
