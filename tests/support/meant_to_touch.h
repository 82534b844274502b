// The pairs of inks that the clearance walks (ink_clearance.h) take as
// touching, each with its reason: those the screens mean, and, for now,
// those of screens that another change is mending.
#pragma once

#include <vector>

#include "ink_clearance.h"

namespace inktest {

// Pairs the screens mean to touch.
inline const std::vector<Touching>& MeantToTouch() {
  static const std::vector<Touching> pairs = {
      {"lumrow", "#)", ItemKind::Mark, "line",
       "the short-division ladder: each divisor's bracket runs into the rule under the number it divides, the two "
       "drawn as one sign"},
      {"quorrel", "#)", ItemKind::Mark, "line", "the short-division ladder, as in Lumrow"},
      {"pellmere", "1cm|1.?cm|2cm|2.?cm|3cm", ItemKind::Mark, "line|polygon",
       "unit 1's squares on a grid: the figure is squared paper, its cells (80) narrower than the side labels, "
       "which are written on the paper inside the squares they measure, over its lines and the squares' outlines"},
  };
  return pairs;
}

// TEMPORARY, for the lead to empty: touchings on Pellmere's unit 7 typed-area
// task, which another change is mending at the same time.
inline const std::vector<Touching>& TouchingForNow() {
  static const std::vector<Touching> pairs = {
      {"pellmere", "①<!5ﾝ<②", ItemKind::Formula, "①<  <②",
       "the row ①<√5<② that the task shares with the first decimal: its circled numbers and signs drawn again "
       "over it in colour 0, with two blanks (54) where √5 (55) stands, so the second < and ② stand twice"},
      {"pellmere", "2乗　差が１", ItemKind::Box, "308 x 60*",
       "the task's box of the rule, its border at the pen width the figure leaves (5)"},
  };
  return pairs;
}

// Runs a program through a walk and expects only the listed touchings.
inline void ExpectClearWalk(const std::string& program, int (*programMain)(), const Walk& walk) {
  ExpectOnlyListedTouchings(program, walk, WalkThrough(programMain, walk), MeantToTouch(), TouchingForNow());
}

}  // namespace inktest

// The clearance test of a program: one test a walk of ClearanceWalks.
#define CLEARANCE_WALK_TESTS(Program, program, programMain)                                          \
  class Program##ClearanceTest : public ::testing::TestWithParam<inktest::Walk> {};                   \
  TEST_P(Program##ClearanceTest, EveryTextKeepsClear) {                                              \
    inktest::ExpectClearWalk(program, programMain, GetParam());                                      \
  }                                                                                                  \
  INSTANTIATE_TEST_SUITE_P(Walks, Program##ClearanceTest, ::testing::ValuesIn(inktest::ClearanceWalks(program)), \
                           inktest::WalkTestName)
