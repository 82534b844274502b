// Pellmere's walks of scripts/drawing/walks.txt at every key wait, and its
// drills at more clocks with more examples each: every text keeps clear of
// box borders and of other ink (tests/support/ink_clearance.h), but for the
// pairs listed here.
#include <gtest/gtest.h>

#include <vector>

#include "ink_clearance.h"
#include "lessons/pellmere/pellmere.h"

namespace {

using inktest::ItemKind;
using inktest::Touching;

// Pairs the screens mean to touch, each with why.
const std::vector<Touching> kMeantToTouch = {
    {"pellmere", R"(1cm|1\.\?cm|2cm|2\.\?cm|3cm)", ItemKind::Mark, "line|polygon",
     "unit 1's squares on a grid: the figure is squared paper, its cells (80) narrower than the side labels, which "
     "are written on the paper inside the squares they measure, over its lines and the squares' outlines"},
};

// TEMPORARY, for the lead to empty: touchings on unit 7's typed-area task,
// which another change is mending at the same time.
const std::vector<Touching> kForNow = {
    {"pellmere", "①<!5ﾝ<②", ItemKind::Formula, "①<  <②",
     "the row ①<√5<② that the task shares with the first decimal: its circled numbers and signs drawn again over "
     "it in colour 0, with two blanks (54) where √5 (55) stands, so the second < and ② stand twice"},
    {"pellmere", "2乗　差が１", ItemKind::Box, "308 x 60.*",
     "the task's box of the rule, its border at the pen width the figure leaves (5)"},
};

class PellmereClearanceTest : public ::testing::TestWithParam<inktest::Walk> {};

TEST_P(PellmereClearanceTest, EveryTextKeepsClear) {
  const inktest::Walk& walk = GetParam();
  inktest::ExpectOnlyListedTouchings("pellmere", walk, inktest::WalkThrough(PellmereMain, walk), kMeantToTouch, kForNow);
}

INSTANTIATE_TEST_SUITE_P(Walks, PellmereClearanceTest, ::testing::ValuesIn(inktest::ClearanceWalks("pellmere")),
                         inktest::WalkTestName);

}  // namespace
