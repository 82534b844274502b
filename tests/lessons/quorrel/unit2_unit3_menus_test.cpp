// The frames of units 2 and 3: the goals screens, the item lines and the
// sub-menu dispatch, and entering the units from the main menu.
#include <string>
#include <vector>

#include "units2to3_support.h"

namespace {

using lessontest::CountOf;
using lessontest::ExpectPlaced;
using lessontest::LessonFormulas;
using lessontest::Typed;

class Units2To3MenuTest : public ScriptedTest {};

struct Frame {
  const char* name;
  const UnitDefinition& unit;
  const char* aim;
  const char* lastItem;
};
const Frame kFrames[] = {
    {"unit 2", UnitSimplifyForm, " !kﾝ⇒a!bﾝ の変形ができるようになろう。", "8"},
    {"unit 3", UnitApproximateCalculation, " !　ﾝのついた数の近似値を求めよう。", "5"},
};

// The goals are drawn at once, with no key wait, and the item line follows.
TEST_F(Units2To3MenuTest, GoalsThenTheItemLine) {
  for (const Frame& frame : kFrames) {
    SCOPED_TRACE(frame.name);
    ResetAllRecords();
    rt.ClearFormulas();
    rt.ClearOps();
    rt.TypeKeys(Typed(frame.lastItem));
    RunUnit(frame.unit);
    EXPECT_EQ(rt.KeysLeft(), 0u);
    ASSERT_EQ(LessonFormulas(rt).size(), 2u);
    ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {frame.aim, 0, 76, 305, 0}});
  }
}

// A choice below 1 or above the bound shows the item line again; any other
// runs the item of its nearest whole number, and the last item leaves.
TEST_F(Units2To3MenuTest, Dispatch) {
  using lessontest::kLeaves;
  using lessontest::kRefused;
  lessontest::ExpectChoices(rt, lessontest::SubMenuOf(UnitSimplifyForm), "8",
                            {
                                {"1", "例3① a!bﾝ の形にしなさい。"},
                                {"1.4", "例3① a!bﾝ の形にしなさい。"},
                                {"2", "例3② a!bﾝ の形にしなさい。"},
                                {"3", "例3③ a!bﾝ の形にしなさい。"},
                                {"4", " <a!bﾝ への変形>"},
                                {"5", "問3 解答"},
                                {"6", "例4① a!bﾝ の形にしなさい。"},
                                {"7", "問4 解答"},
                                {"14/2", "問4 解答"},
                                {"8", kLeaves},
                                {"7.6", kLeaves},
                                {"16/2", kLeaves},
                                {"0.6", kRefused},
                                {"8.4", kRefused},
                                {"1/2", kRefused},
                                {"", kRefused},
                                {"-1", kRefused},
                                {"3/0", kRefused},
                            });
  lessontest::ExpectChoices(rt, lessontest::SubMenuOf(UnitApproximateCalculation), "5",
                            {
                                {"1", "例5 !2ﾝ=1.414として、次の数の値を求めなさい。"},
                                {"2", "問5 解答"},
                                {"3", "問題 !2ﾝ=1.414,!20ﾝ=4.472として、"},
                                {"4", "問6 解答"},
                                {"3.6", "問6 解答"},
                                {"5", kLeaves},
                                {"4.6", kLeaves},
                                {"0", kRefused},
                                {"6", kRefused},
                                {"5.2", kRefused},
                                {"-3", kRefused},
                                {"", kRefused},
                            });
}

// Returning from an item shows the item line again, not the goals; every
// entry from the main menu draws the goals again.
TEST_F(Units2To3MenuTest, GoalsOncePerEntry) {
  using units2to3::ApproximationItemKeys;
  using units2to3::SimplifyFormItemKeys;
  rt.TypeKeys(Typed("2") + SimplifyFormItemKeys(4) + SimplifyFormItemKeys(7) + Typed("8") + Typed("2") + Typed("8") +
              Typed("3") + ApproximationItemKeys(2) + Typed("5") + Typed("7"));
  EXPECT_EQ(RunProgram(QuorrelMain), 0);
  EXPECT_EQ(CountOf(rt, "<めあて>"), 3);
  EXPECT_EQ(CountOf(rt, " !kﾝ⇒a!bﾝ の変形ができるようになろう。"), 2);
  EXPECT_EQ(CountOf(rt, " !　ﾝのついた数の近似値を求めよう。"), 1);
  EXPECT_EQ(CountOf(rt, " <a!bﾝ への変形>"), 1);
  EXPECT_EQ(CountOf(rt, "問4 解答"), 1);
  EXPECT_EQ(CountOf(rt, "問5 解答"), 1);
}

}  // namespace
