// The texts of numbers and coefficients in the lessons' formulas.
#include "numbers/numbers.h"
#include "runtime/text.h"

std::string NumberText(float value) {
  std::string text = PfSTR244(value);
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string Root(const std::string& radicand) { return "!" + radicand + "ﾝ"; }

std::string FirstTermText(float coefficient) {
  if (coefficient == 1) return "";
  if (coefficient == -1) return "-";
  return NumberText(coefficient);
}

std::string LaterTermText(float coefficient) {
  if (coefficient == 1) return "+";
  if (coefficient == -1) return "-";
  return (coefficient > 0 ? "+" : "") + NumberText(coefficient);
}
