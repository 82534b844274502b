// Test helpers for unit 3: a numeric reading of the lessons' formula texts,
// the formulas a screen drew (grouped by the key waits between them), and
// scripted draws for RandomInt.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"
#include "formula_checks.h"
#include "records/records.h"
#include "runtime/scripted_backend.h"
#include "runtime/text.h"
#include "typeset/typeset.h"

namespace unit3 {

using lessontest::Draw;
using lessontest::EndX;
using lessontest::ExpectChainValue;
using lessontest::SplitAtEquals;
using lessontest::ValueOf;

// The prompt texts of the shell, which are not the lesson's own.
inline bool IsShellText(const std::string& text) {
  return text.find("何かキーを押して下さい") != std::string::npos ||
         text.find("次のステップは") != std::string::npos || text.find("番号を入力") != std::string::npos ||
         text == "入力" || text.find("終了") != std::string::npos;
}

// The lesson's formulas as the typesetter logged them: shell prompts and
// measurements (drawn below the visible window) left out.
inline std::vector<FormulaNote> LessonFormulas(const ScriptedBackend& rt) {
  std::vector<FormulaNote> out;
  for (const FormulaNote& f : rt.Formulas())
    if (f.y < 1800 && !IsShellText(f.text)) out.push_back(f);
  return out;
}

// Records, at every poll of the keyboard, how many lesson formulas had been
// drawn, so that a test can tell which texts appeared after which key.
class RevealLog {
 public:
  explicit RevealLog(ScriptedBackend& rt) : rt_(rt) {
    rt_.onPoll = [this](const std::string&) { marks_.push_back(LessonFormulas(rt_).size()); };
  }
  ~RevealLog() { rt_.onPoll = nullptr; }
  // The texts drawn before the first poll (group 0) or between poll g and g + 1.
  std::vector<std::string> Group(size_t g) const {
    auto all = LessonFormulas(rt_);
    size_t from = g == 0 ? 0 : marks_.at(g - 1);
    size_t to = g < marks_.size() ? marks_[g] : all.size();
    std::vector<std::string> out;
    for (size_t i = from; i < to; ++i) out.push_back(all[i].text);
    return out;
  }
  size_t Polls() const { return marks_.size(); }

 private:
  ScriptedBackend& rt_;
  std::vector<size_t> marks_;
};

// Runs a screen with exactly `keys` key presses (blanks) and reports whether it
// ran to its end using all of them.
inline bool RunsWithKeys(ScriptedBackend& rt, void (*screen)(), int keys) {
  rt.TypeKeys(std::string(static_cast<size_t>(keys), ' '));
  try {
    screen();
  } catch (const ScriptExhausted&) {
    return false;
  }
  return rt.KeysLeft() == 0;
}

// Where and in which colour a formula was drawn.
struct Placed {
  size_t index;  // in the lesson's formulas
  float x, y;
  int colour;
};
inline void ExpectPlaced(const std::vector<FormulaNote>& formulas, const std::vector<Placed>& places) {
  for (const Placed& p : places) {
    ASSERT_LT(p.index, formulas.size());
    const FormulaNote& f = formulas[p.index];
    EXPECT_FLOAT_EQ(f.x, p.x) << f.text;
    EXPECT_FLOAT_EQ(f.y, p.y) << f.text;
    EXPECT_EQ(f.colour, p.colour) << f.text;
  }
}

// The texts formulas[from..to] joined.
inline std::string Joined(const std::vector<FormulaNote>& formulas, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i <= to && i < formulas.size(); ++i) s += formulas[i].text;
  return s;
}

}  // namespace unit3
