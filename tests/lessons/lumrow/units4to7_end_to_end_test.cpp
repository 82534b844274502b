// Lumrow from its start-up: every offered item of all seven units in turn
// from the main menu, each unit left by its last item, then 8 ends the run.

#include "runtime/palette.h"
#include "units4to7_support.h"

namespace {

class LumrowEndToEnd : public UnitsTest {};

// The keys of a walk through every offered item of all seven units, each
// unit left by its last item, then 8.
std::string WholeLumrowWalk() {
  std::string keys;
  // `waits` presses of any key, then a typed entry confirmed with Enter.
  auto step = [&](int waits, const std::string& entry) {
    keys += AnyKeys(waits);
    if (!entry.empty()) keys += Typed(entry);
  };
  auto item = [&](const std::string& entry, const std::string& screen) {
    keys += Typed(entry);
    if (!screen.empty()) keys += AnyKeys(ScreenNamed(screen).waits);
  };

  // Unit 1: the adding drill (two examples), an item not offered, 終了.
  step(0, "1");
  step(0, "3");
  step(3, "2");
  step(3, "1");
  step(0, "4");
  step(0, "11");
  // Unit 2: an item not offered, then items 6 to 10 and 終了.
  step(0, "2");
  step(0, "1");
  step(0, "6");
  step(3, "1");
  step(3, "0");
  step(3, "1");
  step(3, "1");
  step(1, "7");
  step(12, "8");
  step(4, "9");
  step(8, "5");
  step(8, "1");
  step(1, "10");
  step(9, "11");
  // Unit 3: items 1 to 8 (the drills two examples or one), then 終了.
  step(0, "3");
  step(0, "1");
  step(8, "2");
  step(15, "3");
  step(8, "2");
  step(8, "1");
  step(0, "4");
  step(6, "1");
  step(0, "5");
  step(5, "7");
  step(5, "1");
  step(1, "6");
  step(10, "7");
  step(9, "8");
  step(6, "9");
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
  // The end
  item("8", "");
  return keys;
}

TEST_F(LumrowEndToEnd, EveryUnitItemByItemThenEnd) {
  rt.TypeKeys(WholeLumrowWalk());

  EXPECT_EQ(RunProgram(LumrowMain), 0);
  EXPECT_FALSE(ShowsErrorScreen());
  EXPECT_EQ(rt.KeysLeft(), 0u);
  // Units 1 to 3 by a text of each of their items' screens.
  for (const char* text : {"教科書P58 問1　をしなさい。", "問2 解答", "問3 解答", "問4 解答"})
    EXPECT_GE(CountOf(text), 1) << text;
  EXPECT_EQ(ScreensShown(),
            (std::vector<std::string>{"BasicProblems1To3", "BasicProblem4", "BasicProblem5", "BasicProblem6",
                                      "B5RatioFigure", "SquareDiagonalTask", "ChapterAProblems1To3",
                                      "ChapterAProblem4", "ChapterAProblem5", "SquarePrism", "ChapterBProblem1",
                                      "ChapterBProblem2", "ChapterBProblem3", "ChapterBProblem4",
                                      "ChapterBProblem1"}));
  // Every sub-menu entry above was read: each pass of a sub-menu clears the band once.
  EXPECT_EQ(FilledBoxesAt(0, 657, 992, 720).size(), 3u + 7u + 9u + 5u + 3u + 5u + 6u);
  // The goals of units 1, 2, 3 and 5, once each.
  EXPECT_EQ(CountOf("<めあて>"), 4);
}

// The colour under a point of the screen just before operation `upTo`: the
// fill of the last filled shape that covers it, else the background.
int ColourUnder(const std::vector<DrawOp>& ops, size_t upTo, float x, float y) {
  for (size_t i = upTo; i-- > 0;) {
    const DrawOp& op = ops[i];
    switch (op.kind) {
      case OpKind::Clear:
        return 15;
      case OpKind::FilledBox:
        if (x >= std::min(op.x1, op.x2) && x <= std::max(op.x1, op.x2) && y >= std::min(op.y1, op.y2) &&
            y <= std::max(op.y1, op.y2))
          return op.fill;
        break;
      case OpKind::Disc:
        if (std::hypot(x - op.x1, y - op.y1) <= op.r) return op.fill;
        break;
      case OpKind::Polygon: {
        bool inside = false;
        const std::vector<Point>& p = op.points;
        for (size_t a = 0, b = p.size() - 1; a < p.size(); b = a++)
          if ((p[a].y > y) != (p[b].y > y) && x < (p[b].x - p[a].x) * (y - p[a].y) / (p[b].y - p[a].y) + p[a].x)
            inside = !inside;
        if (inside) return op.fill;
        break;
      }
      default:
        break;
    }
  }
  return 15;
}

// Every glyph of every screen of the walk reads on what lies under its
// middle: a contrast ratio of at least 3 to 1 (the glyphs are large).
TEST_F(LumrowEndToEnd, EveryTextReadsOnWhatLiesUnderIt) {
  rt.TypeKeys(WholeLumrowWalk());
  ASSERT_EQ(RunProgram(LumrowMain), 0);
  const std::vector<DrawOp>& ops = rt.Ops();
  int checked = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind != OpKind::Text || op.y1 >= 720 || op.text == " " || op.text == "　") continue;
    float x = op.x1 + op.font.size * static_cast<float>(op.hs) / 4;
    float y = op.y1 + op.font.size * static_cast<float>(op.vs) / 2;
    int under = ColourUnder(ops, i, x, y);
    EXPECT_GE(ContrastRatio(op.colour, under), 3.0)
        << "\"" << op.text << "\" in colour " << op.colour << " on " << under << " at (" << op.x1 << ", " << op.y1 << ")";
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
