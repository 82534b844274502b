// Pellmere's main menu: its panel, the prompt drawn before the entry draws it
// again, the dispatch on the rounded value of the entry (a/b is the
// quotient), the erase before a unit, and the menu drawn afresh when a unit
// is left.
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::IsWholeScreenErase;

class PellmereMainMenuTest : public StartedUpTest {
 protected:
  void SetUp() override {
    StartedUpTest::SetUp();
    ProgramInfo.ProgramTitle = "Pellmere";
  }
  // Runs the menu on the keys: true when it ended the program (PsEND).
  bool Ends(const std::string& keys) {
    rt.TypeKeys(keys);
    try {
      PellmereMainMenu();
    } catch (const ProgramEnd&) {
      return true;
    } catch (const ScriptExhausted&) {
    }
    return false;
  }
  int MenusDrawn() const { return lessontest::CountOf(rt, "＜Pe"); }
};

TEST_F(PellmereMainMenuTest, PanelTitleAndItems) {
  ASSERT_TRUE(Ends(Typed("8")));
  lessontest::ExpectPlaced(rt, {
                                   // The heading in two runs about the upright l's: "＜Pe" 88 wide,
                                   // then the two l's 27 each.
                                   {"＜Pe", 0, 264, 30, 15},
                                   {"mere　メニュー＞", 0, 264 + 88 + 2 * 27, 30, 15},
                                   {"1　導入", 0, 44, 120, 13},
                                   {"2　平方根の意味", 0, 44, 180, 15},
                                   {"3　(!aﾝ)^2,!a^2ﾝ", 0, 44, 240, 13},
                                   {"4　平方根の大小", 0, 44, 300, 15},
                                   {"5　有理数と無理数", 0, 44, 360, 13},
                                   {"6　P50(基本の問題)", 0, 44, 420, 15},
                                   {"7　平方根の近似値", 0, 44, 480, 13},
                                   {"8　終了", 0, 44, 540, 15},
                               });
  EXPECT_EQ(rt.Formulas().size(), 10u);
  // The work area, the whole screen, then the panel (border 15, fill 10).
  const std::vector<DrawOp> boxes = OpsOf(OpKind::FilledBox);
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 54, 1440, 900).size(), 1u);
  EXPECT_TRUE(IsWholeScreenErase(boxes[1]));
  EXPECT_EQ(boxes[2].x1, 22);
  EXPECT_EQ(boxes[2].y2, 610);
  EXPECT_EQ(boxes[2].x2, 1342);
  EXPECT_EQ(boxes[2].fill, 10);
  EXPECT_EQ(boxes[2].colour, 15);
}

// The prompt stands twice at (816, 648) on every visit: once as plain text,
// once more as the entry starts, and is erased once the number is in.
TEST_F(PellmereMainMenuTest, PromptDrawnTwiceOnEveryVisit) {
  ASSERT_TRUE(Ends(Typed("9") + Typed("8")));
  EXPECT_EQ(MenusDrawn(), 2);
  int prompts = 0;
  for (const DrawOp& op : OpsOf(OpKind::Text))
    prompts += op.text == "番" && op.x1 == 816 && op.y1 == 648 && op.colour == 0;
  EXPECT_EQ(prompts, 4);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 816, 640, 1872, 690).size(), 2u);
}

