// Shared test code for Quorrel's units 2 and 3: the key waits of their
// drills and fixed screens, the keys of every item, and the keys of one run
// through every item of both units from the main menu.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "formula_checks.h"
#include "lesson_kit.h"
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit2.h"
#include "lessons/quorrel/unit3.h"

namespace units2to3 {

using lessontest::AnyKeys;
using lessontest::DrillKeys;
using lessontest::ScreenRow;
using lessontest::Typed;

// The key waits of one example of each drill, before its next-step prompt.
inline constexpr int kSquareFactorWaits = 6;   // 例3①: after the line, then between its six boxes
inline constexpr int kTwoSquaresWaits = 8;     // 例3②
inline constexpr int kPrimeFactorWaits = 1;    // 例3③: before the answer
inline constexpr int kFractionRootWaits = 3;   // 例4①
inline constexpr int kDecimalRootWaits = 2;    // 例4② and 例4③
inline constexpr int kIntegerWaits = 3;        // 例5, whole numbers
inline constexpr int kDecimalWaits = 4;        // 例5, decimals
inline constexpr int kFormWaits = 3;           // the form a√b with √2 and √20
inline constexpr int kValueWaits = 5;          // the values from √2 and √20
// The key waits after the last example: 例3③ works it out (advice, root,
// eight for the ladder, three steps), 例4① and 例4③ wait once.
inline constexpr int kPrimeFactorClosingWaits = 13;

// The fixed screens of both units: a text only each draws, and its key waits.
inline const std::vector<ScreenRow>& FixedScreens() {
  static const std::vector<ScreenRow> screens = {
      {"SimplifyFormRules", ShowSimplifyFormRules, " <a!bﾝ への変形>", 1},
      {"Problem3Answers", ShowProblem3Answers, "問3 解答", 15},
      {"Problem4Answers", ShowProblem4Answers, "問4 解答", 7},
      {"Problem5Answers", ShowProblem5Answers, "問5 解答", 13},
      {"TwoValuesProblem", ShowTwoValuesProblem, "問題 !2ﾝ=1.414,!20ﾝ=4.472として、", 10},
      {"Problem6Answers", ShowProblem6Answers, "問6 解答", 13},
  };
  return screens;
}

// The keys of item 6 of unit 2 (例4① to 例4③) with one example each.
inline std::string FractionDecimalKeys() {
  return DrillKeys(kFractionRootWaits, 1) + AnyKeys(1) + DrillKeys(kDecimalRootWaits, 1) +
         DrillKeys(kDecimalRootWaits, 1) + AnyKeys(1);
}
// The keys of item 1 of unit 3 (the four drills) with one question each.
inline std::string ApproximationDrillKeys() {
  return DrillKeys(kIntegerWaits, 1) + DrillKeys(kDecimalWaits, 1) + DrillKeys(kFormWaits, 1) +
         DrillKeys(kValueWaits, 1);
}

// The item number typed at the sub-menu, then the keys of its screen (one
// example of each drill, two of the first).
inline std::string SimplifyFormItemKeys(int item) {
  const std::string choose = Typed(std::to_string(item));
  switch (item) {
    case 1: return choose + DrillKeys(kSquareFactorWaits, 2);
    case 2: return choose + DrillKeys(kTwoSquaresWaits, 1);
    case 3: return choose + DrillKeys(kPrimeFactorWaits, 1) + AnyKeys(kPrimeFactorClosingWaits);
    case 4: return choose + AnyKeys(1);
    case 5: return choose + AnyKeys(15);
    case 6: return choose + FractionDecimalKeys();
    case 7: return choose + AnyKeys(7);
    default: return choose;
  }
}
inline std::string ApproximationItemKeys(int item) {
  const std::string choose = Typed(std::to_string(item));
  switch (item) {
    case 1: return choose + ApproximationDrillKeys();
    case 2: return choose + AnyKeys(13);
    case 3: return choose + AnyKeys(10);
    case 4: return choose + AnyKeys(13);
    default: return choose;
  }
}

// One run through every item of units 2 and 3, from the main menu back to
// it: unit 2 (main-menu item 2), its items 1 to 8, then unit 3 (item 3),
// its items 1 to 5. No drill of the two units rejects a draw, so the keys
// fit whatever numbers the seed gives.
inline std::string QuorrelUnits2To3Keys() {
  std::string keys = Typed("2");
  for (int item = 1; item <= 8; ++item) keys += SimplifyFormItemKeys(item);
  keys += Typed("3");
  for (int item = 1; item <= 5; ++item) keys += ApproximationItemKeys(item);
  return keys;
}

// The text that shows each item of both units was on the screen.
inline const std::vector<std::string>& ItemSignatures() {
  static const std::vector<std::string> signatures = {
      "例3① a!bﾝ の形にしなさい。", "例3② a!bﾝ の形にしなさい。", "例3③ a!bﾝ の形にしなさい。",
      " <a!bﾝ への変形>",           "問3 解答",                    "教科書P54 問4　をしなさい。",
      "問4 解答",                   "教科書P54 問5　をしなさい。", "問5 解答",
      "教科書P54 問6",              "問6 解答",
  };
  return signatures;
}

}  // namespace units2to3
