#include "numbers/numbers.h"
#include "runtime/text.h"

void FactorIntoPrimes() {
  PrimeFactorTableRecord& t = PrimeFactorTable;
  for (int row = 1; row <= 10; ++row) {
    t.FactorTable(row, 1) = 0;
    t.FactorTable(row, 2) = 0;
  }
  const float primes[10] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
  for (int i = 1; i <= 10; ++i) t.PrimeList[i] = primes[i - 1];

  const float N = t.FactorNumber < 0 ? -t.FactorNumber : t.FactorNumber;
  float m = N;
  int p = 1;
  int s = 1;
  // Every prime divides 0: a number that rounds to 0 has no factor to divide out.
  if (PbFstInt(m) != 0) {
    // The nine trial primes 2 to 23; the tenth entry is never tried.
    while (p != 10) {
      const float prime = t.PrimeList[p];
      if (PbFstInt(m) % static_cast<long>(prime) == 0) {
        t.FactorTable(s, 1) = prime;
        t.FactorTable(s, 2) += 1;
        m /= prime;
      } else if (t.FactorTable(s, 1) != 0) {
        ++s;
        ++p;
      } else {
        ++p;
      }
    }
  }
  DrillMemory.RandomPick = static_cast<float>(p);
  t.FactorCount = static_cast<float>(s - 1);
  t.FactorTable(10, 1) = m;
  t.FactorTable(10, 2) = 1;
  t.FactorNumber = N;
}

void ListDivisorPairs() {
  PrimeFactorTableRecord& t = PrimeFactorTable;
  NumberWorkRecord& w = NumberWork;
  if (FigureMarks.UnitDY < 0) FigureMarks.UnitDY = -FigureMarks.UnitDY;
  const float N = FigureMarks.UnitDY;
  int count = 0;
  for (float i = 1; i <= N; ++i) {
    const float quotient = N / i;
    if (quotient == PnFInt(quotient)) {
      ++count;
      w.FigX[count] = i;
      w.FigY[count] = quotient;
    }
  }
  t.DivisorHalfCount = static_cast<float>(PbFstInt(count / 2.0f));
  DrillMemory.RandomPick = static_cast<float>(count);
}
