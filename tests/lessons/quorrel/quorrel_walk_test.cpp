// Quorrel from its start-up to its end: every item of all five units in turn
// from the main menu, each unit left by its last item, then 7 ends the run.
#include <gtest/gtest.h>

#include "lesson_kit.h"
#include "lessons/quorrel/quorrel.h"
#include "unit1_support.h"
#include "units2to3_support.h"
#include "units4to5_support.h"

namespace {

using lessontest::CountOf;
using lessontest::Typed;

std::string WholeQuorrelWalk() {
  return unit1test::Unit1WalkKeys() + units2to3::QuorrelUnits2To3Keys() + units45::Units4To5Keys() + Typed("7");
}

class QuorrelWalkTest : public ScriptedTest {};

// At several seeds: the run ends with status 0 on the last key, no error
// screen, every unit's goals once, and every text reads on what lies under it.
TEST_F(QuorrelWalkTest, EveryItemOfEveryUnitThenSeven) {
  lessontest::ExpectWalk(
      rt, QuorrelMain, WholeQuorrelWalk(),
      [&] {
        EXPECT_EQ(CountOf(rt, "<めあて>"), 5);
        for (const char* text : {"問1 解答", "問2 解答", "問3 解答", "問4 解答", "問5 解答", "問6 解答", "問7 解答"})
          EXPECT_GE(CountOf(rt, text), 1) << text;
        EXPECT_GT(lessontest::ExpectEveryTextReadable(rt.Ops()), 3000);
      },
      {"12:00:00", "07:31:52", "23:59:59"});
}

}  // namespace
