#include <string>
#include <utility>

#include "numbers/numbers.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "typeset/typeset.h"

namespace {

// A number's text without blanks: the runtime's decimal form through StripSpaces.
std::string PlainNumberText(float value) {
  TextPen.WorkText = PfSTR244(value);
  StripSpaces();
  return TextPen.WorkText;
}

// The text of a number with a leading "-" taken off (its magnitude).
std::string WithoutMinus(const std::string& text) {
  return PfKLEFT24(text, 1) == "-" ? PfKMID24(text, 2) : text;
}

std::string FractionMarkup(const std::string& num, const std::string& den) { return "ﾀ" + num + "/" + den + "ﾀ"; }

}  // namespace

float FnMod(float x, float y) {
  if (y == 0) RaiseRuntimeError(kErrDivisionByZero);
  return x - y * PnFInt(x / y);
}

void GcdLcm() {
  FractionWorkRecord& f = FractionWork;
  f.GcdA = f.FracNum;
  f.GcdB = f.FracDen;
  const float product = f.GcdA * f.GcdB;
  while (f.GcdB != 0) {
    f.GcdA = FnMod(f.GcdA, f.GcdB);
    std::swap(f.GcdA, f.GcdB);
  }
  f.Gcd = f.GcdA;
  f.Lcm = product / f.Gcd;
}

void ReduceFraction() {
  FractionWorkRecord& f = FractionWork;
  const float n = f.FracNum;
  const float d = f.FracDen;
  const float s = n * d < 0 ? -1 : 1;

  // 0: denominator 0, 1: a whole number, 2: reduced or re-signed, 3: already in lowest terms.
  int kind;
  if (d == 0) {
    kind = 0;
  } else if (d == 1) {
    kind = 1;
  } else {
    f.FracNum = n < 0 ? -n : n;
    f.FracDen = d < 0 ? -d : d;
    GcdLcm();
    const float num = s * f.FracNum / f.Gcd;
    const float den = f.FracDen / f.Gcd;
    if (num == 0 || den == 1) {
      kind = 1;
    } else if (den == d && s == 1) {
      kind = 3;
    } else {
      kind = 2;
    }
    f.FracNum = num;
    f.FracDen = den;
  }

  const std::string N = PlainNumberText(n);
  const std::string D = PlainNumberText(d);
  const std::string Q = PlainNumberText(f.FracDen);
  const std::string M = WithoutMinus(PlainNumberText(f.FracNum));
  const std::string minus = s < 0 ? "-" : "";

  f.FracInputText = FractionMarkup(N, D);
  switch (kind) {
    case 1: f.FracText = minus + M; break;
    case 2: f.FracText = minus + FractionMarkup(M, Q); break;
    default: f.FracText = f.FracInputText; break;  // 3, and 0: shown as given
  }
  f.FracTermText = s < 0 ? f.FracText : "+" + f.FracText;
  // Nothing to work out for a fraction in lowest terms, nor for one over 0.
  f.FracStepText = (kind == 3 || kind == 0) ? f.FracText : f.FracInputText + "=" + f.FracText;
}

void AddFractions() {
  FractionWorkRecord& f = FractionWork;
  if (f.AddendDen1 < 0) {
    f.AddendNum1 = -f.AddendNum1;
    f.AddendDen1 = -f.AddendDen1;
  }
  if (f.AddendDen2 < 0) {
    f.AddendNum2 = -f.AddendNum2;
    f.AddendDen2 = -f.AddendDen2;
  }
  const float a = f.AddendNum1, b = f.AddendDen1;
  const float c = f.AddendNum2, d = f.AddendDen2;

  float L, A, C;
  if (b == 1 && d == 1) {
    L = 1, A = a, C = c;
  } else if (b == 1) {
    L = d, A = a * d, C = c;
  } else if (d == 1) {
    L = b, A = a, C = c * b;
  } else {
    f.FracNum = b;
    f.FracDen = d;
    ReduceFraction();
    if (d == 0) {
      // No common denominator exists; ReduceFraction has computed no GCD for
      // b/0. The addend over 0 keeps its numerator and the other one counts
      // as 0, as the cases above and b = 0 give it.
      L = 0, A = b == 0 ? a : 0, C = c;
    } else {
      L = f.Lcm, A = a * d / f.Gcd, C = c * b / f.Gcd;
    }
  }

  f.FracDen = L;
  f.ScaledNum1 = A;
  f.ScaledNum2 = C;
  f.SumNum = A + C;

  const std::string TA = PlainNumberText(A < 0 ? -A : A);
  const std::string TL = PlainNumberText(L);
  const std::string TC = PlainNumberText(C < 0 ? -C : C);
  const std::string TS = PlainNumberText(f.SumNum < 0 ? -f.SumNum : f.SumNum);

  // First-term form: no sign when positive, "-" otherwise (0 included);
  // the later-term form puts "+" in front of a positive value.
  auto first = [](float value, const std::string& body) { return value > 0 ? body : "-" + body; };
  auto later = [](float value, const std::string& body) { return value > 0 ? "+" + body : "-" + body; };

  f.FracInputText = first(a, FractionMarkup(TA, TL));
  f.FracInputTermText = later(a, FractionMarkup(TA, TL));
  f.FracText = first(c, FractionMarkup(TC, TL));
  f.FracTermText = later(c, FractionMarkup(TC, TL));
  f.SumText = first(f.SumNum, FractionMarkup(TS, TL));
  f.SumTermText = later(f.SumNum, FractionMarkup(TS, TL));

  const std::string SA = a < 0 ? "-" + TA : TA;
  const std::string SC = c < 0 ? "-" + TC : "+" + TC;
  f.FracStepText = FractionMarkup(SA + SC, TL);
  f.SumExpressionText = f.FracInputText + f.FracTermText;
  f.UnsignedAddendText1 = FractionMarkup(TA, TL);
  f.UnsignedAddendText2 = FractionMarkup(TC, TL);
}
