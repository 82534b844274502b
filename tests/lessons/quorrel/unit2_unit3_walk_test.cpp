// One run through every item of units 2 and 3 from the main menu, as a
// learner would go: every screen shown, the program back on its main menu
// and ended there, and every text readable on what it is drawn on.
#include <string>

#include "units2to3_support.h"

namespace {

using lessontest::CountOf;
using lessontest::Typed;

class Units2To3WalkTest : public ScriptedTest {};

TEST_F(Units2To3WalkTest, EveryItemOfBothUnits) {
  // The seed comes from the clock: a few clocks, a few sets of examples.
  lessontest::ExpectWalk(rt, QuorrelMain, units2to3::QuorrelUnits2To3Keys() + Typed("7"),
                         [&] {
                           for (const std::string& signature : units2to3::ItemSignatures())
                             EXPECT_GE(CountOf(rt, signature), 1) << signature;
                           EXPECT_EQ(CountOf(rt, "<めあて>"), 2);
                           EXPECT_GT(lessontest::ExpectEveryTextReadable(rt.Ops()), 1000);
                         },
                         {"00:00:00", "12:34:56", "23:59:59"});
}

}  // namespace
