// Test helpers for the drills of units 1 and 2: scripted draws, key scripts,
// and an evaluator of the formulas that the drills draw, so that every "="
// step of a worked solution can be checked against the question.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/scripted_backend.h"
#include "runtime/text.h"
#include "shell/records.h"
#include "typeset/typeset.h"

namespace unit12 {

// The formulas drawn on the page, without the prompts of the bottom band.
inline std::vector<FormulaNote> PageFormulas(const ScriptedBackend& rt) {
  std::vector<FormulaNote> out;
  for (const FormulaNote& f : rt.Formulas())
    if (f.y < 630) out.push_back(f);
  return out;
}

// The x where a drawn formula ended: the text is typeset again at its
// place. (The drawing goes into the log; read the log before calling this.)
inline float EndOf(const FormulaNote& f) {
  TextPen.PenX = f.x;
  TextPen.PenY = f.y;
  TextPen.InkColour = static_cast<float>(f.colour);
  TextPen.MarkupText = f.text;
  DrawMarkup();
  return TextPen.PenX;
}

// The value of PaRnd that makes RandomInt(k, n) give v.
inline float Draw(int v, int k, int n) { return (static_cast<float>(v - k) + 0.5f) / static_cast<float>(n); }

// Keys: `waits` presses of any key, then a typed answer confirmed with Enter.
inline std::string Keys(int waits, const std::string& answer = "") {
  std::string s(static_cast<size_t>(waits), 'k');
  if (!answer.empty()) s += answer + "\r";
  return s;
}

// The value of a formula in the drills' notation: numbers, + - *, brackets
// ( ) and { }, "!" ... "ﾝ" for a root, "\2" and "^2" for a square, and a
// product written without a sign (2!3ﾝ, (..)(..)). Throws on anything else.
class MarkupValue {
 public:
  static double Of(const std::string& markup) {
    MarkupValue m(markup);
    double v = m.Expr();
    if (m.pos_ != m.chars_.size()) throw std::runtime_error("trailing text in " + markup);
    return v;
  }

 private:
  explicit MarkupValue(const std::string& s) {
    for (const std::string& ch : SplitChars(s))
      if (ch != " ") chars_.push_back(ch);
  }
  const std::string& Peek() const {
    static const std::string end;
    return pos_ < chars_.size() ? chars_[pos_] : end;
  }
  std::string Take() { return chars_.at(pos_++); }
  void Expect(const std::string& ch) {
    if (Peek() != ch) throw std::runtime_error("expected " + ch);
    ++pos_;
  }
  static bool IsDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }
  bool StartsPrimary() const {
    const std::string& c = Peek();
    return IsDigit(c) || c == "." || c == "!" || c == "(" || c == "{";
  }
  double Expr() {
    double v;
    if (Peek() == "-") {
      ++pos_;
      v = -Term();
    } else {
      if (Peek() == "+") ++pos_;
      v = Term();
    }
    while (Peek() == "+" || Peek() == "-") {
      bool minus = Take() == "-";
      double t = Term();
      v = minus ? v - t : v + t;
    }
    return v;
  }
  double Term() {
    double v = Power();
    for (;;) {
      if (Peek() == "*") {
        ++pos_;
        v *= Power();
      } else if (StartsPrimary()) {
        v *= Power();
      } else {
        return v;
      }
    }
  }
  double Power() {
    double v = Primary();
    while (Peek() == "\\" || Peek() == "^") {
      ++pos_;
      std::string e = Take();
      if (!IsDigit(e)) throw std::runtime_error("exponent " + e);
      v = std::pow(v, e[0] - '0');
    }
    return v;
  }
  double Primary() {
    const std::string c = Peek();
    if (c == "!") {
      ++pos_;
      double v = Expr();
      Expect("ﾝ");
      return std::sqrt(v);
    }
    if (c == "(" || c == "{") {
      ++pos_;
      double v = Expr();
      Expect(c == "(" ? ")" : "}");
      return v;
    }
    std::string num;
    while (IsDigit(Peek()) || Peek() == ".") num += Take();
    if (num.empty()) throw std::runtime_error("unexpected '" + c + "'");
    return std::stod(num);
  }

  std::vector<std::string> chars_;
  size_t pos_ = 0;
};

// True when a coefficient 1 is written before a root ("1!" not preceded by
// another digit), which the drills write as nothing.
inline bool HasDigitOneBeforeRoot(const std::string& markup) {
  for (size_t at = markup.find("1!"); at != std::string::npos; at = markup.find("1!", at + 1))
    if (at == 0 || markup[at - 1] < '0' || markup[at - 1] > '9') return true;
  return false;
}

// Splits a chain "q=s1=s2=..." at its "=" signs.
inline std::vector<std::string> Segments(const std::string& chain) {
  std::vector<std::string> out(1);
  for (char ch : chain) {
    if (ch == '=') {
      out.emplace_back();
    } else {
      out.back() += ch;
    }
  }
  return out;
}

// Expects every segment of the chain to have the value of the first one.
inline void ExpectChainHolds(const std::string& chain) {
  std::vector<std::string> parts = Segments(chain);
  ASSERT_GE(parts.size(), 2u) << chain;
  double first = 0;
  try {
    first = MarkupValue::Of(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i)
      EXPECT_NEAR(MarkupValue::Of(parts[i]), first, 1e-6) << "step " << i << " of " << chain;
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << " in " << chain;
  }
  // A written sign never stands next to another, and no step begins with "+".
  EXPECT_EQ(chain.find("+-"), std::string::npos) << chain;
  EXPECT_EQ(chain.find("-+"), std::string::npos) << chain;
  EXPECT_EQ(chain.find("--"), std::string::npos) << chain;
  EXPECT_EQ(chain.find("++"), std::string::npos) << chain;
  EXPECT_EQ(chain.find("=+"), std::string::npos) << chain;
}

// Runs of cases grouped by a key, ordered so that two neighbours never share
// their key and the first does not have `previous`. All groups must have the
// same size.
template <typename Case>
std::vector<Case> RoundRobin(const std::map<int, std::vector<Case>>& groups, int previous) {
  std::vector<const std::vector<Case>*> order;
  for (const auto& [key, cases] : groups)
    if (key != previous) order.push_back(&cases);
  for (const auto& [key, cases] : groups)
    if (key == previous) order.push_back(&cases);
  std::vector<Case> out;
  size_t n = order.front()->size();
  for (size_t i = 0; i < n; ++i)
    for (const auto* g : order) out.push_back(g->at(i));
  return out;
}

}  // namespace unit12
