// Lumrow from its start-up: every offered item of all seven units in turn
// from the main menu, each unit left by its last item, then 8 ends the run.

#include "lumrow_support.h"

namespace {

using namespace lessontest;  // the lesson test kit
using namespace lumrowtest;  // Lumrow's screens and walk

class LumrowEndToEnd : public ScriptedTest {};

TEST_F(LumrowEndToEnd, EveryUnitItemByItemThenEnd) {
  rt.TypeKeys(WholeLumrowWalk());

  EXPECT_EQ(RunProgram(LumrowMain), 0);
  EXPECT_FALSE(ShowsErrorScreen());
  EXPECT_EQ(rt.KeysLeft(), 0u);
  // Units 1 to 3 by a text of each of their items' screens.
  for (const char* text : {"教科書P58 問1　をしなさい。", "問2 解答", "問3 解答", "問4 解答"})
    EXPECT_GE(CountOf(rt, text), 1) << text;
  EXPECT_EQ(ScreensShown(rt),
            (std::vector<std::string>{"BasicProblems1To3", "BasicProblem4", "BasicProblem5", "BasicProblem6",
                                      "B5RatioFigure", "SquareDiagonalTask", "ChapterAProblems1To3",
                                      "ChapterAProblem4", "ChapterAProblem5", "SquarePrism", "ChapterBProblem1",
                                      "ChapterBProblem2", "ChapterBProblem3", "ChapterBProblem4",
                                      "ChapterBProblem1"}));
  // Every sub-menu entry above was read: each pass of a sub-menu clears the band once.
  EXPECT_EQ(FilledBoxesAt(rt, 0, 657, 992, 720).size(), 3u + 7u + 9u + 5u + 3u + 5u + 6u);
  // The goals of units 1, 2, 3 and 5, once each.
  EXPECT_EQ(CountOf(rt, "<めあて>"), 4);
}

// Every glyph of every screen of the walk reads on what lies under its
// middle: a contrast ratio of at least 3 to 1 (the glyphs are large).
TEST_F(LumrowEndToEnd, EveryTextReadsOnWhatLiesUnderIt) {
  ExpectWalk(rt, LumrowMain, WholeLumrowWalk(),
             [&] { EXPECT_GT(lessontest::ExpectEveryTextReadable(rt.Ops()), 1000); });
}

}  // namespace
