#include <string>

#include "numbers/numbers.h"
#include "runtime/text.h"
#include "typeset/typeset.h"

namespace {

// Passes a text through StripSpaces by way of WorkText.
void StripBlanksOf(std::string& text) {
  TextPen.WorkText = text;
  StripSpaces();
  text = TextPen.WorkText;
}

}  // namespace

void SimplifyRoot() {
  RootWorkRecord& r = RootWork;
  const float N = r.RootRadicand;
  float n = N;
  float a = 1;
  // Every square divides 0: a radicand that rounds to 0 has no square factor to take out.
  if (PbFstInt(n) != 0) {
    // Trial roots 2 to 200; after each square found, start again from 2.
    for (long k = 2; k <= 200;) {
      if (PbFstInt(n) % (k * k) != 0) {
        ++k;
        continue;
      }
      a *= static_cast<float>(k);
      n /= static_cast<float>(k * k);
      k = 2;
    }
  }
  const float b = n;
  r.RootRadicand = b;
  r.RootCoefficient = a;

  const std::string radical = b == 1 ? "" : "!" + PfSTR244(b);
  if (a == 1) {
    r.RootCoefficientText = b == 1 ? "1" : "";
  } else {
    r.RootCoefficientText = PfSTR244(a);
  }
  r.RootFormText = r.RootCoefficientText + radical + "ﾝ";
  r.RootStepText = b == N ? "" : "!" + PfSTR244(N) + "ﾝ=";
  r.RootRadicalText = radical + "ﾝ";

  StripBlanksOf(r.RootCoefficientText);
  StripBlanksOf(r.RootFormText);
  StripBlanksOf(r.RootStepText);
  StripBlanksOf(r.RootRadicalText);
}

bool IsPerfectSquare(float n) {
  RootWork.RootRadicand = n;
  SimplifyRoot();
  return RootWork.RootRadicand == 1;
}

void StripLeadingPlus() {
  std::string& t = TextPen.WorkText;
  if (PfKLEFT24(t, 1) == "+") t = PfKMID24(t, 2);
}

void StripLeadingSign() {
  std::string& t = TextPen.WorkText;
  const std::string first = PfKLEFT24(t, 1);
  if (first == "+" || first == "-") t = PfKMID24(t, 2);
}

void FlipSign() {
  std::string& t = TextPen.WorkText;
  if (t.empty()) return;
  const std::string first = PfKLEFT24(t, 1);
  if (first == "-") {
    t = "+" + PfKMID24(t, 2);
  } else if (first == "+") {
    t = "-" + PfKMID24(t, 2);
  } else {
    t = "-" + t;
  }
}
