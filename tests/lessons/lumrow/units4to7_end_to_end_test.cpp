// Lumrow from its start-up: every item of units 4 to 7 in turn from the main
// menu, then 8 ends the run.

#include "units4to7_support.h"

namespace {

class LumrowUnits4To7EndToEnd : public UnitsTest {};

TEST_F(LumrowUnits4To7EndToEnd, EveryItemThenEnd) {
  std::string keys;
  auto item = [&](const std::string& entry, const std::string& screen) {
    keys += Typed(entry);
    if (!screen.empty()) keys += AnyKeys(ScreenNamed(screen).waits);
  };
  // Unit 4
  item("4", "");
  item("1", "BasicProblems1To3");
  item("2", "BasicProblem4");
  item("3", "BasicProblem5");
  item("4", "BasicProblem6");
  item("5", "");
  // Unit 5
  item("5", "");
  item("1", "B5RatioFigure");
  item("2", "SquareDiagonalTask");
  item("3", "");
  // Unit 6
  item("6", "");
  item("1", "ChapterAProblems1To3");
  item("2", "ChapterAProblem4");
  item("3", "ChapterAProblem5");
  item("4", "SquarePrism");
  item("5", "");
  // Unit 7, with the sixth entry that shows problem 1 again
  item("7", "");
  item("1", "ChapterBProblem1");
  item("2", "ChapterBProblem2");
  item("3", "ChapterBProblem3");
  item("4", "ChapterBProblem4");
  item("6", "ChapterBProblem1");
  item("5", "");
  item("8", "");
  rt.TypeKeys(keys);

  EXPECT_EQ(RunProgram(LumrowMain), 0);
  EXPECT_FALSE(ShowsErrorScreen());
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(ScreensShown(),
            (std::vector<std::string>{"BasicProblems1To3", "BasicProblem4", "BasicProblem5", "BasicProblem6",
                                      "B5RatioFigure", "SquareDiagonalTask", "ChapterAProblems1To3",
                                      "ChapterAProblem4", "ChapterAProblem5", "SquarePrism", "ChapterBProblem1",
                                      "ChapterBProblem2", "ChapterBProblem3", "ChapterBProblem4",
                                      "ChapterBProblem1"}));
  EXPECT_EQ(CountOf("<めあて>"), 1);
}

}  // namespace
