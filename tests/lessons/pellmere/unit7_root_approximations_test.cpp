// Unit 7, 平方根の近似値: its goals, and which sub-menu entries open which screen.

#include "units6to7_support.h"

namespace {

using namespace lessontest;
using units67::Units6To7Test;

class RootApproximationsTest : public Units6To7Test {};

TEST_F(RootApproximationsTest, GoalsOnceThenTheItemLine) {
  ASSERT_TRUE(Run(lessontest::EntryOf(UnitRootApproximations), Typed("0") + Typed("8")));
  ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {" 平方根を近似値で表そう。", 0, 76, 305, 0}});
  EXPECT_EQ(LessonFormulas(rt).size(), 2u);  // an entry out of range does not draw them again
  EXPECT_NE(DrawnText().find("②小数１位"), std::string::npos);
}

// Halves round away from zero; the range test takes the value before it is rounded.
TEST_F(RootApproximationsTest, SubMenuEntries) {
  ExpectSubMenu(lessontest::SubMenuOf(UnitRootApproximations), "8",
                {{"1", "IntegerPartTask"},
                 {"2", "FirstDecimalTask"},
                 {"3", "ApproximationsSummary"},
                 {"4", "IntegerPartExample"},
                 {"5", "IntegerPartPractice"},
                 {"6", "RadicandRangeTask"},
                 {"7", "IntegerBetweenRootsTask"},
                 {"8", kLeaves},
                 {"16/2", kLeaves},
                 {"1.4", "IntegerPartTask"},
                 {"2.5", "ApproximationsSummary"},
                 {"7.6", kLeaves},
                 {"0", ""},
                 {"9", ""},
                 {"-1", ""},
                 {"8.2", ""},
                 {"0.6", ""},
                 {"", ""}});
}

}  // namespace
