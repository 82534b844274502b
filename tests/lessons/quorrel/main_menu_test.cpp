// Quorrel's main menu: its panel and lines, the prompt drawn twice, and the
// decision table of the typed entry (the value ends or passes the range test,
// the leading number of the text picks the unit).
#include "lessons/quorrel/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "lesson_kit.h"
#include "lessons/quorrel/quorrel.h"
#include "shell/shell.h"

namespace {

using lessontest::IsWholeScreenErase;
using lessontest::Typed;

// The heading's first typeset run (its l is drawn upright on its own).
constexpr const char* kTitle = "＜Quorre";

class QuorrelMainMenuTest : public StartedUpTest {
 protected:
  void SetUp() override {
    StartedUpTest::SetUp();
    ProgramInfo.ProgramTitle = "Quorrel";
  }
  // The dispatch numbers the menu hands on, or {-99} when it did not end.
  std::vector<long> Run(const std::string& keys) { return lessontest::RunMenuLoop(rt, RunQuorrelMainMenu, keys); }
  int MenusDrawn() const { return lessontest::CountOf(rt, kTitle); }
  int WholeScreenErases() const {
    int n = 0;
    for (const DrawOp& op : Ops()) n += IsWholeScreenErase(op);
    return n;
  }
};

TEST_F(QuorrelMainMenuTest, DrawsPanelTitleSevenLinesAndThePromptTwice) {
  Run(Typed("7"));
  const std::vector<DrawOp> boxes = OpsOf(OpKind::FilledBox);
  ASSERT_GE(boxes.size(), 3u);
  auto corners = [](const DrawOp& op) {
    return std::vector<float>{op.x1, op.y1, op.x2, op.y2, float(op.colour), float(op.fill)};
  };
  EXPECT_EQ(corners(boxes[0]), (std::vector<float>{0, 54, 1440, 900, 15, 15}));
  EXPECT_EQ(corners(boxes[1]), (std::vector<float>{0, 0, 1760, 1800, 15, 15}));
  EXPECT_EQ(corners(boxes[2]), (std::vector<float>{22, 10, 1342, 610, 15, 10}));

  const std::vector<FormulaNote> expected = {
      {kTitle, 264, 30, 15},
      {"　メニュー＞", 264 + 34 + 6 * 27 + 27, 30, 15},  // after "＜Quorre" and the upright l
      {"1　! ﾝの積と商", 44, 120, 13},
      {"2　a!bﾝ", 44, 180, 15},
      {"3　近似値", 44, 240, 13},
      {"4　分母の有理化", 44, 300, 15},
      {"5　乗除工夫", 44, 360, 13},
      {"6　", 44, 420, 15},
      {"7　終了", 44, 480, 13},
  };
  ASSERT_EQ(rt.Formulas().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const FormulaNote& f = rt.Formulas()[i];
    EXPECT_EQ(f.text, expected[i].text);
    EXPECT_TRUE(f.x == expected[i].x && f.y == expected[i].y && f.colour == expected[i].colour) << expected[i].text;
  }
  // The prompt as plain text, then again by the entry, both at (816, 648) in colour 0.
  int prompts = 0;
  for (const DrawOp& op : OpsOf(OpKind::Text))
    if (op.x1 == 816 && op.y1 == 648 && op.text == "番" && op.colour == 0) ++prompts;
  EXPECT_EQ(prompts, 2);
  // The prompt and the entry erased once the number is in.
  EXPECT_EQ(corners(Ops().back()), (std::vector<float>{816, 640, 1872, 690, 15, 15}));
}

// Each entry is followed by 7 where it does not end the menu itself.
TEST_F(QuorrelMainMenuTest, DecisionTable) {
  struct Case {
    const char* entry;
    bool ends;                  // the entry itself ends the program
    std::vector<long> entered;  // dispatch numbers handed on after the erase
  };
  const std::vector<Case> cases = {
      // The value 7 ends, however it is typed.
      {"7", true, {}}, {"07", true, {}}, {"7/1", true, {}}, {"14/2", true, {}},
      // Values below 1 or above 7: the menu again, without the erase.
      {"", false, {}}, {"0", false, {}}, {"-3", false, {}}, {"0.9", false, {}}, {"8", false, {}},
      {"7.1", false, {}},
      // A zero divisor gives the value 0.
      {"4/0", false, {}}, {"4/", false, {}}, {"/", false, {}},
      // Passed on: the leading number of the text, rounded.
      {"1", false, {1}}, {"2", false, {2}}, {"3", false, {3}}, {"4", false, {4}}, {"5", false, {5}},
      {"6", false, {6}}, {"4/2", false, {4}}, {"8/2", false, {8}}, {"6.7", false, {7}},
      {"9999/9999", false, {9999}}, {"-999/-999", false, {-999}}, {"1.4", false, {1}}, {"1.6", false, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
    rt.ClearOps();
    rt.ClearFormulas();
    EXPECT_EQ(Run(Typed(c.entry) + (c.ends ? "" : Typed("7"))), c.entered);
    EXPECT_EQ(MenusDrawn(), c.ends ? 1 : 2);
    // One erase for each menu drawn, and one more before a unit.
    EXPECT_EQ(WholeScreenErases(), MenusDrawn() + static_cast<int>(c.entered.size()));
    EXPECT_EQ(rt.KeysLeft(), 0u);
  }
  EXPECT_FALSE(ShowsErrorScreen());
}

// The choice over the five units: any other number names none, and the menu is drawn again.
TEST_F(QuorrelMainMenuTest, UnitEntries) {
  struct Case {
    long dispatch;
    UnitEntry entry;
  };
  const Case cases[] = {{1, UnitProductsQuotients}, {2, UnitSimplifyForm}, {3, UnitApproximateCalculation},
                        {4, UnitRationalise},       {5, UnitMulDivTricks}, {6, nullptr},
                        {7, nullptr},               {8, nullptr},          {0, nullptr},
                        {-999, nullptr},            {9999, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(QuorrelUnitFor(c.dispatch), c.entry) << c.dispatch;
}

// Through the program: unit 1 entered, left by ⑨, entered again; each time
// the goals are drawn, and the menu comes back on an erased screen.
TEST_F(QuorrelMainMenuTest, LeavingUnit1RedrawsTheMenuOnAnErasedScreen) {
  rt.TypeKeys(Typed("1") + Typed("9") + Typed("1") + Typed("9") + Typed("7"));
  EXPECT_EQ(RunProgram(QuorrelMain), 0);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(MenusDrawn(), 3);
  const std::vector<FormulaNote> goals = lessontest::FormulasWith(rt, "<めあて>");
  ASSERT_EQ(goals.size(), 2u);
  for (const FormulaNote& g : goals) EXPECT_TRUE(g.x == 44 && g.y == 240 && g.colour == 3);
  // Before every title: the work area and the whole screen erased, then the panel.
  const std::vector<DrawOp>& ops = Ops();
  int titles = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != OpKind::Text || ops[i].text != "＜" || ops[i].y1 != 30) continue;
    ++titles;
    ASSERT_GE(i, 3u);
    EXPECT_TRUE(IsWholeScreenErase(ops[i - 2])) << "menu " << titles;
    EXPECT_EQ(ops[i - 1].fill, 10) << "menu " << titles;
  }
  EXPECT_EQ(titles, 3);
}

TEST_F(QuorrelMainMenuTest, ZeroDivisorsAndOutOfRangeNumbersNeverReachTheErrorScreen) {
  rt.TypeKeys(Typed("4/0") + Typed("/") + Typed("9999/9999") + Typed("-999/-999") + Typed("6") + Typed("7"));
  EXPECT_EQ(RunProgram(QuorrelMain), 0);
  EXPECT_FALSE(ShowsErrorScreen());
  EXPECT_EQ(MenusDrawn(), 6);
}

}  // namespace
