#include <string>
#include <vector>

#include "fixture.h"
#include "numbers/numbers.h"

namespace {

using FractionTest = ScriptedTest;

constexpr float kKept = -99;  // Gcd and Lcm set before the call: kept when they stay so

struct ReduceCase {
  float n, d;
  float num, den;
  float gcd, lcm;
  const char* input;
  const char* text;
  const char* term;
  const char* step;
};

TEST_F(FractionTest, ReducesSignsAndWritesEveryKindOfFraction) {
  const std::vector<ReduceCase> cases = {
      {6, 8, 3, 4, 2, 24, "ﾀ6/8ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ6/8ﾀ=ﾀ3/4ﾀ"},
      {3, 4, 3, 4, 1, 12, "ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ3/4ﾀ"},
      {-6, 8, -3, 4, 2, 24, "ﾀ-6/8ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ"},
      {3, -4, -3, 4, 1, 12, "ﾀ3/-4ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ"},
      {-3, -4, 3, 4, 1, 12, "ﾀ-3/-4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ-3/-4ﾀ=ﾀ3/4ﾀ"},
      {12, 4, 3, 1, 4, 12, "ﾀ12/4ﾀ", "3", "+3", "ﾀ12/4ﾀ=3"},
      {-3, 1, -3, 1, kKept, kKept, "ﾀ-3/1ﾀ", "-3", "-3", "ﾀ-3/1ﾀ=-3"},
      {3, -1, -3, 1, 1, 3, "ﾀ3/-1ﾀ", "-3", "-3", "ﾀ3/-1ﾀ=-3"},
      {0, 5, 0, 1, 5, 0, "ﾀ0/5ﾀ", "0", "+0", "ﾀ0/5ﾀ=0"},
      {0, 1, 0, 1, kKept, kKept, "ﾀ0/1ﾀ", "0", "+0", "ﾀ0/1ﾀ=0"},
      {4, 10, 2, 5, 2, 20, "ﾀ4/10ﾀ", "ﾀ2/5ﾀ", "+ﾀ2/5ﾀ", "ﾀ4/10ﾀ=ﾀ2/5ﾀ"},
      {7, 10, 7, 10, 1, 70, "ﾀ7/10ﾀ", "ﾀ7/10ﾀ", "+ﾀ7/10ﾀ", "ﾀ7/10ﾀ"},
      {-12, 8, -3, 2, 4, 24, "ﾀ-12/8ﾀ", "-ﾀ3/2ﾀ", "-ﾀ3/2ﾀ", "ﾀ-12/8ﾀ=-ﾀ3/2ﾀ"},
      {-15, -5, 3, 1, 5, 15, "ﾀ-15/-5ﾀ", "3", "+3", "ﾀ-15/-5ﾀ=3"},
      {1250, 1000, 5, 4, 250, 5000, "ﾀ1250/1000ﾀ", "ﾀ5/4ﾀ", "+ﾀ5/4ﾀ", "ﾀ1250/1000ﾀ=ﾀ5/4ﾀ"},
  };
  for (const ReduceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
    FractionWork.Gcd = FractionWork.Lcm = kKept;
    FractionWork.GcdA = FractionWork.GcdB = kKept;
    FractionWork.FracNum = c.n;
    FractionWork.FracDen = c.d;
    ReduceFraction();
    EXPECT_EQ(FractionWork.FracNum, c.num);
    EXPECT_EQ(FractionWork.FracDen, c.den);
    EXPECT_EQ(FractionWork.Gcd, c.gcd);
    EXPECT_EQ(FractionWork.Lcm, c.lcm);
    // Euclid leaves its first operand equal to the GCD and the second at 0.
    EXPECT_EQ(FractionWork.GcdA, c.gcd);
    EXPECT_EQ(FractionWork.GcdB, c.gcd == kKept ? kKept : 0);
    EXPECT_EQ(FractionWork.FracInputText, c.input);
    EXPECT_EQ(FractionWork.FracText, c.text);
    EXPECT_EQ(FractionWork.FracTermText, c.term);
    EXPECT_EQ(FractionWork.FracStepText, c.step);
  }
}

// The step that Quorrel shows for n/10.
TEST_F(FractionTest, TenthsGiveTheirReductionStep) {
  const char* steps[] = {"ﾀ1/10ﾀ", "ﾀ2/10ﾀ=ﾀ1/5ﾀ", "ﾀ3/10ﾀ", "ﾀ4/10ﾀ=ﾀ2/5ﾀ",
                         "ﾀ5/10ﾀ=ﾀ1/2ﾀ", "ﾀ6/10ﾀ=ﾀ3/5ﾀ", "ﾀ7/10ﾀ", "ﾀ8/10ﾀ=ﾀ4/5ﾀ"};
  for (int n = 1; n <= 8; ++n) {
    FractionWork.FracNum = static_cast<float>(n);
    FractionWork.FracDen = 10;
    ReduceFraction();
    EXPECT_EQ(FractionWork.FracStepText, steps[n - 1]) << n;
  }
}

// Over 0 nothing is divided: the fraction stands as given and the GCD fields keep their values.
TEST_F(FractionTest, ZeroDenominatorLeavesTheFractionAsGiven) {
  for (float n : {5.0f, -5.0f, 0.0f}) {
    FractionWork.Gcd = 7;
    FractionWork.Lcm = 8;
    FractionWork.FracNum = n;
    FractionWork.FracDen = 0;
    ReduceFraction();
    EXPECT_EQ(FractionWork.FracNum, n);
    EXPECT_EQ(FractionWork.FracDen, 0);
    EXPECT_EQ(FractionWork.Gcd, 7);
    EXPECT_EQ(FractionWork.Lcm, 8);
  }
  EXPECT_EQ(FractionWork.FracInputText, "ﾀ0/0ﾀ");
  FractionWork.FracNum = 5;
  FractionWork.FracDen = 0;
  ReduceFraction();
  EXPECT_EQ(FractionWork.FracInputText, "ﾀ5/0ﾀ");
  EXPECT_EQ(FractionWork.FracText, "ﾀ5/0ﾀ");
  EXPECT_EQ(FractionWork.FracTermText, "+ﾀ5/0ﾀ");
  EXPECT_EQ(FractionWork.FracStepText, "ﾀ5/0ﾀ");
}

TEST_F(FractionTest, GcdLcmRunsEuclidOnTheFractionTerms) {
  FractionWork.FracNum = 0;
  FractionWork.FracDen = 5;
  GcdLcm();
  EXPECT_EQ(FractionWork.Gcd, 5);
  EXPECT_EQ(FractionWork.Lcm, 0);
  FractionWork.FracNum = 1071;
  FractionWork.FracDen = 462;
  GcdLcm();
  EXPECT_EQ(FractionWork.Gcd, 21);
  EXPECT_EQ(FractionWork.Lcm, 23562);
  EXPECT_EQ(FractionWork.GcdA, 21);
  EXPECT_EQ(FractionWork.GcdB, 0);
}

TEST_F(FractionTest, FnModIsTheFlooredRemainder) {
  EXPECT_EQ(FnMod(8, 6), 2);
  EXPECT_EQ(FnMod(6, 8), 6);
  EXPECT_EQ(FnMod(12, 4), 0);
  EXPECT_EQ(FnMod(-7, 3), 2);  // x - y * INT(x / y) with INT rounding down
  EXPECT_EQ(FnMod(7, -3), -2);
  EXPECT_FLOAT_EQ(FnMod(7.5f, 2), 1.5f);
  try {
    FnMod(3, 0);
    ADD_FAILURE() << "no runtime error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code, kErrDivisionByZero);
  }
}

struct AddCase {
  float a, b, c, d;
  float den, scaled1, scaled2, sum;
  const char* input;
  const char* inputTerm;
  const char* text;
  const char* term;
  const char* step;
  const char* sumText;
  const char* sumTerm;
  const char* expression;
  const char* unsigned1;
  const char* unsigned2;
};

TEST_F(FractionTest, AddsOverTheCommonDenominatorWithWorkedSteps) {
  const std::vector<AddCase> cases = {
      {1, 2, 1, 3, 6, 3, 2, 5, "ﾀ3/6ﾀ", "+ﾀ3/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "ﾀ3+2/6ﾀ", "ﾀ5/6ﾀ", "+ﾀ5/6ﾀ", "ﾀ3/6ﾀ+ﾀ2/6ﾀ", "ﾀ3/6ﾀ", "ﾀ2/6ﾀ"},
      {1, 6, 1, 4, 12, 2, 3, 5, "ﾀ2/12ﾀ", "+ﾀ2/12ﾀ", "ﾀ3/12ﾀ", "+ﾀ3/12ﾀ", "ﾀ2+3/12ﾀ", "ﾀ5/12ﾀ", "+ﾀ5/12ﾀ", "ﾀ2/12ﾀ+ﾀ3/12ﾀ", "ﾀ2/12ﾀ", "ﾀ3/12ﾀ"},
      {1, 4, -1, 6, 12, 3, -2, 1, "ﾀ3/12ﾀ", "+ﾀ3/12ﾀ", "-ﾀ2/12ﾀ", "-ﾀ2/12ﾀ", "ﾀ3-2/12ﾀ", "ﾀ1/12ﾀ", "+ﾀ1/12ﾀ", "ﾀ3/12ﾀ-ﾀ2/12ﾀ", "ﾀ3/12ﾀ", "ﾀ2/12ﾀ"},
      {-1, 2, 1, 3, 6, -3, 2, -1, "-ﾀ3/6ﾀ", "-ﾀ3/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "ﾀ-3+2/6ﾀ", "-ﾀ1/6ﾀ", "-ﾀ1/6ﾀ", "-ﾀ3/6ﾀ+ﾀ2/6ﾀ", "ﾀ3/6ﾀ", "ﾀ2/6ﾀ"},
      {1, 2, 1, 2, 2, 1, 1, 2, "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "ﾀ1+1/2ﾀ", "ﾀ2/2ﾀ", "+ﾀ2/2ﾀ", "ﾀ1/2ﾀ+ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ"},
      {2, 1, 1, 3, 3, 6, 1, 7, "ﾀ6/3ﾀ", "+ﾀ6/3ﾀ", "ﾀ1/3ﾀ", "+ﾀ1/3ﾀ", "ﾀ6+1/3ﾀ", "ﾀ7/3ﾀ", "+ﾀ7/3ﾀ", "ﾀ6/3ﾀ+ﾀ1/3ﾀ", "ﾀ6/3ﾀ", "ﾀ1/3ﾀ"},
      {1, 3, 2, 1, 3, 1, 6, 7, "ﾀ1/3ﾀ", "+ﾀ1/3ﾀ", "ﾀ6/3ﾀ", "+ﾀ6/3ﾀ", "ﾀ1+6/3ﾀ", "ﾀ7/3ﾀ", "+ﾀ7/3ﾀ", "ﾀ1/3ﾀ+ﾀ6/3ﾀ", "ﾀ1/3ﾀ", "ﾀ6/3ﾀ"},
      {3, 1, -2, 1, 1, 3, -2, 1, "ﾀ3/1ﾀ", "+ﾀ3/1ﾀ", "-ﾀ2/1ﾀ", "-ﾀ2/1ﾀ", "ﾀ3-2/1ﾀ", "ﾀ1/1ﾀ", "+ﾀ1/1ﾀ", "ﾀ3/1ﾀ-ﾀ2/1ﾀ", "ﾀ3/1ﾀ", "ﾀ2/1ﾀ"},
      {3, -4, 1, 4, 4, -3, 1, -2, "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ1/4ﾀ", "+ﾀ1/4ﾀ", "ﾀ-3+1/4ﾀ", "-ﾀ2/4ﾀ", "-ﾀ2/4ﾀ", "-ﾀ3/4ﾀ+ﾀ1/4ﾀ", "ﾀ3/4ﾀ", "ﾀ1/4ﾀ"},
      {-3, -4, 1, 4, 4, 3, 1, 4, "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ1/4ﾀ", "+ﾀ1/4ﾀ", "ﾀ3+1/4ﾀ", "ﾀ4/4ﾀ", "+ﾀ4/4ﾀ", "ﾀ3/4ﾀ+ﾀ1/4ﾀ", "ﾀ3/4ﾀ", "ﾀ1/4ﾀ"},
      // A zero numerator takes the minus form in the addend and sum texts, but no minus in the step.
      {0, 2, 1, 3, 6, 0, 2, 2, "-ﾀ0/6ﾀ", "-ﾀ0/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "ﾀ0+2/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "-ﾀ0/6ﾀ+ﾀ2/6ﾀ", "ﾀ0/6ﾀ", "ﾀ2/6ﾀ"},
      {1, 3, 0, 2, 6, 2, 0, 2, "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "-ﾀ0/6ﾀ", "-ﾀ0/6ﾀ", "ﾀ2+0/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "ﾀ2/6ﾀ-ﾀ0/6ﾀ", "ﾀ2/6ﾀ", "ﾀ0/6ﾀ"},
      {1, 2, -1, 2, 2, 1, -1, 0, "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "-ﾀ1/2ﾀ", "-ﾀ1/2ﾀ", "ﾀ1-1/2ﾀ", "-ﾀ0/2ﾀ", "-ﾀ0/2ﾀ", "ﾀ1/2ﾀ-ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ"},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b) + " + " + std::to_string(c.c) + "/" + std::to_string(c.d));
    FractionWork.AddendNum1 = c.a;
    FractionWork.AddendDen1 = c.b;
    FractionWork.AddendNum2 = c.c;
    FractionWork.AddendDen2 = c.d;
    AddFractions();
    EXPECT_EQ(FractionWork.FracDen, c.den);
    EXPECT_EQ(FractionWork.ScaledNum1, c.scaled1);
    EXPECT_EQ(FractionWork.ScaledNum2, c.scaled2);
    EXPECT_EQ(FractionWork.SumNum, c.sum);
    EXPECT_EQ(FractionWork.FracInputText, c.input);
    EXPECT_EQ(FractionWork.FracInputTermText, c.inputTerm);
    EXPECT_EQ(FractionWork.FracText, c.text);
    EXPECT_EQ(FractionWork.FracTermText, c.term);
    EXPECT_EQ(FractionWork.FracStepText, c.step);
    EXPECT_EQ(FractionWork.SumText, c.sumText);
    EXPECT_EQ(FractionWork.SumTermText, c.sumTerm);
    EXPECT_EQ(FractionWork.SumExpressionText, c.expression);
    EXPECT_EQ(FractionWork.UnsignedAddendText1, c.unsigned1);
    EXPECT_EQ(FractionWork.UnsignedAddendText2, c.unsigned2);
  }
}

TEST_F(FractionTest, AdditionNormalisesAddendsAndReducesOnlyWithoutAWholeAddend) {
  FractionWork.AddendNum1 = 3;
  FractionWork.AddendDen1 = -4;
  FractionWork.AddendNum2 = -1;
  FractionWork.AddendDen2 = -4;
  AddFractions();
  EXPECT_EQ(FractionWork.AddendNum1, -3);
  EXPECT_EQ(FractionWork.AddendDen1, 4);
  EXPECT_EQ(FractionWork.AddendNum2, 1);
  EXPECT_EQ(FractionWork.AddendDen2, 4);

  // 1/2 + 1/2: ReduceFraction saw 2/2.
  FractionWork.AddendNum1 = FractionWork.AddendNum2 = 1;
  FractionWork.AddendDen1 = FractionWork.AddendDen2 = 2;
  AddFractions();
  EXPECT_EQ(FractionWork.FracNum, 1);
  EXPECT_EQ(FractionWork.Gcd, 2);
  EXPECT_EQ(FractionWork.Lcm, 2);

  // A whole addend: no reduction, so FracNum, Gcd and Lcm keep their values.
  FractionWork.FracNum = FractionWork.Gcd = FractionWork.Lcm = 9;
  FractionWork.AddendNum1 = 2;
  FractionWork.AddendDen1 = 1;
  FractionWork.AddendNum2 = 1;
  FractionWork.AddendDen2 = 3;
  AddFractions();
  EXPECT_EQ(FractionWork.FracNum, 9);
  EXPECT_EQ(FractionWork.Gcd, 9);
  EXPECT_EQ(FractionWork.Lcm, 9);
}

// Over 0 there is no common denominator: whatever GCD an earlier call left,
// the addends over 0 keep their numerators and the other one counts as 0.
TEST_F(FractionTest, AdditionWithAZeroDenominatorUsesNoEarlierGcd) {
  struct ZeroCase {
    float a, b, c, d, scaled1, scaled2;
  } cases[] = {{1, 2, 1, 0, 0, 1}, {1, 0, 1, 2, 1, 0}, {2, 0, 3, 0, 2, 3}, {1, 1, 3, 0, 0, 3}};
  for (const ZeroCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.b) + ", " + std::to_string(c.d));
    FractionWork.Gcd = 0;  // what the start-up leaves
    FractionWork.Lcm = 0;
    FractionWork.AddendNum1 = c.a;
    FractionWork.AddendDen1 = c.b;
    FractionWork.AddendNum2 = c.c;
    FractionWork.AddendDen2 = c.d;
    AddFractions();
    EXPECT_EQ(FractionWork.FracDen, 0);
    EXPECT_EQ(FractionWork.ScaledNum1, c.scaled1);
    EXPECT_EQ(FractionWork.ScaledNum2, c.scaled2);
    EXPECT_EQ(FractionWork.SumNum, c.scaled1 + c.scaled2);
  }
  EXPECT_EQ(FractionWork.SumExpressionText, "ﾀ0/0ﾀ+ﾀ3/0ﾀ");
}

}  // namespace
