// Every screen of Lumrow's units 4 to 7: its key waits, what stands on the
// screen at each wait, and that it draws the same picture however it is entered.

#include <map>

#include "lumrow_support.h"
#include "same_recording.h"

namespace {

using namespace lessontest;  // the lesson test kit
using namespace lumrowtest;  // Lumrow's screens and walk

const std::string kWaitPrompt = "何かキーを押して下さい。";

class ScreensTest : public ScriptedTest {};

// The screen needs exactly its number of key presses, and returns after them
// with no wait of its own.
TEST_F(ScreensTest, KeyWaits) {
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ExpectTakesExactly(rt, s.screen, AnyKeys(s.waits));
  }
}

// The last text drawn before each key wait: what a learner sees when asked to press a key.
TEST_F(ScreensTest, WhatStandsAtEachWait) {
  const std::map<std::string, std::vector<std::string>> expected = {
      {"BasicProblems1To3", {"!180ﾝ", "5!2ﾝ"}},
      {"B5RatioFigure", std::vector<std::string>(4, ScreenNamed("B5RatioFigure").signature)},
      {"SquareDiagonalTask",
       {"1cm", "1cm", "1cm", "1cm", "正方形の面積は？", "1cm^2", "2cm^2", "(2)1辺の長さは？", "!2ﾝcm", "の比は？",
        " 1:!2ﾝ"}},
      {"ChapterAProblems1To3", {"!16ﾝ-!9ﾝ=4-3", "2,3"}},
      {"ChapterAProblem4", {"=2!2ﾝ"}},
      {"ChapterBProblem1", {"=3", "=-8!2ﾝ", "=6"}},
      {"ChapterBProblem2", {"=ﾀ!21ﾝ/7ﾀ"}},
      {"ChapterBProblem3", {"答　14,15"}},
  };
  for (const auto& [name, lastTexts] : expected) {
    SCOPED_TRACE(name);
    const ScreenRow& s = ScreenNamed(name);
    ResetAllRecords();
    rt.ClearFormulas();
    std::vector<std::string> seen;
    rt.onPoll = [&](const std::string&) {
      for (auto it = rt.Formulas().rbegin(); it != rt.Formulas().rend(); ++it)
        if (it->text != kWaitPrompt) {
          seen.push_back(it->text);
          break;
        }
    };
    EXPECT_TRUE(RunWithKeys(rt, s.screen, AnyKeys(s.waits)));
    rt.onPoll = nullptr;
    EXPECT_EQ(seen, lastTexts);
  }
}

// Every screen sets its own start values: entered after any other screen,
// with the layout fields disturbed, it draws the same picture.
TEST_F(ScreensTest, SamePictureHoweverEntered) {
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ExpectSameHoweverEntered(
        rt,
        [&] {
          FE_SETDRAWWIDTH(3);
          return RunWithKeys(rt, s.screen, AnyKeys(s.waits));
        },
        [&] {
          ASSERT_TRUE(RunWithKeys(rt, ShowBasicProblem6, ""));
          DisturbLayout();
          NumberWork.RowX[1] = 123;
        },
        FormulasKept::All, OpsCompared::KindsPlacesAndPens);
  }
}

// What each screen leaves for the next: the pen width, and the sub-menu band
// free (every erase takes it in).
TEST_F(ScreensTest, PenWidthLeftForTheNextScreen) {
  const std::map<std::string, int> widthAfter = {
      {"B5RatioFigure", 2}, {"SquareDiagonalTask", 2}, {"SquarePrism", 5}};
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    rt.ClearOps();
    FE_SETDRAWWIDTH(3);
    ASSERT_TRUE(RunWithKeys(rt, s.screen, AnyKeys(s.waits)));
    auto it = widthAfter.find(s.name);
    EXPECT_EQ(FE_GETDRAWWIDTH(), it == widthAfter.end() ? 3 : it->second);
    // The first thing drawn is the erase, from the top-left corner, in colour 15,
    // down past the bottom band.
    ASSERT_FALSE(rt.Ops().empty());
    EXPECT_TRUE(ErasesFromCorner(rt.Ops().front(), 1320, 1300));
  }
}

}  // namespace
