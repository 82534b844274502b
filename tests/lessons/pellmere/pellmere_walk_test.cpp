// Pellmere from its start-up to its end: every item of all seven units in
// turn from the main menu, each unit left by its last item, then 8 ends it.
#include <gtest/gtest.h>

#include "lesson_kit.h"
#include "lessons/pellmere/pellmere.h"
#include "units1to3_support.h"
#include "units4to5_support.h"
#include "units6to7_support.h"

namespace {

using lessontest::CountOf;
using lessontest::Typed;

std::string WholePellmereWalk() {
  return pellmeretest::UnitsOneToThreeWalk() + units45::Units4To5WalkKeys() + units67::Units6To7Walk() + Typed("8");
}

class PellmereWalkTest : public ScriptedTest {};

// At several seeds: the run ends with status 0 on the last key, with no
// error screen, the goals of the six units that have them once each, and
// every text readable on what lies under it.
TEST_F(PellmereWalkTest, EveryItemOfEveryUnitThenEight) {
  lessontest::ExpectWalk(rt, PellmereMain, WholePellmereWalk(),
                         [&] {
                           EXPECT_EQ(CountOf(rt, "<めあて>"), 6);
                           EXPECT_GT(lessontest::ExpectEveryTextReadable(rt.Ops()), 4000);
                         },
                         {"12:00:00", "07:31:52", "23:59:59"});
}

}  // namespace
