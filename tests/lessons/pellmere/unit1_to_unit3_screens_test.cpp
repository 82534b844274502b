// Every screen of Pellmere's units 1 to 3: its key waits and prompts, its
// first drawing (the page erase), the pen width it leaves for the next
// screen, and the same picture however it is entered.
#include <map>

#include "units1to3_support.h"

namespace {

using namespace pellmeretest;

class Units1to3Screens : public ScriptedTest {};

// The screen takes exactly its waits and prompts: one key fewer and it has
// not returned; with its keys it returns having used them all.
TEST_F(Units1to3Screens, KeyWaitsAndPrompts) {
  for (const ScreenCase& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    rt.ClearOps();
    ASSERT_TRUE(lessontest::RunWithKeys(rt, s.screen, s.keys));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_EQ(WaitBoxes(rt), s.waits);
    EXPECT_EQ(PromptBoxes(rt), s.prompts);
    EXPECT_EQ(lessontest::CountOf(rt, s.signature), 1);
    ResetAllRecords();
    EXPECT_FALSE(lessontest::RunWithKeys(rt, s.screen, s.keys.substr(0, s.keys.size() - 1)));
  }
}

// The first drawing is the screen's erase from the top-left corner, down past
// the bottom band; every screen that sets a figure pen leaves it 5 wide.
TEST_F(Units1to3Screens, ErasesFirstAndLeavesItsPen) {
  const std::map<std::string, std::pair<float, float>> pages = {{"RadicalSign", {1320, 1500}}};
  const std::map<std::string, int> keepsPen = {{"DecimalPlaces", 3}, {"Problem1", 3}, {"Problem3", 3}};
  for (const ScreenCase& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    rt.ClearOps();
    FE_SETDRAWWIDTH(3);
    ASSERT_TRUE(lessontest::RunWithKeys(rt, s.screen, s.keys));
    auto page = pages.find(s.name);
    const std::pair<float, float> size = page == pages.end() ? std::pair<float, float>{1760, 1800} : page->second;
    ASSERT_FALSE(rt.Ops().empty());
    const DrawOp& erase = rt.Ops().front();
    EXPECT_EQ(erase.kind, OpKind::FilledBox);
    EXPECT_EQ(erase.x1, 0);
    EXPECT_EQ(erase.y1, 0);
    EXPECT_EQ(erase.x2, size.first);
    EXPECT_EQ(erase.y2, size.second);
    EXPECT_EQ(erase.fill, 15);
    auto kept = keepsPen.find(s.name);
    EXPECT_EQ(FE_GETDRAWWIDTH(), kept == keepsPen.end() ? 5 : kept->second);
  }
}

// Every screen sets its own start values: entered after another screen with
// the layout fields and the remembered rows disturbed, it draws the same.
TEST_F(Units1to3Screens, SamePictureHoweverEntered) {
  for (const ScreenCase& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    PaRandomize(7);
    ASSERT_TRUE(lessontest::RunWithKeys(rt, s.screen, s.keys));
    const std::vector<FormulaNote> first = rt.Formulas();
    const std::vector<DrawOp> firstOps = rt.Ops();

    ASSERT_TRUE(lessontest::RunWithKeys(rt, ShowSquareOfRootProblem3, AnyKeys(5)));
    LessonLayout = {777, 555, 333, 999, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int i : {1, 2, 3, 31}) {
      NumberWork.RowX[i] = 123;
      NumberWork.RowY[i] = 456;
    }
    FE_SETDRAWWIDTH(1);
    rt.ClearOps();
    rt.ClearFormulas();
    PaRandomize(7);
    ASSERT_TRUE(lessontest::RunWithKeys(rt, s.screen, s.keys));
    ASSERT_EQ(rt.Formulas().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(rt.Formulas()[i].text, first[i].text);
      EXPECT_FLOAT_EQ(rt.Formulas()[i].x, first[i].x) << first[i].text;
      EXPECT_FLOAT_EQ(rt.Formulas()[i].y, first[i].y) << first[i].text;
      EXPECT_EQ(rt.Formulas()[i].colour, first[i].colour) << first[i].text;
    }
    // The pen of the screen before shows only in the borders of the erase
    // and of screens that draw before they set a pen of their own.
    ASSERT_EQ(rt.Ops().size(), firstOps.size());
    for (size_t i = 0; i < firstOps.size(); ++i) {
      EXPECT_EQ(rt.Ops()[i].kind, firstOps[i].kind);
      EXPECT_FLOAT_EQ(rt.Ops()[i].x1, firstOps[i].x1);
      EXPECT_FLOAT_EQ(rt.Ops()[i].y1, firstOps[i].y1);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
