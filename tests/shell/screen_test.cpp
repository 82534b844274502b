#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "shell/shell.h"
#include "shell_test_util.h"

namespace {

class ScreenTest : public ScriptedTest {};

TEST_F(ScreenTest, ClearWorkAreaAndClearBandRight) {
  TextPen.PenX = 5;
  ClearWorkArea();
  ASSERT_EQ(Ops().size(), 1u);
  EXPECT_EQ(CountFilledBoxes(Ops(), 0, 54, 1440, 900, 15, 15), 1);
  EXPECT_EQ(TextPen.PenX, 5);

  rt.ClearOps();
  AnswerField.InputX = 1056;
  AnswerField.InputY = 648;
  ClearBandRight();
  ASSERT_EQ(Ops().size(), 1u);
  EXPECT_EQ(CountFilledBoxes(Ops(), 1136, 576, 2576, 666, 15, 15), 1);
  EXPECT_EQ(TextPen.PenX, 1136);
  EXPECT_EQ(TextPen.PenY, 576);
}

TEST_F(ScreenTest, NumbersToTexts) {
  struct Case {
    int index;
    float value;
    const char* text;
  };
  const Case numbers[] = {{1, 0, "0"},         {2, -1, "-1"},          {3, 2.5f, "2.5"},     {4, 0.75f, ".75"},
                          {6, 12, "12"},       {7, -13, "-13"},        {8, std::sqrt(2.0f), "1.41421"},
                          {9, 1.732f, "1.732"}, {10, 3.7f * 3.7f, "13.69"}, {11, 4.0f / 3, "1.33333"},
                          {80, -0.5f, "-.5"}};
  const Case aux[] = {{1, 0.1428571f, ".142857"}, {2, 1.0f / 7, ".142857"}, {40, 7, "7"}};
  for (const Case& c : numbers) NumberWork.NumArr[c.index] = c.value;
  for (const Case& c : aux) NumberWork.AuxArr[c.index] = c.value;
  NumberWork.NumText[5] = "lesson text";
  NumberWork.NumText[0] = "kept";
  NumberWork.AuxText[0] = "kept too";
  NumberWork.NumArr[0] = 99;
  DrillMemory.LoopIndex = 17;

  NumbersToTexts();

  for (const Case& c : numbers) EXPECT_EQ(NumberWork.NumText[c.index], c.text) << "NumArr " << c.index;
  for (const Case& c : aux) EXPECT_EQ(NumberWork.AuxText[c.index], c.text) << "AuxArr " << c.index;
  EXPECT_EQ(NumberWork.NumText[5], "0") << "a lesson's text is replaced";
  EXPECT_EQ(NumberWork.AuxText[39], "0");
  EXPECT_EQ(NumberWork.NumText[0], "kept");
  EXPECT_EQ(NumberWork.AuxText[0], "kept too");
  EXPECT_EQ(TextPen.WorkText, NumberWork.AuxText[40]);
  EXPECT_EQ(DrillMemory.LoopIndex, 17);
  EXPECT_TRUE(Ops().empty());
}

}  // namespace
