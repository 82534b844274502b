#include <string>

#include "numbers/numbers.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

void DrawLadderText(float x, float y, const std::string& text) {
  TextPen.InkColour = 0;
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = text;
  DrawMarkup();
}

}  // namespace

void DrawLadderDivision() {
  PrimeFactorTableRecord& t = PrimeFactorTable;
  const bool stepMode = t.LadderStepMode == 1;
  t.LadderStepMode = 0;
  // A table without a filled row (1, or a number with no trial prime) has no division to show.
  if (t.FactorCount < 1 || t.FactorTable(1, 1) == 0) return;

  float q = t.FactorNumber;
  // Digits of N: its number text less the leading blank.
  const int D = PfKLEN(PfSTR244(q)) - 1;
  const float x = t.LadderX;
  // Numbers stand right-aligned: 30 units further right per digit fewer than N.
  auto numberX = [&](float value) { return x + 30.0f * static_cast<float>(1 + D - (PfKLEN(PfSTR244(value)) - 1)); };

  const int rows = static_cast<int>(t.FactorCount);
  for (int r = 1; r <= rows; ++r) {
    const float prime = t.FactorTable(r, 1);
    TextPen.WorkText = PfSTR244(prime);
    StripSpaces();
    const std::string divisor = TextPen.WorkText + ")";
    // The last prime's final factor stays at the bottom as the last quotient.
    const float steps = r == rows ? t.FactorTable(r, 2) - 1 : t.FactorTable(r, 2);
    for (int step = 1; step <= steps; ++step) {
      DrillMemory.LoopIndex = static_cast<float>(step);
      DrawLadderText(x, t.LadderY, divisor);
      DrawLadderText(numberX(q), t.LadderY, PfSTR244(q));
      t.LadderY += 46;
      PsLINE(x + 30, t.LadderY, 0, x + 30.0f * static_cast<float>(D + 2), t.LadderY, 0, 0);
      if (stepMode) WaitAnyKey();
      q /= prime;
      t.LadderY += 18;
      DrawLadderText(numberX(q), t.LadderY, PfSTR244(q));
      if (stepMode) WaitAnyKey();
    }
  }
}

void LadderAt(float number, float x, float y, float stepMode) {
  PrimeFactorTable.FactorNumber = number;
  FactorIntoPrimes();
  PrimeFactorTable.LadderX = x;
  PrimeFactorTable.LadderY = y;
  PrimeFactorTable.LadderStepMode = stepMode;
  DrawLadderDivision();
}
