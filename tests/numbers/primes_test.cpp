#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "numbers/numbers.h"

namespace {

using FactorTest = ScriptedTest;
using DivisorTest = ScriptedTest;

struct FactorCase {
  float n;
  std::vector<std::pair<float, float>> rows;  // prime and exponent, rows 1 up
  float leftover;
};

TEST_F(FactorTest, FillsOneRowPerTrialPrimeAndKeepsTheLeftover) {
  const std::vector<FactorCase> cases = {
      {63, {{3, 2}, {7, 1}}, 1},
      {72, {{2, 3}, {3, 2}}, 1},
      {96, {{2, 5}, {3, 1}}, 1},
      {8, {{2, 3}}, 1},
      {46, {{2, 1}, {23, 1}}, 1},  // 23, the ninth prime, is tried
      {58, {{2, 1}}, 29},          // 29 is never tried
      {841, {}, 841},
      {23, {{23, 1}}, 1},
      {1, {}, 1},
      {2475, {{3, 2}, {5, 2}, {11, 1}}, 1},
      {-12, {{2, 2}, {3, 1}}, 1},
      {9699690, {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}}, 1},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.n);
    // Rows left over from an earlier number must not survive.
    for (int r = 1; r <= 10; ++r) PrimeFactorTable.FactorTable(r, 1) = PrimeFactorTable.FactorTable(r, 2) = 5;
    PrimeFactorTable.FactorNumber = c.n;
    FactorIntoPrimes();
    EXPECT_EQ(PrimeFactorTable.FactorNumber, c.n < 0 ? -c.n : c.n);
    EXPECT_EQ(PrimeFactorTable.FactorCount, static_cast<float>(c.rows.size()));
    for (int r = 1; r <= 9; ++r) {
      const bool filled = r <= static_cast<int>(c.rows.size());
      EXPECT_EQ(PrimeFactorTable.FactorTable(r, 1), filled ? c.rows[r - 1].first : 0) << "row " << r;
      EXPECT_EQ(PrimeFactorTable.FactorTable(r, 2), filled ? c.rows[r - 1].second : 0) << "row " << r;
    }
    EXPECT_EQ(PrimeFactorTable.FactorTable(10, 1), c.leftover);
    EXPECT_EQ(PrimeFactorTable.FactorTable(10, 2), 1);
  }
  const float primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(PrimeFactorTable.PrimeList[i], primes[i - 1]);
}

// Every prime divides 0, so the search would never end: 0 has no row and is its own leftover.
TEST_F(FactorTest, ZeroReturnsAtOnceWithNoRow) {
  PrimeFactorTable.FactorNumber = 0;
  FactorIntoPrimes();
  EXPECT_EQ(PrimeFactorTable.FactorCount, 0);
  EXPECT_EQ(PrimeFactorTable.FactorTable(1, 1), 0);
  EXPECT_EQ(PrimeFactorTable.FactorTable(10, 1), 0);
  EXPECT_EQ(PrimeFactorTable.FactorTable(10, 2), 1);
  EXPECT_EQ(PrimeFactorTable.FactorNumber, 0);
  EXPECT_EQ(PrimeFactorTable.PrimeList[9], 23);
}

TEST_F(DivisorTest, ListsEveryDivisorWithItsCoDivisor) {
  struct DivisorCase {
    float n;
    std::vector<float> divisors;
    float half;
  } cases[] = {
      {12, {1, 2, 3, 4, 6, 12}, 3},
      {-12, {1, 2, 3, 4, 6, 12}, 3},
      {36, {1, 2, 3, 4, 6, 9, 12, 18, 36}, 5},  // an odd count: the half is rounded up
      {13, {1, 13}, 1},
      {1, {1}, 1},
      {0, {}, 0},
  };
  for (const DivisorCase& c : cases) {
    SCOPED_TRACE(c.n);
    FigureMarks.UnitDY = c.n;
    ListDivisorPairs();
    const float n = c.n < 0 ? -c.n : c.n;
    EXPECT_EQ(FigureMarks.UnitDY, n);
    EXPECT_EQ(DrillMemory.RandomPick, static_cast<float>(c.divisors.size()));
    EXPECT_EQ(PrimeFactorTable.DivisorHalfCount, c.half);
    for (size_t i = 0; i < c.divisors.size(); ++i) {
      EXPECT_EQ(NumberWork.FigX[i + 1], c.divisors[i]);
      EXPECT_EQ(NumberWork.FigY[i + 1], n / c.divisors[i]);
    }
  }
}

}  // namespace
