// Pellmere from its start-up: every item of units 1 to 3 in turn from the
// main menu, each unit left by its last item, then 8 ends the run; and every
// text of that walk reads on what lies under it.
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;

class PellmereUnits1to3Walk : public ScriptedTest {};

TEST_F(PellmereUnits1to3Walk, EveryItemOfUnitsOneToThreeThenEnd) {
  lessontest::ExpectWalk(rt, PellmereMain, UnitsOneToThreeWalk() + Typed("8"), [&] {
    std::vector<std::string> all;
    for (const ScreenCase& s : AllScreens()) all.push_back(s.name);
    EXPECT_EQ(ScreensShown(rt), all);
    EXPECT_EQ(UnitsEntered(rt), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lessontest::CountOf(rt, "＜Pe"), 4);
    // Every item and each last item was read at a sub-menu.
    EXPECT_EQ(lessontest::SubMenuPasses(rt), AllScreens().size() + 3);
  });
}

// Every text of the walk reads on what lies under it, the side label "1cm"
// of the small square of unit 1's item ③ (colour 7 on its fill 13) among them.
TEST_F(PellmereUnits1to3Walk, EveryTextReadsOnWhatLiesUnderIt) {
  lessontest::ExpectWalk(rt, PellmereMain, UnitsOneToThreeWalk() + Typed("8"), [&] {
    std::string onSmallSquare;
    for (size_t i = 0; i < rt.Ops().size(); ++i) {
      const DrawOp& op = rt.Ops()[i];
      if (op.kind == OpKind::Text && op.colour == 7 && op.x1 >= 760 && op.x1 < 985 &&
          lessontest::ColourUnder(rt.Ops(), i, op.x1 + 8, op.y1 + 16) == 13)
        onSmallSquare += op.text;
    }
    EXPECT_EQ(onSmallSquare, "1cm");
    EXPECT_GT(lessontest::ExpectEveryTextReadable(rt.Ops()), 1000);
  });
}

}  // namespace
