// Every fixed screen of units 4 and 5: its exact key waits, and the same
// picture however it is entered.
#include <string>
#include <vector>

#include "same_recording.h"
#include "units4to5_support.h"

namespace {

using namespace units45;

class Units45FixedScreensTest : public ScriptedTest {};

// Each screen needs exactly its key presses and returns after the last with
// no wait of its own.
TEST_F(Units45FixedScreensTest, ExactKeyWaits) {
  for (const ScreenRow& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    rt.ClearFormulas();
    ExpectTakesExactly(rt, s.screen, AnyKeys(s.waits), [&] { EXPECT_EQ(CountOf(rt, s.signature), 1); });
  }
}

// Every screen sets what it reads: entered after another screen, with the
// layout, the bookmarks, the marks' fields, the panel and the pen disturbed,
// it draws the same picture.
TEST_F(Units45FixedScreensTest, SamePictureHoweverEntered) {
  for (const ScreenRow& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    ExpectSameHoweverEntered(
        rt,
        [&] {
          FE_SETDRAWWIDTH(3);
          return RunsWithExactly(rt, s.screen, s.waits);
        },
        [&] {
          ASSERT_TRUE(RunsWithExactly(rt, Question7Answers, 4));
          DisturbLayout();
          LessonLayout.BookmarkX = LessonLayout.SecondBookmarkX = 444;
          LessonLayout.BookmarkY = LessonLayout.SecondBookmarkY = 222;
          NumberLineMarks.BelowLabelDrop = 2.5f;
          NumberLineMarks.FirstLabelLength = NumberLineMarks.SecondLabelLength = 9;
          FigurePanel.FigurePanelX = FigurePanel.FigurePanelY = 11;
          NumberWork.RowX[1] = NumberWork.RowY[1] = NumberWork.RowY[2] = 123;
          GridFrame.GridCell = 7;
        },
        FormulasKept::All, OpsCompared::KindsPlacesAndPens);
  }
}

}  // namespace
