// Pellmere from its start-up through every item of units 6 and 7, then 8
// ends the run: every screen shown in turn, and every text readable on what
// lies under it.

#include "runtime/palette.h"
#include "units6to7_support.h"

namespace {

using namespace lessontest;
using units67::Units6To7Test;

class Units6To7WalkTest : public Units6To7Test {
 protected:
  // The walk through both units from the start-up, then 8.
  void Walk(const std::function<void()>& alsoExpect) {
    ExpectWalk(rt, PellmereMain, units67::Units6To7Walk() + Typed("8"), alsoExpect);
  }
};

TEST_F(Units6To7WalkTest, EveryItemThenEnd) {
  Walk([&] {
    EXPECT_EQ(ScreensShown(),
              (std::vector<std::string>{"P50Answers", "P50Answer4", "IntegerPartTask", "FirstDecimalTask",
                                        "ApproximationsSummary", "IntegerPartExample", "IntegerPartPractice",
                                        "IntegerPartPractice", "RadicandRangeTask", "IntegerBetweenRootsTask"}));
    // Every sub-menu entry of the walk was read: four in unit 6, nine in unit 7.
    EXPECT_EQ(SubMenuPasses(rt), 4u + 9u);
    EXPECT_EQ(CountOf(rt, "<めあて>"), 1);
    // 課1: a wrong area, the right one, then a give-up on square ②.
    EXPECT_GE(CountOf(rt, "!4ﾝ=2"), 1);
    EXPECT_EQ(CountOf(rt, "!9ﾝ=3"), 0);
  });
}

// Every text of both units reads on what lies under it, the answer boxes of
// 課2, 例 and 練習 (colour 13 on the fill 8) among them.
TEST_F(Units6To7WalkTest, EveryTextReadsOnWhatLiesUnderIt) {
  Walk([&] {
    int answerBoxGlyphs = 0;
    for (size_t i = 0; i < rt.Ops().size(); ++i) {
      const DrawOp& op = rt.Ops()[i];
      if (op.kind == OpKind::Text && op.colour == 13 && ColourUnderGlyph(rt.Ops(), i) == 8) ++answerBoxGlyphs;
    }
    EXPECT_GT(answerBoxGlyphs, 0);
    EXPECT_GT(ExpectEveryTextReadable(rt.Ops()), 500);
  });
}

}  // namespace
