// The sub-menus of Lumrow's units 4 to 7: which typed entries reach which
// screen, which show the item line again and which leave for the main menu.

#include "lumrow_support.h"
#include "same_recording.h"

namespace {

using namespace lessontest;  // the lesson test kit
using namespace lumrowtest;  // Lumrow's screens and walk

// Each entry typed on a fresh start of the unit, then the key waits of the
// screen it should reach and the last item: the kit's ExpectSubMenu.
class SubMenuTest : public ScriptedTest {};

TEST_F(SubMenuTest, BasicProblemsP62) {
  ExpectSubMenu(rt, lessontest::EntryOf(UnitBasicProblemsP62), "5", AllScreens(),
                {{"1", "BasicProblems1To3"},
                 {"2", "BasicProblem4"},
                 {"3", "BasicProblem5"},
                 {"4", "BasicProblem6"},
                 {"5", kLeaves},
                 {"8/2", "BasicProblem6"},
                 {"2.4", "BasicProblem4"},
                 {"4.6", kLeaves},
                 {"0", ""},
                 {"6", ""},
                 {"-1", ""},
                 {"5.2", ""},
                 {"0.9", ""},
                 {"", ""}});
}

TEST_F(SubMenuTest, UsingSquareRoots) {
  ExpectSubMenu(rt, lessontest::EntryOf(UnitUsingSquareRoots), "3", AllScreens(),
                {{"1", "B5RatioFigure"},
                 {"2", "SquareDiagonalTask"},
                 {"3", kLeaves},
                 {"1.6", "SquareDiagonalTask"},
                 {"4/2", "SquareDiagonalTask"},
                 {"2.7", kLeaves},
                 {"0", ""},
                 {"4", ""},
                 {"-1", ""},
                 {"3.2", ""}});
}

TEST_F(SubMenuTest, ChapterProblemsA) {
  ExpectSubMenu(rt, lessontest::EntryOf(UnitChapterProblemsA), "5", AllScreens(),
                {{"1", "ChapterAProblems1To3"},
                 {"2", "ChapterAProblem4"},
                 {"3", "ChapterAProblem5"},
                 {"4", "SquarePrism"},
                 {"5", kLeaves},
                 {"2.6", "ChapterAProblem5"},
                 {"8/2", "SquarePrism"},
                 {"0", ""},
                 {"6", ""},
                 {"-1", ""},
                 {"0.9", ""},
                 {"5.2", ""}});
}

// The check admits 1 to 6 for five items: whatever rounds to 6 shows problem 1.
TEST_F(SubMenuTest, ChapterProblemsBAdmitsSixForFiveItems) {
  ExpectSubMenu(rt, lessontest::EntryOf(UnitChapterProblemsB), "5", AllScreens(),
                {{"1", "ChapterBProblem1"},
                 {"2", "ChapterBProblem2"},
                 {"3", "ChapterBProblem3"},
                 {"4", "ChapterBProblem4"},
                 {"5", kLeaves},
                 {"6", "ChapterBProblem1"},
                 {"12/2", "ChapterBProblem1"},
                 {"5.5", "ChapterBProblem1"},
                 {"5.9", "ChapterBProblem1"},
                 {"2.4", "ChapterBProblem2"},
                 {"4.6", kLeaves},
                 {"0", ""},
                 {"7", ""},
                 {"-1", ""},
                 {"6.2", ""}});
}

TEST_F(SubMenuTest, ChapterProblemsBSixDrawsExactlyWhatOneDraws) {
  ASSERT_TRUE(RunWithKeys(rt, lessontest::EntryOf(UnitChapterProblemsB), Typed("1") + AnyKeys(3) + Typed("5")));
  const Recording one = RecordingOf(rt);
  ResetAllRecords();
  rt.ClearOps();
  rt.ClearFormulas();
  ASSERT_TRUE(RunWithKeys(rt, lessontest::EntryOf(UnitChapterProblemsB), Typed("6") + AnyKeys(3) + Typed("5")));
  ExpectSameRecording(one, RecordingOf(rt), OpsCompared::Count);
}

// The goals of unit 5 are drawn once on entry, not again when a screen
// returns to the sub-menu.
TEST_F(SubMenuTest, UsingSquareRootsGoalsOnlyOnEntry) {
  ASSERT_TRUE(RunWithKeys(rt, lessontest::EntryOf(UnitUsingSquareRoots),
                          Typed("1") + AnyKeys(4) + Typed("2") + AnyKeys(11) + Typed("0") + Typed("3")));
  EXPECT_EQ(CountOf(rt, "<めあて>"), 1);
  EXPECT_EQ(ScreensShown(rt), (std::vector<std::string>{"B5RatioFigure", "SquareDiagonalTask"}));
}

TEST_F(SubMenuTest, UsingSquareRootsGoals) {
  ShowUsingSquareRootsGoals();
  FormulaNote heading = Only(rt, "<めあて>");
  EXPECT_EQ(heading.x, 44);
  EXPECT_EQ(heading.y, 240);
  EXPECT_EQ(heading.colour, 3);
  FormulaNote aim = Only(rt, "B5用紙の縦と横の長さの比を求めよう。");
  EXPECT_EQ(aim.x, 76);
  EXPECT_EQ(aim.y, 305);
  EXPECT_EQ(aim.colour, 0);
  // The goals erase nothing.
  EXPECT_TRUE(OpsOf(OpKind::FilledBox).empty());
}

}  // namespace
