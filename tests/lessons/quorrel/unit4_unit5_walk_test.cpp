// Every item of units 4 and 5: its exact key waits and prompts, the same
// picture however it is entered, and one run through both units from the
// program's start, with every text readable on what lies under it.
#include <algorithm>
#include <string>
#include <vector>

#include "same_recording.h"
#include "units4to5_support.h"

namespace {

using lessontest::FormulasWith;
using lessontest::RunWithKeys;
using lessontest::ScreenRow;
using units45::AllItems;

class Units4To5Test : public ScriptedTest {};

// An item needs exactly its keys: it returns after them with none left, and
// without the last one it is still waiting.
TEST_F(Units4To5Test, KeyWaitsAndPrompts) {
  for (const ScreenRow& c : AllItems()) {
    SCOPED_TRACE(c.name);
    rt.ClearOps();
    lessontest::ExpectTakesExactly(rt, c.screen, lessontest::KeysThrough(c), [&] {
      EXPECT_EQ(lessontest::KeyWaitsShown(rt), c.waits);
      EXPECT_EQ(lessontest::NextStepPromptsShown(rt), c.prompts);
    });
  }
}

// Every item sets what it reads: entered with the layout, the work arrays and
// the pen width disturbed, and with the same draws, it draws the same texts
// at the same places.
TEST_F(Units4To5Test, SamePictureHoweverEntered) {
  const std::vector<float> draws = {0.3f, 0.6f, 0.1f, 0.8f, 0.5f, 0.2f, 0.9f, 0.4f, 0.7f, 0.05f, 0.95f, 0.35f};
  for (const ScreenRow& c : AllItems()) {
    SCOPED_TRACE(c.name);
    lessontest::ExpectSameHoweverEntered(
        rt,
        [&] {
          while (rt.RandomsLeft() > 0) PaRnd();  // what the run before left over
          rt.PushRandoms(draws);
          return RunWithKeys(rt, c.screen, lessontest::KeysThrough(c));
        },
        [] {
          lessontest::DisturbLayout();
          for (int i = 0; i <= 39; ++i) NumberWork.FigX[i] = NumberWork.RowX[i] = NumberWork.RowY[i] = 7;
          NumberWork.TaskText[1] = "!99ﾝ";
          FE_SETDRAWWIDTH(5);
        },
        lessontest::FormulasKept::All, lessontest::OpsCompared::None);
  }
}

// From the start of the program: unit 4 and unit 5, every item once, back to
// the main menu after each unit, then the program ends on 7.
TEST_F(Units4To5Test, WalkThroughBothUnits) {
  lessontest::ExpectWalk(rt, QuorrelMain, units45::Units4To5Keys() + lessontest::Typed("7"), [&] {
    // The items came in the order of the item lines, each once (a signature
    // drawn again within its item counts once).
    std::vector<std::string> shown = lessontest::ShownBySignature(rt, AllItems());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    std::vector<std::string> expected;
    for (const ScreenRow& c : AllItems()) expected.push_back(c.name);
    EXPECT_EQ(shown, expected);
    // Each unit drew its goals once; the main menu came three times.
    EXPECT_EQ(FormulasWith(rt, "<めあて>").size(), 2u);
    EXPECT_EQ(FormulasWith(rt, "4　分母の有理化").size(), 3u);

    EXPECT_GT(lessontest::ExpectEveryTextReadable(rt.Ops()), 1000);
  });
}

}  // namespace
