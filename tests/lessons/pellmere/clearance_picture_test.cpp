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
};

// TEMPORARY, for the lead to empty: touchings on screens that another
// change is mending at the same time.
const std::vector<Touching> kForNow = {
};

class PellmereClearanceTest : public ::testing::TestWithParam<inktest::Walk> {};

TEST_P(PellmereClearanceTest, EveryTextKeepsClear) {
  const inktest::Walk& walk = GetParam();
  inktest::ExpectOnlyListedTouchings("pellmere", walk, inktest::WalkThrough(PellmereMain, walk), kMeantToTouch, kForNow);
}

INSTANTIATE_TEST_SUITE_P(Walks, PellmereClearanceTest, ::testing::ValuesIn(inktest::ClearanceWalks("pellmere")),
                         inktest::WalkTestName);

}  // namespace
