// The pairs of inks that the clearance walks (ink_clearance.h) take as
// touching, each with its reason: those the screens mean.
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

// Runs a program through a walk and expects only the listed touchings.
inline void ExpectClearWalk(const std::string& program, int (*programMain)(), const Walk& walk) {
  ExpectOnlyListedTouchings(program, walk, WalkThrough(programMain, walk), MeantToTouch());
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
