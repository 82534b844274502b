// Shared test code for Pellmere's main menu and units 1 to 3: one table of
// the units' screens (routine, a text only it draws, the keys that run it
// once with 1 at every prompt, its key waits and prompts), the keys of a walk
// through every item of the three units, the check of their sub-menus, and
// readers of what a screen drew.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "formula_checks.h"
#include "lesson_kit.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit1.h"
#include "lessons/pellmere/unit2.h"
#include "lessons/pellmere/unit3.h"

namespace pellmeretest {

using lessontest::AnyKeys;
using lessontest::Keys;
using lessontest::ScreenRow;
using lessontest::Typed;

// `n` drills, each shown once after `waits` keys and left with 1.
inline std::string DrillsOnce(int n, int waits) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += Keys(waits, "1");
  return keys;
}

// Each screen: name, routine, signature, waits, keys, prompts, unit, item.
inline const std::vector<ScreenRow>& AllScreens() {
  static const std::vector<ScreenRow> screens = {
      {"SquaresOnGrid", SquaresOnGridTask, "<P42Q>", 19, AnyKeys(19), 0, 1, 1},
      {"DecimalPlaces", DecimalPlaceDrills, "課1① 小数の整数部分をいいなさい。", 6, DrillsOnce(6, 1), 6, 1, 2},
      {"XSquaredIsTwo", ExploreXSquaredEqualsTwo, "面積2cm^2の1辺の長さをxcmとするとき、", 14, AnyKeys(14), 0, 1, 3},
      {"RadicalSign", ExplainRadicalSign, "x=1.414213562373095048801688724209…", 1, AnyKeys(1), 0, 1, 4},
      {"SquareRootPractice", SquareRootPractice, "<P45Q>", 13, AnyKeys(6) + DrillsOnce(3, 1) + AnyKeys(4), 3, 2, 1},
      {"Problem1", Problem1Answers, "問1 解答", 1, AnyKeys(1), 0, 2, 2},
      {"RootNotation", RootNotationPractice, "正のほうを!50ﾝ,", 15, AnyKeys(5) + DrillsOnce(3, 1) + AnyKeys(7), 3, 2, 3},
      {"RootSignRules", RootSignRules, "16の平方根を", 11, AnyKeys(11), 0, 2, 4},
      {"MeaningSummary", MeaningOfRootsSummary, "1 平方根", 13, AnyKeys(13), 0, 2, 5},
      {"Example3", ShowSquareOfRootExample3, "例3 ", 16,
           AnyKeys(7) + DrillsOnce(3, 1) + DrillsOnce(2, 2) + AnyKeys(2), 5, 3, 1},
      {"Problem3", ShowSquareOfRootProblem3, "問3　解答", 5, AnyKeys(5), 0, 3, 2},
      {"Example4", ShowSquareOfRootExample4, "課題 ", 23, AnyKeys(14) + DrillsOnce(3, 1) + AnyKeys(6), 3, 3, 3},
  };
  return screens;
}

inline const ScreenRow& ScreenNamed(const std::string& name) { return lessontest::Named(AllScreens(), name); }

// The last item of each unit's sub-menu, which goes back to the main menu.
inline std::string LastItem(int unit) { return unit == 1 ? "5" : unit == 2 ? "6" : "4"; }

// The aim of each unit's goals screen, drawn once on each entry.
inline std::string AimOf(int unit) {
  return unit == 1   ? "2乗して2になる数を調べよう。"
         : unit == 2 ? "1 2乗してaになる数について考えよう。"
                     : "! ﾝを使わずに表せる場合を考えよう。";
}

// The keys, from the main menu, of a walk through every item of units 1 to
// 3 in the order of their sub-menus, each unit left by its last item and
// back on the main menu at the end.
inline std::string UnitsOneToThreeWalk() {
  std::string keys;
  for (int unit = 1; unit <= 3; ++unit) {
    keys += Typed(std::to_string(unit));
    for (const ScreenRow& s : AllScreens())
      if (s.unit == unit) keys += Typed(std::to_string(s.item)) + lessontest::KeysThrough(s);
    keys += Typed(LastItem(unit));
  }
  return keys;
}

// The screens of AllScreens() whose signature was drawn, by name, in order.
inline std::vector<std::string> ScreensShown(const ScriptedBackend& rt) {
  return lessontest::ShownBySignature(rt, AllScreens());
}

// The units whose goals were drawn, in order (unit 1's aim also heads item ③,
// at another place: the goals' aim stands at (76, 305)).
inline std::vector<int> UnitsEntered(const ScriptedBackend& rt) {
  std::vector<int> entered;
  for (const FormulaNote& f : rt.Formulas())
    for (int unit = 1; unit <= 3; ++unit)
      if (f.text == AimOf(unit) && f.x == 76 && f.y == 305) entered.push_back(unit);
  return entered;
}

// Each row typed at the sub-menu of unit `unit`, run from its entry
// (`entry`): the screen it opens, once, or none, the caller reached again
// (after the last item) with the goals drawn once.
inline void ExpectUnitSubMenu(ScriptedBackend& rt, int unit, const std::function<void()>& entry,
                              const std::vector<lessontest::MenuRow>& rows) {
  lessontest::ExpectSubMenu(rt, entry, LastItem(unit), AllScreens(), rows,
                            [&](const lessontest::MenuRow&) { EXPECT_EQ(UnitsEntered(rt), std::vector<int>{unit}); });
}

// The draws of the fraction pick of units 2 and 3 (the table 1, 2, 3, 5, 7)
// at positions first and second (1 to 4), with a pair that gives 1/2 after
// it where the first pair leaves q = 1 (any first pick but 1 leaves 1 in front).
inline std::vector<float> FractionPick(int first, int second) {
  std::vector<float> draws = {lessontest::Draw(first, 1, 4), lessontest::Draw(second, 1, 4)};
  if (first >= 2 && second == 1) draws.insert(draws.end(), {lessontest::Draw(1, 1, 4), lessontest::Draw(1, 1, 4)});
  return draws;
}

// A "±" answer ("@" in the notation) without its sign: the positive root.
inline std::string WithoutPlusMinus(const std::string& text) { return text.rfind("@", 0) == 0 ? text.substr(1) : text; }

}  // namespace pellmeretest