TEST_F(PellmereMainMenuTest, Dispatch) {
  struct Case {
    const char* entry;
    bool ends;               // the program ends at once
    std::vector<int> units;  // else the units entered before the menu is drawn again
  };
  const std::vector<Case> cases = {
      // The end, by value.
      {"8", true, {}},
      {"16/2", true, {}},
      {"8.0", true, {}},
      {"24/3", true, {}},
      // Outside 1 to 8: drawn again, no message and no error.
      {"", false, {}},
      {"0", false, {}},
      {"9", false, {}},
      {"-1", false, {}},
      {"0.5", false, {}},
      {"0.99", false, {}},
      {"8.1", false, {}},
      {"2/3", false, {}},
      {"5/0", false, {}},
      {"/", false, {}},
      // The rounded value, halves away from zero.
      {"1", false, {1}},
      {"1.4", false, {1}},
      {"1.5", false, {2}},
      {"2", false, {2}},
      {"3/2", false, {2}},
      {"2.4", false, {2}},
      {"2.5", false, {3}},
      {"5/2", false, {3}},
      {"3", false, {3}},
      {"6/2", false, {3}},
      {"3.4", false, {3}},
      {"9/3", false, {3}},
      // A value from 7.5 to 8 rounds to 8, which names no unit: unit 1.
      {"7.5", false, {1}},
      {"15/2", false, {1}},
      {"7.6", false, {1}},
      {"7.99", false, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
    lessontest::ResetAsStarted();
    ProgramInfo.ProgramTitle = "Pellmere";
    rt.ClearOps();
    rt.ClearFormulas();
    std::string keys = Typed(c.entry);
    if (!c.ends) {
      for (int unit : c.units) keys += Typed(LastItem(unit));
      keys += Typed("8");
    }
    EXPECT_TRUE(Ends(keys));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_EQ(UnitsEntered(rt), c.units);
    EXPECT_EQ(MenusDrawn(), c.ends ? 1 : 2);
    EXPECT_FALSE(ShowsErrorScreen());
  }
}

// Units 4 to 7 by the rounded value: each is entered on the erased screen
// and left by its last item. Units 4, 5 and 7 show their goals; unit 6 has
// none and starts on its item line ("P50基本の問題…", plain text at (16, 666)).
TEST_F(PellmereMainMenuTest, LaterUnitsByTheRoundedValue) {
  struct Case {
    const char* entry;
    int unit;
    const char* lastItem;
  };
  const Case cases[] = {{"4", 4, "7"}, {"3.5", 4, "7"}, {"4.5", 5, "8"}, {"10/2", 5, "8"}, {"6", 6, "3"},
                        {"5.5", 6, "3"}, {"6.6", 7, "8"}, {"7", 7, "8"},  {"14/2", 7, "8"}};
  const char* aims[] = {"!　ﾝのついた数の大小関係を調べよう。", "有理数と無理数を分類しよう。", nullptr,
                        " 平方根を近似値で表そう。"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    rt.ClearOps();
    rt.ClearFormulas();
    EXPECT_TRUE(Ends(Typed(c.entry) + Typed(c.lastItem) + Typed("8")));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_TRUE(UnitsEntered(rt).empty());
    for (int unit = 4; unit <= 7; ++unit) {
      if (unit == 6) continue;
      const int shown = static_cast<int>(lessontest::FormulasWith(rt, aims[unit - 4]).size());
      EXPECT_EQ(shown, unit == c.unit ? 1 : 0) << "goals of unit " << unit;
    }
    int unit6Lines = 0;
    for (const DrawOp& op : Ops()) unit6Lines += op.kind == OpKind::Text && op.text == "Ｐ" && op.x1 == 16 && op.y1 == 666;
    EXPECT_EQ(unit6Lines, c.unit == 6 ? 1 : 0);
    EXPECT_EQ(MenusDrawn(), 2);
    // The screen is erased straight after the entry, before the unit draws.
    size_t i = 0;
    while (i < Ops().size() && !(Ops()[i].kind == OpKind::FilledBox && Ops()[i].x1 == 816 && Ops()[i].y1 == 640)) ++i;
    ASSERT_LT(i + 1, Ops().size());
    EXPECT_TRUE(IsWholeScreenErase(Ops()[i + 1]));
  }
}

// A unit starts on the erased screen: the erase follows the entry at once,
// and unit 1's goals stand on it at (44, 240) and (76, 305).
TEST_F(PellmereMainMenuTest, UnitStartsOnAnErasedScreen) {
  ASSERT_TRUE(Ends(Typed("1") + Typed("5") + Typed("8")));
  const std::vector<DrawOp>& ops = Ops();
  size_t entryErased = 0;
  while (entryErased < ops.size() && !(ops[entryErased].kind == OpKind::FilledBox && ops[entryErased].x1 == 816))
    ++entryErased;
  ASSERT_LT(entryErased + 1, ops.size());
  EXPECT_TRUE(IsWholeScreenErase(ops[entryErased + 1]));
  lessontest::ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {AimOf(1), 0, 76, 305, 0}});
}

// Leaving a unit by its last item draws the whole menu again on an erased
// screen: the work area and the whole screen erased, then panel and items.
TEST_F(PellmereMainMenuTest, LeavingAUnitDrawsTheMenuAfresh) {
  for (int unit = 1; unit <= 3; ++unit) {
    SCOPED_TRACE(unit);
    rt.ClearOps();
    rt.ClearFormulas();
    ASSERT_TRUE(Ends(Typed(std::to_string(unit)) + Typed(LastItem(unit)) + Typed("8")));
    EXPECT_EQ(UnitsEntered(rt), std::vector<int>{unit});
    EXPECT_EQ(MenusDrawn(), 2);
    EXPECT_EQ(lessontest::CountOf(rt, "8　終了"), 2);
    // The last sub-menu band clear, then the menu's two erases.
    const std::vector<DrawOp>& ops = Ops();
    size_t band = ops.size();
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].kind == OpKind::FilledBox && ops[i].x1 == 0 && ops[i].y1 == 657 && ops[i].x2 == 992) band = i;
    ASSERT_LT(band + 2, ops.size());
    EXPECT_EQ(ops[band + 1].y1, 54);
    EXPECT_EQ(ops[band + 1].x2, 1440);
    EXPECT_TRUE(IsWholeScreenErase(ops[band + 2]));
  }
}

TEST_F(PellmereMainMenuTest, ProgramRedrawsOnNineAndEndsOnEight) {
  rt.TypeKeys(Typed("9") + Typed("8"));
  EXPECT_EQ(RunProgram(PellmereMain), 0);
  EXPECT_EQ(ProgramInfo.ProgramTitle, "Pellmere");
  EXPECT_EQ(rt.Title(), "Pellmere");
  EXPECT_EQ(MenusDrawn(), 2);
  EXPECT_EQ(rt.KeysLeft(), 0u);
}

}  // namespace
