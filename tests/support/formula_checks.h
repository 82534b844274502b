// Test helpers shared by the lesson tests: a numeric reading of the
// lessons' formula texts, chains of equal expressions, scripted draws for
// RandomInt, where a drawn text ends, the signs and coefficients a formula
// must not write, and which whole numbers are squares or free of them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/records.h"
#include "runtime/text.h"
#include "typeset/typeset.h"

namespace lessontest {

// Reads a formula of the lessons' notation as a number: digits, single
// letters (looked up in `vars`), + - * and juxtaposition, "/" outside a
// fraction (drawn as ÷), ( ) { } ｝, the radical "!"…"ﾝ" and the tall radical
// "#"…"ﾝ" over a fraction, the fraction "ﾀ"num"/"den"ﾀ" and the exponents
// "^d" and "\d". Blanks are skipped. Anything else, or text left over, throws.
class FormulaValue {
 public:
  FormulaValue(const std::string& text, std::map<std::string, double> vars) : vars_(std::move(vars)) {
    for (const std::string& ch : SplitChars(text))
      if (ch != " ") chars_.push_back(ch);
  }
  double Value() {
    pos_ = 0;
    double v = Sum();
    if (pos_ != chars_.size()) Fail("unexpected character");
    return v;
  }

 private:
  const std::string& Peek() const {
    static const std::string end;
    return pos_ < chars_.size() ? chars_[pos_] : end;
  }
  bool Take(const std::string& c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  void Expect(const std::string& c) {
    if (!Take(c)) Fail("expected " + c);
  }
  [[noreturn]] void Fail(const std::string& why) const {
    std::string s;
    for (const auto& c : chars_) s += c;
    throw std::runtime_error(why + " at " + std::to_string(pos_) + " in " + s);
  }
  static bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
  static bool IsLetter(const std::string& c) { return c.size() == 1 && c[0] >= 'a' && c[0] <= 'z'; }
  bool StartsPrimary() const {
    const std::string& c = Peek();
    // Fractions do not nest, so inside one a "ﾀ" closes it.
    return IsDigit(c) || IsLetter(c) || c == "(" || c == "{" || c == "!" || c == "√" || c == "#" ||
           (c == "ﾀ" && !inFraction_);
  }
  double Sum() {
    double sign = 1;
    if (Take("-")) sign = -1;
    else Take("+");
    double v = sign * Product();
    for (;;) {
      if (Take("+")) v += Product();
      else if (Take("-")) v -= Product();
      else return v;
    }
  }
  double Product() {
    double v = Power();
    for (;;) {
      if (Take("*")) v *= Power();
      else if (!inFraction_ && Take("/")) v /= Power();
      else if (StartsPrimary()) v *= Power();
      else return v;
    }
  }
  double Power() {
    double v = Primary();
    while (Take("^") || Take("\\")) {
      if (!IsDigit(Peek())) Fail("exponent");
      v = std::pow(v, Peek()[0] - '0');
      ++pos_;
    }
    return v;
  }
  double Primary() {
    const std::string c = Peek();
    if (IsDigit(c)) {
      std::string n;
      while (IsDigit(Peek()) || Peek() == ".") n += chars_[pos_++];
      return std::stod(n);
    }
    if (IsLetter(c)) {
      ++pos_;
      auto it = vars_.find(c);
      if (it == vars_.end()) Fail("unknown letter " + c);
      return it->second;
    }
    if (Take("(")) {
      double v = Sum();
      Expect(")");
      return v;
    }
    if (Take("{")) {
      double v = Sum();
      if (!Take("}")) Expect("｝");
      return v;
    }
    if (Take("!") || Take("√") || Take("#")) {
      double v = Sum();
      Expect("ﾝ");
      if (v < 0) Fail("root of a negative number");
      return std::sqrt(v);
    }
    if (!inFraction_ && Take("ﾀ")) {
      inFraction_ = true;
      double num = Sum();
      Expect("/");
      double den = Sum();
      Expect("ﾀ");
      inFraction_ = false;
      return num / den;
    }
    Fail("expected a number");
  }

  std::vector<std::string> chars_;
  size_t pos_ = 0;
  bool inFraction_ = false;
  std::map<std::string, double> vars_;
};

inline double ValueOf(const std::string& text, std::map<std::string, double> vars = {}) {
  return FormulaValue(text, std::move(vars)).Value();
}

// The pieces of a chain of equal expressions: "a=b=c" gives a, b, c. An
// opening "=" gives no empty first piece.
inline std::vector<std::string> SplitAtEquals(const std::string& chain) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : chain) {
    if (c == '=') {
      if (!cur.empty() || !out.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// Expects every piece of the chain to have the same value as `expected`.
inline void ExpectChainValue(const std::string& chain, double expected, std::map<std::string, double> vars = {}) {
  for (const std::string& piece : SplitAtEquals(chain)) {
    double v = ValueOf(piece, vars);
    EXPECT_NEAR(v, expected, 1e-6 * std::max(1.0, std::fabs(expected))) << "piece \"" << piece << "\" of " << chain;
  }
}

// True when n is the square of a whole number.
inline bool IsSquare(int n) {
  for (int k = 0; k * k <= n; ++k)
    if (k * k == n) return true;
  return false;
}
// True when no square above 1 divides n.
inline bool IsSquareFree(int n) {
  for (int d = 2; d * d <= n; ++d)
    if (n % (d * d) == 0) return false;
  return true;
}

// The value r that makes RandomInt(k, n) give v: the middle of v's interval.
inline float Draw(int v, int k, int n) { return (static_cast<float>(v - k) + 0.5f) / static_cast<float>(n); }
// The draws of several parts, one after the other.
inline std::vector<float> Concat(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> out;
  for (const std::vector<float>& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The x where `text` ends when the typesetter draws it from x: measured by
// drawing it below the visible window, as the lessons measure.
inline float EndX(const std::string& text, float x) {
  TextPen.PenX = x;
  TextPen.PenY = 1800;
  TextPen.InkColour = 0;
  TextPen.MarkupText = text;
  DrawMarkup();
  return TextPen.PenX;
}

// A sign written next to another, or one that opens a term after "=" or
// "(": "+-", "-+", "--", "++", "=+", "(+".
inline bool HasDoubledSign(const std::string& text) {
  for (const char* pair : {"+-", "-+", "--", "++", "=+", "(+"})
    if (text.find(pair) != std::string::npos) return true;
  return false;
}

// True when a coefficient 1 is written before a root ("1!" not preceded by
// another digit), which the lessons write as nothing.
inline bool HasDigitOneBeforeRoot(const std::string& markup) {
  for (size_t at = markup.find("1!"); at != std::string::npos; at = markup.find("1!", at + 1))
    if (at == 0 || markup[at - 1] < '0' || markup[at - 1] > '9') return true;
  return false;
}

// Expects every piece of the chain to have the value of the first one, and
// no written sign next to another nor a step that begins with "+".
inline void ExpectChainHolds(const std::string& chain) {
  std::vector<std::string> parts = SplitAtEquals(chain);
  ASSERT_GE(parts.size(), 2u) << chain;
  double first = 0;
  try {
    first = ValueOf(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i)
      EXPECT_NEAR(ValueOf(parts[i]), first, 1e-6) << "step " << i << " of " << chain;
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << " in " << chain;
  }
  EXPECT_FALSE(HasDoubledSign(chain)) << chain;
}

}  // namespace lessontest
