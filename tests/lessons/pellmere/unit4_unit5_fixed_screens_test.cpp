// Every fixed screen of units 4 and 5: its exact key waits, and the same
// picture however it is entered.
#include <string>
#include <vector>

#include "units4to5_support.h"

namespace {

using namespace units45;

class Units45FixedScreensTest : public ScriptedTest {};

// Each screen needs exactly its key presses and returns after the last with
// no wait of its own.
TEST_F(Units45FixedScreensTest, ExactKeyWaits) {
  for (const FixedScreen& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    EXPECT_FALSE(RunWithKeys(rt, s.screen, AnyKeys(s.waits - 1))) << "returned before its last wait";
    ResetAllRecords();
    rt.ClearFormulas();
    EXPECT_TRUE(RunsWithExactly(rt, s.screen, s.waits));
    EXPECT_EQ(CountOf(rt, s.signature), 1);
  }
}

// Every screen sets what it reads: entered after another screen, with the
// layout, the bookmarks, the marks' fields, the panel and the pen disturbed,
// it draws the same picture.
TEST_F(Units45FixedScreensTest, SamePictureHoweverEntered) {
  for (const FixedScreen& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    FE_SETDRAWWIDTH(3);
    ASSERT_TRUE(RunsWithExactly(rt, s.screen, s.waits));
    const std::vector<FormulaNote> first = rt.Formulas();
    const std::vector<DrawOp> firstOps = rt.Ops();

    ASSERT_TRUE(RunsWithExactly(rt, Question7Answers, 4));
    LessonLayout.LabelColumn = 777;
    LessonLayout.LeftMargin = 555;
    LessonLayout.LineY = 333;
    LessonLayout.LineEndX = 999;
    LessonLayout.BookmarkX = LessonLayout.SecondBookmarkX = 444;
    LessonLayout.BookmarkY = LessonLayout.SecondBookmarkY = 222;
    NumberLineMarks.BelowLabelDrop = 2.5f;
    NumberLineMarks.FirstLabelLength = NumberLineMarks.SecondLabelLength = 9;
    FigurePanel.FigurePanelX = FigurePanel.FigurePanelY = 11;
    NumberWork.RowX[1] = NumberWork.RowY[1] = NumberWork.RowY[2] = 123;
    GridFrame.GridCell = 7;
    rt.ClearOps();
    rt.ClearFormulas();
    FE_SETDRAWWIDTH(3);
    ASSERT_TRUE(RunsWithExactly(rt, s.screen, s.waits));

    ASSERT_EQ(rt.Formulas().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(rt.Formulas()[i].text, first[i].text);
      EXPECT_FLOAT_EQ(rt.Formulas()[i].x, first[i].x) << first[i].text;
      EXPECT_FLOAT_EQ(rt.Formulas()[i].y, first[i].y) << first[i].text;
      EXPECT_EQ(rt.Formulas()[i].colour, first[i].colour) << first[i].text;
    }
    ASSERT_EQ(rt.Ops().size(), firstOps.size());
    for (size_t i = 0; i < firstOps.size(); ++i) {
      EXPECT_EQ(rt.Ops()[i].kind, firstOps[i].kind);
      EXPECT_FLOAT_EQ(rt.Ops()[i].x1, firstOps[i].x1);
      EXPECT_FLOAT_EQ(rt.Ops()[i].y1, firstOps[i].y1);
      EXPECT_EQ(rt.Ops()[i].penWidth, firstOps[i].penWidth);
    }
  }
}

}  // namespace
