#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/shell.h"
#include "shell_test_util.h"

namespace {

class PromptsTest : public StartedUpTest {
 protected:
  bool ErasedAfterwards(float x1, float y1, float x2, float y2) const {
    return FindFilledBox(Ops(), x1, y1, x2, y2, 15, 15) >= 0;
  }
};

TEST_F(PromptsTest, MenuNumberInputLeavesItsPromptForTheEraser) {
  rt.TypeKeys("16/2\r");
  MenuNumberInput();
  EXPECT_EQ(PlainRunAt(Ops(), 816, 648, 0), "番号を入力して下さい。");
  EXPECT_EQ(AnswerField.AnswerText, "16/2");
  EXPECT_EQ(AnswerField.AnswerValue, 8);
  EXPECT_EQ(TextPen.MarkupText, "");
  EXPECT_EQ(TextPen.InkColour, 5);
  EXPECT_FALSE(ErasedAfterwards(816, 640, 1872, 690));

  rt.ClearOps();
  EraseMenuNumberInput();
  ASSERT_EQ(Ops().size(), 1u);
  EXPECT_EQ(CountFilledBoxes(Ops(), 816, 640, 1872, 690, 15, 15), 1);
}

TEST_F(PromptsTest, BottomMenuInputDrawsTheLinePlainAndLeavesIt) {
  TextPen.MarkupText = "①√2　②終了";
  rt.TypeKeys("2\r");
  BottomMenuInput();
  EXPECT_EQ(PlainRunAt(Ops(), 16, 666, 0), "①√２　②終了") << "half-width 2 shown full width, no radical";
  EXPECT_EQ(TextPen.MarkupText, "");
  EXPECT_EQ(AnswerField.AnswerValue, 2);
  for (const DrawOp& op : OpsOf(OpKind::FilledBox)) EXPECT_GT(op.x1, 900) << "the line stays on the screen";

  rt.ClearOps();
  ClearBottomBand();
  ASSERT_EQ(Ops().size(), 1u);
  EXPECT_EQ(CountFilledBoxes(Ops(), 0, 657, 992, 720, 15, 15), 1);
}

TEST_F(PromptsTest, NextStepPrompt) {
  FE_SETDRAWWIDTH(4);
  TextPen.InkColour = 7;
  LessonLayout.LineEndX = 300;
  rt.TypeKeys("1\r");
  NextStepPrompt();

  const int box = FindFilledBox(Ops(), 96, 639, 400, 675, 13, 12);
  ASSERT_GE(box, 0);
  EXPECT_EQ(Ops()[box].penWidth, 2);
  EXPECT_EQ(PlainRunAt(Ops(), 128, 648, 9), "次のステップは１を入力。");
  const int entryErase = FindFilledBox(Ops(), 1008, 639, 1168, 666, 15, 15, box);
  const int boxErase = FindFilledBox(Ops(), 96, 639, 400, 675, 15, 15, box);
  ASSERT_GE(entryErase, 0);
  EXPECT_EQ(boxErase, static_cast<int>(Ops().size()) - 1);
  EXPECT_LT(entryErase, boxErase);

  EXPECT_EQ(AnswerField.AnswerValue, 1);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 4);
  EXPECT_EQ(TextPen.SavedPenWidth, 4);
  EXPECT_EQ(TextPen.InkColour, 5) << "not restored";
  EXPECT_EQ(LessonLayout.LineEndX, 300);

  rt.TypeKeys("\r");
  NextStepPrompt();
  EXPECT_EQ(TextPen.InkColour, 0);
  EXPECT_EQ(AnswerField.AnswerValue, 0);
}

TEST_F(PromptsTest, NextStepPromptWithZeroDivisorGivesZero) {
  for (const char* keys : {"5/0\r", "5/\r", "/\r"}) {
    rt.TypeKeys(keys);
    NextStepPrompt();
    EXPECT_EQ(AnswerField.AnswerValue, 0) << keys;
  }
  EXPECT_FALSE(ShowsErrorScreen());
}

TEST_F(PromptsTest, WaitAnyKeyReturnsOnAnyKeyAndRestoresTheCaller) {
  for (const char* key : {"\r", "\b", "a", "5", " ", "\x0c"}) {
    rt.ClearOps();
    FE_SETDRAWWIDTH(1);
    TextPen.InkColour = 6;
    AnswerField.AnswerText = "12";
    AnswerField.AnswerValue = 12;
    NumberWork.NumArr[1] = 9;
    rt.PushPoll("");
    rt.PushPoll("");
    rt.PushPoll(key);
    rt.PushPoll("z");
    WaitAnyKey();
    EXPECT_EQ(rt.KeysLeft(), 1u) << "one key taken";
    while (rt.KeysLeft()) PfINKEY24();

    const int box = FindFilledBox(Ops(), 96, 657, 400, 693, 13, 4);
    ASSERT_GE(box, 0);
    EXPECT_EQ(Ops()[box].penWidth, 3);
    EXPECT_EQ(PlainRunAt(Ops(), 128, 666, 9), "何かキーを押して下さい。");
    EXPECT_EQ(OpsOf(OpKind::Text).size(), 12u) << "the key is not shown";
    EXPECT_EQ(FindFilledBox(Ops(), 0, 657, 400, 693, 15, 15), static_cast<int>(Ops().size()) - 1);

    EXPECT_EQ(TextPen.InkColour, 6);
    EXPECT_EQ(FE_GETDRAWWIDTH(), 1);
    EXPECT_EQ(TextPen.SavedPenWidth, 1);
    EXPECT_EQ(TextPen.PenX, 320);
    EXPECT_EQ(TextPen.PenY, 666);
    EXPECT_EQ(TextPen.MarkupText, "");
    EXPECT_EQ(AnswerField.AnswerText, "12");
    EXPECT_EQ(AnswerField.AnswerValue, 12);
    EXPECT_EQ(NumberWork.NumArr[1], 9);
  }
}

TEST_F(PromptsTest, WaitKeyWithMessageUsesTheWiderBoxAndErasesTheBand) {
  TextPen.InkColour = 3;
  TextPen.MarkupText = "つぎへ";
  rt.TypeKeys("q");
  WaitKeyWithMessage();
  EXPECT_GE(FindFilledBox(Ops(), 16, 657, 496, 693, 13, 4), 0);
  EXPECT_EQ(PlainRunAt(Ops(), 48, 666, 9), "つぎへ");
  EXPECT_EQ(FindFilledBox(Ops(), 0, 657, 992, 720, 15, 15), static_cast<int>(Ops().size()) - 1);
  EXPECT_EQ(TextPen.InkColour, 3);
  EXPECT_EQ(TextPen.PenX, 96);
  EXPECT_EQ(TextPen.PenY, 666);
}

TEST_F(PromptsTest, FlushKeysDiscardsPendingKeysUpToTheFirstEmptyPoll) {
  rt.TypeKeys("ab\r");
  rt.PushPoll("");
  rt.TypeKeys("c");
  AnswerField.AnswerText = "4";
  FlushKeys();
  EXPECT_EQ(rt.KeysLeft(), 1u);
  EXPECT_TRUE(Ops().empty());
  EXPECT_EQ(AnswerField.AnswerText, "4");
}

}  // namespace
