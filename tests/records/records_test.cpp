// The one reset puts every record and single field of every program back.
#include <gtest/gtest.h>

#include "records/records.h"

namespace {

TEST(Records, ResetReachesEveryProgramsState) {
  TextPen.PenX = 5;
  DrillMemory.NegatedConstant = 2;
  DrillMemory.DrillRadicand = 7;
  LessonLayout.BookmarkX = 3;
  NumberWork.FigX[40] = 1;
  NumberLineMarks.BelowLabelDrop = 2;
  FigurePanel.FigurePanelX = 880;
  GraphFrame.GraphScaleX = 2;
  GraphPlot.PlotLabel = "y=x";
  SlopeStep.RiseText = "0.5";
  AreaEntryDone = 1;
  DigitText = "2";

  ResetAllRecords();

  EXPECT_EQ(TextPen.PenX, 0);
  EXPECT_EQ(DrillMemory.NegatedConstant, 0);
  EXPECT_EQ(DrillMemory.DrillRadicand, 0);
  EXPECT_EQ(LessonLayout.BookmarkX, 0);
  EXPECT_EQ(NumberWork.FigX[40], 0);
  EXPECT_EQ(NumberLineMarks.BelowLabelDrop, 0);
  EXPECT_EQ(FigurePanel.FigurePanelX, 0);
  EXPECT_EQ(GraphFrame.GraphScaleX, 0);
  EXPECT_EQ(GraphPlot.PlotLabel, "");
  EXPECT_EQ(SlopeStep.RiseText, "");
  EXPECT_EQ(AreaEntryDone, 0);
  EXPECT_EQ(DigitText, "");
}

}  // namespace
