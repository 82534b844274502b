// Every screen of Pellmere's units 1 to 3: its key waits and prompts, its
// first drawing (the page erase), the pen width it leaves for the next
// screen, and the same picture however it is entered.
#include <map>

#include "same_recording.h"
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;

class Units1to3Screens : public ScriptedTest {};

// The screen takes exactly its waits and prompts: one key fewer and it has
// not returned; with its keys it returns having used them all.
TEST_F(Units1to3Screens, KeyWaitsAndPrompts) {
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    rt.ClearOps();
    lessontest::ExpectTakesExactly(rt, s.screen, lessontest::KeysThrough(s), [&] {
      EXPECT_EQ(lessontest::KeyWaitsShown(rt), s.waits);
      EXPECT_EQ(lessontest::NextStepPromptsShown(rt), s.prompts);
      EXPECT_EQ(lessontest::CountOf(rt, s.signature), 1);
    });
  }
}

// The first drawing is the screen's erase from the top-left corner, down past
// the bottom band; every screen that sets a figure pen leaves it 5 wide.
TEST_F(Units1to3Screens, ErasesFirstAndLeavesItsPen) {
  const std::map<std::string, std::pair<float, float>> pages = {{"RadicalSign", {1320, 1500}}};
  const std::map<std::string, int> keepsPen = {{"DecimalPlaces", 3}, {"Problem1", 3}, {"Problem3", 3}};
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    rt.ClearOps();
    FE_SETDRAWWIDTH(3);
    ASSERT_TRUE(lessontest::RunWithKeys(rt, s.screen, lessontest::KeysThrough(s)));
    auto page = pages.find(s.name);
    const std::pair<float, float> size = page == pages.end() ? std::pair<float, float>{1760, 1800} : page->second;
    ASSERT_FALSE(rt.Ops().empty());
    EXPECT_TRUE(lessontest::IsPageErase(rt.Ops().front(), size.first, size.second));
    auto kept = keepsPen.find(s.name);
    EXPECT_EQ(FE_GETDRAWWIDTH(), kept == keepsPen.end() ? 5 : kept->second);
  }
}

// Every screen sets its own start values: entered after another screen with
// the layout fields and the remembered rows disturbed, it draws the same.
// The pen of the screen before shows only in the borders of the erase and of
// screens that draw before they set a pen of their own.
TEST_F(Units1to3Screens, SamePictureHoweverEntered) {
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    lessontest::ExpectSameHoweverEntered(
        rt,
        [&] {
          PaRandomize(7);
          return lessontest::RunWithKeys(rt, s.screen, lessontest::KeysThrough(s));
        },
        [&] {
          ASSERT_TRUE(lessontest::RunWithKeys(rt, ShowSquareOfRootProblem3, AnyKeys(5)));
          LessonLayout = {777, 555, 333, 999, 1, 2, 3, 4, 5, 6, 7, 8};
          for (int i : {1, 2, 3, 31}) {
            NumberWork.RowX[i] = 123;
            NumberWork.RowY[i] = 456;
          }
          FE_SETDRAWWIDTH(1);
        },
        lessontest::FormulasKept::All, lessontest::OpsCompared::KindsAndPlaces);
    if (HasFailure()) return;
  }
}

}  // namespace
