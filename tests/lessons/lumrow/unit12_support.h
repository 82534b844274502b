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

#include "formula_checks.h"
#include "records/records.h"
#include "runtime/scripted_backend.h"
#include "runtime/text.h"
#include "typeset/typeset.h"

namespace unit12 {

// The formulas drawn on the page, without the prompts of the bottom band.
inline std::vector<FormulaNote> PageFormulas(const ScriptedBackend& rt) {
  std::vector<FormulaNote> out;
  for (const FormulaNote& f : rt.Formulas())
    if (f.y < 630) out.push_back(f);
  return out;
}

// The x where a drawn formula ended: its text typeset again from its x.
inline float EndOf(const FormulaNote& f) { return lessontest::EndX(f.text, f.x); }

using lessontest::Draw;
using lessontest::SplitAtEquals;
using lessontest::ValueOf;

// Keys: `waits` presses of any key, then a typed answer confirmed with Enter.
inline std::string Keys(int waits, const std::string& answer = "") {
  std::string s(static_cast<size_t>(waits), 'k');
  if (!answer.empty()) s += answer + "\r";
  return s;
}

// True when a coefficient 1 is written before a root ("1!" not preceded by
// another digit), which the drills write as nothing.
inline bool HasDigitOneBeforeRoot(const std::string& markup) {
  for (size_t at = markup.find("1!"); at != std::string::npos; at = markup.find("1!", at + 1))
    if (at == 0 || markup[at - 1] < '0' || markup[at - 1] > '9') return true;
  return false;
}

// Expects every segment of the chain to have the value of the first one.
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
  // A written sign never stands next to another, and no step begins with "+".
  EXPECT_FALSE(lessontest::HasDoubledSign(chain)) << chain;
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
