// The sub-menus of Lumrow's units 4 to 7: which typed entries reach which
// screen, which show the item line again and which leave for the main menu.

#include "lumrow_support.h"

namespace {

using namespace lessontest;  // the lesson test kit
using namespace lumrowtest;  // Lumrow's screens and walk

// `screen` is the screen the entry reaches; "" an entry that shows the item
// line again; kLeaves the last item, which returns to the main menu.
constexpr const char* kLeaves = "leaves";
struct MenuRow {
  std::string entry;
  std::string screen;
};

class SubMenuTest : public ScriptedTest {
 protected:
  // Types each entry on a fresh start of the unit: the entry, the key waits of
  // the screen it should reach, and then the last item.
  void CheckMenu(void (*unit)(), const std::string& lastItem, const std::vector<MenuRow>& rows) {
    for (const MenuRow& row : rows) {
      SCOPED_TRACE("entry " + row.entry);
      ResetAllRecords();
      rt.ClearOps();
      rt.ClearFormulas();
      bool leaves = row.screen == kLeaves;
      std::string keys = Typed(row.entry);
      if (!leaves) {
        if (!row.screen.empty()) keys += AnyKeys(ScreenNamed(row.screen).waits);
        keys += Typed(lastItem);
      }
      ASSERT_TRUE(RunWithKeys(rt, unit, keys)) << "the unit did not return";
      EXPECT_EQ(rt.KeysLeft(), 0u);
      std::vector<std::string> expected;
      if (!leaves && !row.screen.empty()) expected.push_back(row.screen);
      EXPECT_EQ(ScreensShown(rt), expected);
      // Each pass of the loop clears the bottom band once.
      EXPECT_EQ(FilledBoxesAt(rt, 0, 657, 992, 720).size(), leaves ? 1u : 2u);
    }
  }
};

TEST_F(SubMenuTest, BasicProblemsP62) {
  CheckMenu(UnitBasicProblemsP62, "5",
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
  CheckMenu(UnitUsingSquareRoots, "3",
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
  CheckMenu(UnitChapterProblemsA, "5",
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
  CheckMenu(UnitChapterProblemsB, "5",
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
  ASSERT_TRUE(RunWithKeys(rt, UnitChapterProblemsB, Typed("1") + AnyKeys(3) + Typed("5")));
  std::vector<FormulaNote> one = rt.Formulas();
  size_t opsOne = rt.Ops().size();
  ResetAllRecords();
  rt.ClearOps();
  rt.ClearFormulas();
  ASSERT_TRUE(RunWithKeys(rt, UnitChapterProblemsB, Typed("6") + AnyKeys(3) + Typed("5")));
  ASSERT_EQ(rt.Formulas().size(), one.size());
  for (size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(rt.Formulas()[i].text, one[i].text);
    EXPECT_EQ(rt.Formulas()[i].x, one[i].x);
    EXPECT_EQ(rt.Formulas()[i].y, one[i].y);
  }
  EXPECT_EQ(rt.Ops().size(), opsOne);
}

// The goals of unit 5 are drawn once on entry, not again when a screen
// returns to the sub-menu.
TEST_F(SubMenuTest, UsingSquareRootsGoalsOnlyOnEntry) {
  ASSERT_TRUE(RunWithKeys(rt, UnitUsingSquareRoots, Typed("1") + AnyKeys(4) + Typed("2") + AnyKeys(11) + Typed("0") +
                                                    Typed("3")));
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
