// Shared test code for Quorrel's units 4 and 5: every item screen with the
// keys that run it once (1 at every next-step prompt), the keys for one run
// through both units from the main menu, a check that a rationalised answer
// is in lowest terms, and the drills' fixture.
#pragma once

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "fixture.h"
#include "lesson_kit.h"
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit4.h"
#include "lessons/quorrel/unit5.h"

namespace units45 {

using lessontest::AnyKeys;
using lessontest::Keys;
using lessontest::ScreenRow;
using lessontest::Typed;

// Each screen: name, routine, signature, waits, keys, prompts, unit, item.
inline const std::vector<ScreenRow>& AllItems() {
  static const std::vector<ScreenRow> items = {
      {"WholeOverRoot", WholeOverRootDrill, "課1① 次の数の分母を有理化しなさい。", 5, Keys(1, "1") + AnyKeys(4), 1, 4, 1},
      {"RootsOverRoots", RootsOverRootsDrills, "課1② 次の数の分母を有理化しなさい。", 7,
           Keys(1, "1") + AnyKeys(1) + Keys(1, "1") + Keys(4, "1"), 3, 4, 2},
      {"Q2", Q2Drills, "Q2 次の数の分母を有理化しなさい。", 11, Keys(5, "1") + AnyKeys(1) + Keys(5, "1"), 2, 4, 3},
      {"Problem7", ShowProblem7Answers, "問7 解答", 21, AnyKeys(21), 0, 4, 4},
      {"Example7", ShowExample7, "例7 次の計算をしなさい。", 6, AnyKeys(6), 0, 5, 1},
      {"Example8", Example8Drill, "例8 次の計算をしなさい。", 5, Keys(4, "1") + AnyKeys(1), 1, 5, 2},
      {"Problem8", ShowProblem8Answers, "問8 解答", 28, AnyKeys(28), 0, 5, 3},
      {"DivisionByRoot", DivisionByRootDrills, "課5 次の計算をしなさい。", 13,
           Keys(3, "1") + AnyKeys(1) + Keys(3, "1") + AnyKeys(1) + Keys(5, "1"), 3, 5, 4},
      {"Example9Explained", ShowExample9Explained, "(1) !18ﾝ/(-!7ﾝ)", 12, AnyKeys(12), 0, 5, 5},
      {"Problem9", ShowProblem9Answers, "問9 解答", 19, AnyKeys(19), 0, 5, 6},
      {"Summary", ShowMulDivSummary, " <乗除まとめ>", 0, "", 0, 5, 7},
  };
  return items;
}

// From the main menu: unit 4 with each of its items once, back to the main
// menu, unit 5 with each of its items once, and back to the main menu again.
inline std::string Units4To5Keys() {
  std::string keys = Typed("4");
  for (const ScreenRow& c : AllItems())
    if (c.unit == 4) keys += Typed(std::to_string(c.item)) + lessontest::KeysThrough(c);
  keys += Typed("5") + Typed("5");
  for (const ScreenRow& c : AllItems())
    if (c.unit == 5) keys += Typed(std::to_string(c.item)) + lessontest::KeysThrough(c);
  return keys + Typed("8");
}

// A root in a fraction as the drills write their answers, "c√r/d" with an
// optional minus sign and "=" in front ("ﾀ2!3ﾝ/3ﾀ", "=-ﾀ!6ﾝ/2ﾀ", "=4!15ﾝ"),
// expected in lowest terms: c and d without a common factor, r > 1 and
// free of square factors.
inline void ExpectLowestTerms(const std::string& text) {
  size_t at = 0;
  auto take = [&](const std::string& mark) {
    if (text.compare(at, mark.size(), mark) != 0) return false;
    at += mark.size();
    return true;
  };
  auto digits = [&](int empty) {
    size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at == from ? empty : std::stoi(text.substr(from, at - from));
  };
  take("=");
  take("-");
  const bool fraction = take("ﾀ");
  const int c = digits(1);
  ASSERT_TRUE(take("!")) << text;
  const int r = digits(0);
  ASSERT_TRUE(take("ﾝ")) << text;
  int d = 1;
  if (fraction) {
    ASSERT_TRUE(take("/")) << text;
    d = digits(0);
    ASSERT_TRUE(take("ﾀ")) << text;
  }
  ASSERT_EQ(at, text.size()) << text;
  EXPECT_EQ(std::gcd(c, d), 1) << text;
  EXPECT_GT(r, 1) << text;
  EXPECT_TRUE(lessontest::IsSquareFree(r)) << text;
}

// The drills' tests: each runs an item with the kit's RunItem.
class DrillTest : public ScriptedTest {
 protected:
  // A drawn whole number's text.
  static std::string Text(double v) { return std::to_string(static_cast<int>(v)); }
};

// The last formula drawn in `colour` on the line at y.
inline std::string LastDrawnAt(const ScriptedBackend& rt, float y, int colour) {
  std::string found;
  for (const FormulaNote& f : lessontest::LessonFormulas(rt))
    if (lessontest::Near(f.y, y) && f.colour == colour) found = f.text;
  return found;
}

}  // namespace units45
