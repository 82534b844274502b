#include "lessons/lumrow/main_menu.h"

#include <gtest/gtest.h>

#include "lesson_kit.h"
#include "lessons/lumrow/lumrow.h"
#include "shell/shell.h"

namespace {

using lessontest::IsWholeScreenErase;

class LumrowMainMenuTest : public StartedUpTest {
 protected:
  void SetUp() override {
    StartedUpTest::SetUp();
    ProgramInfo.ProgramTitle = "Lumrow";
  }
  // Runs the menu on the typed keys; returns the dispatch numbers of the
  // units entered, or {-99} if the menu did not end through PsEND. Every unit
  // starts on a cleared screen.
  std::vector<long> Run(const std::string& keys) { return lessontest::RunMenuLoop(rt, RunLumrowMainMenu, keys); }
  int MenusDrawn() const { return lessontest::CountOf(rt, "＜Lumrow　メニュー＞"); }
};

TEST_F(LumrowMainMenuTest, DrawsPanelTitleItemsAndPrompt) {
  Run("8\r");
  const std::vector<DrawOp> boxes = OpsOf(OpKind::FilledBox);
  ASSERT_GE(boxes.size(), 3u);
  auto corners = [](const DrawOp& op) { return std::vector<float>{op.x1, op.y1, op.x2, op.y2, float(op.colour), float(op.fill)}; };
  EXPECT_EQ(corners(boxes[0]), (std::vector<float>{0, 54, 1440, 900, 15, 15}));
  EXPECT_EQ(corners(boxes[1]), (std::vector<float>{0, 0, 1760, 1800, 15, 15}));
  EXPECT_EQ(corners(boxes[2]), (std::vector<float>{22, 10, 1342, 610, 15, 10}));

  ASSERT_EQ(rt.Formulas().size(), 9u);
  lessontest::ExpectListed(rt.Formulas(), {
                                              {0, "＜Lumrow　メニュー＞", 264, 30, 15},
                                              {1, "1　平方根の加減", 44, 120, 13},
                                              {2, "2　分配・公式計算", 44, 180, 15},
                                              {3, "3　式の値", 44, 240, 13},
                                              {4, "4　P62(基本の問題)", 44, 300, 15},
                                              {5, "5　平方根の利用", 44, 360, 13},
                                              {6, "6　P66(平方根　章の問題A)", 44, 420, 15},
                                              {7, "7　P67(章の問題B)", 44, 480, 13},
                                              {8, "8　終了", 44, 540, 15},
                                          });
  // The prompt, then the eraser once the number is in.
  bool prompt = false;
  for (const DrawOp& op : OpsOf(OpKind::Text))
    if (op.x1 == 816 && op.y1 == 648 && op.text == "番" && op.colour == 0) prompt = true;
  EXPECT_TRUE(prompt);
  const DrawOp& last = Ops().back();
  EXPECT_EQ(corners(last), (std::vector<float>{816, 640, 1872, 690, 15, 15}));
}

TEST_F(LumrowMainMenuTest, Dispatch) {
  struct Case {
    const char* entry;
    std::vector<long> entered;  // dispatch numbers, before the closing 8
  };
  const std::vector<Case> cases = {
      {"8", {}},  {"16/2", {}},                                                  // the last item ends at once
      {"", {}},   {"0", {}},    {"9", {}},   {"-1", {}},  {"0.5", {}}, {"8.1", {}},  // redrawn
      {"2/3", {}}, {"5/0", {}}, {"5/", {}},  {"/", {}},                           // redrawn, no error
      {"1", {1}}, {"1.4", {1}}, {"2.6", {3}}, {"7", {7}}, {"7.6", {8}},
      {"3/2", {3}}, {"8/2", {8}},
  };
  for (const Case& c : cases) {
    rt.ClearOps();
    rt.ClearFormulas();
    const bool endsAtOnce = std::string(c.entry) == "8" || std::string(c.entry) == "16/2";
    EXPECT_EQ(Run(std::string(c.entry) + "\r" + (endsAtOnce ? "" : "8\r")), c.entered) << c.entry;
    EXPECT_EQ(MenusDrawn(), endsAtOnce ? 1 : 2) << c.entry;
    EXPECT_EQ(rt.KeysLeft(), 0u) << c.entry;
  }
  EXPECT_FALSE(ShowsErrorScreen());
}

TEST_F(LumrowMainMenuTest, LeavingAUnitRedrawsTheMenuFromAClearedScreen) {
  EXPECT_EQ(Run("1\r4\r1\r8\r"), (std::vector<long>{1, 4, 1}));
  EXPECT_EQ(MenusDrawn(), 4) << "the title is the same on every redraw";
  int clears = 0;
  for (const DrawOp& op : Ops()) clears += IsWholeScreenErase(op);
  EXPECT_EQ(clears, 4 + 3) << "one before each menu, one before each unit";
}

TEST_F(LumrowMainMenuTest, UnitEntries) {
  struct Case {
    long dispatch;
    UnitEntry entry;
  };
  const Case cases[] = {{1, &UnitAddSub},           {2, &UnitDistribFormula},   {3, &UnitValueOfExpressions},
                        {4, &UnitBasicProblemsP62}, {5, &UnitUsingSquareRoots}, {6, &UnitChapterProblemsA},
                        {7, &UnitChapterProblemsB}, {8, &UnitAddSub},           {0, &UnitAddSub},
                        {-3, &UnitAddSub},          {9999, &UnitAddSub}};
  for (const Case& c : cases) EXPECT_EQ(LumrowUnitFor(c.dispatch), c.entry) << c.dispatch;
}

TEST_F(LumrowMainMenuTest, LumrowRedrawsOnNineAndEndsOnEight) {
  rt.TypeKeys("9\r8\r");
  EXPECT_EQ(RunProgram(LumrowMain), 0);
  EXPECT_EQ(ProgramInfo.ProgramTitle, "Lumrow");
  EXPECT_EQ(rt.Title(), "Lumrow");
  EXPECT_EQ(MenusDrawn(), 2);
  EXPECT_EQ(rt.KeysLeft(), 0u);
}

}  // namespace
