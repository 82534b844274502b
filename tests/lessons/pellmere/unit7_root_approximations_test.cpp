// Unit 7, 平方根の近似値: its goals, and which sub-menu entries open which screen.

#include "units6to7_support.h"

namespace {

using namespace lessontest;
using pellmeretest::Units6To7Test;

class RootApproximationsTest : public Units6To7Test {};

TEST_F(RootApproximationsTest, GoalsOnceThenTheItemLine) {
  ASSERT_TRUE(Run(UnitRootApproximations, Typed("0") + Typed("8")));
  ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {" 平方根を近似値で表そう。", 0, 76, 305, 0}});
  EXPECT_EQ(LessonFormulas(rt).size(), 2u);  // an entry out of range does not draw them again
  EXPECT_NE(DrawnText().find("②小数１位"), std::string::npos);
}

TEST_F(RootApproximationsTest, SubMenuEntries) {
  struct Row {
    std::string entry;
    std::string screen;  // "" the item line again; "leaves" back to the main menu
  };
  const std::vector<Row> rows = {
      {"1", "IntegerPartTask"},
      {"2", "FirstDecimalTask"},
      {"3", "ApproximationsSummary"},
      {"4", "IntegerPartExample"},
      {"5", "IntegerPartPractice"},
      {"6", "RadicandRangeTask"},
      {"7", "IntegerBetweenRootsTask"},
      {"8", "leaves"},
      {"16/2", "leaves"},
      {"1.4", "IntegerPartTask"},
      {"2.5", "ApproximationsSummary"},  // halves round away from zero
      {"7.6", "leaves"},
      {"0", ""},
      {"9", ""},
      {"-1", ""},
      {"8.2", ""},
      {"0.6", ""},
      {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("entry " + row.entry);
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    const bool leaves = row.screen == "leaves";
    std::string keys = Typed(row.entry);
    if (!leaves) {
      if (!row.screen.empty()) keys += pellmeretest::KeysOf(pellmeretest::ScreenNamed(row.screen));
      keys += Typed("8");
    }
    ASSERT_TRUE(Run(RootApproximationsMenu, keys)) << "the sub-menu did not return";
    EXPECT_EQ(rt.KeysLeft(), 0u);
    std::vector<std::string> expected;
    if (!leaves && !row.screen.empty()) expected.push_back(row.screen);
    EXPECT_EQ(ScreensShown(), expected);
    EXPECT_EQ(BandClears(), leaves ? 1u : 2u);
    // A refused entry leaves the screen above the band as it was: nothing is drawn there.
    if (row.screen.empty()) {
      EXPECT_TRUE(LessonFormulas(rt).empty());
    }
  }
}

}  // namespace
