// Quorrel's walks of scripts/drawing/walks.txt at every key wait, and its
// drills at more clocks with more examples each: every text keeps clear of
// box borders and of other ink (tests/support/ink_clearance.h), but for the
// pairs listed here.
#include <gtest/gtest.h>

#include <vector>

#include "ink_clearance.h"
#include "lessons/quorrel/quorrel.h"

namespace {

using inktest::ItemKind;
using inktest::Touching;

// Pairs the screens mean to touch, each with why.
const std::vector<Touching> kMeantToTouch = {
  {"quorrel", R"(\d+\))", ItemKind::Mark, "line",
   "the short-division ladder: each divisor's bracket runs into the rule under the number it divides, the two "
   "drawn as one sign"},
};

// TEMPORARY, for the lead to empty: touchings on screens that another
// change is mending at the same time.
const std::vector<Touching> kForNow = {
};

class QuorrelClearanceTest : public ::testing::TestWithParam<inktest::Walk> {};

TEST_P(QuorrelClearanceTest, EveryTextKeepsClear) {
  const inktest::Walk& walk = GetParam();
  inktest::ExpectOnlyListedTouchings("quorrel", walk, inktest::WalkThrough(QuorrelMain, walk), kMeantToTouch, kForNow);
}

INSTANTIATE_TEST_SUITE_P(Walks, QuorrelClearanceTest, ::testing::ValuesIn(inktest::ClearanceWalks("quorrel")),
                         inktest::WalkTestName);

}  // namespace
