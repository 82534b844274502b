// The two squares of the root comparisons: the panel, the squares and their
// areas at once, each side under its arc after a key press.
#include <string>
#include <vector>

#include "lessons/pellmere/compare_squares.h"
#include "lessons/pellmere/figure_panel.h"
#include "rendered.h"
#include "units4to5_support.h"

namespace {

using namespace units45;

class CompareSquaresTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    NumberWork.NumText[1] = "!7ﾝ";
    NumberWork.NumText[2] = "!8ﾝ";
    NumberWork.NumText[3] = "7";
    NumberWork.NumText[4] = "8";
  }
  // The arc dots (radius 0.5) in one colour.
  std::vector<DrawOp> ArcDotsIn(int colour) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : DiscsOfRadius(rt, 0.5f))
      if (op.fill == colour) out.push_back(op);
    return out;
  }
};

TEST_F(CompareSquaresTest, SquaresAreasAndSides) {
  FE_SETDRAWWIDTH(3);
  LessonLayout.LineEndX = 321;
  LessonLayout.LineY = 230;
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, DrawCompareSquares, 2));

  // The panel goes first, then the large square and the small one over it,
  // their borders at the pen width the caller left.
  const std::vector<DrawOp> boxes = OpsOf(OpKind::FilledBox);
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(std::vector<float>({boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
            std::vector<float>({877, 100, 1408, 980}));
  EXPECT_EQ(boxes[0].fill, 15);
  EXPECT_EQ(std::vector<float>({boxes[1].x1, boxes[1].y1, boxes[1].x2, boxes[1].y2}),
            std::vector<float>({880, 100, 1188, 408}));
  EXPECT_EQ(boxes[1].colour, 0);
  EXPECT_EQ(boxes[1].fill, 13);
  EXPECT_EQ(boxes[1].penWidth, 3);
  EXPECT_EQ(std::vector<float>({boxes[2].x1, boxes[2].y1, boxes[2].x2, boxes[2].y2}),
            std::vector<float>({880, 232, 1056, 408}));
  EXPECT_EQ(boxes[2].fill, 11);

  // The smaller area centred in the small square, the larger in the band above it.
  ExpectPlaced(rt, {{"7", 0, 880 + (176 - EndX("7", 0)) / 2, 232 + 66, 0}, {"8", 0, 1012, 166, 0}});
  // The sides under the arcs' lowest points (968, 428) and (1034, 488),
  // lower by enough for a root's overline to clear the dots: the small
  // square's 9 lower and 40 right, between the two arcs, the large one's 10 lower.
  ExpectPlaced(rt, {{"!7ﾝ", 0, 1008 - EndX("!7ﾝ", 0) / 2, 437, 0}, {"!8ﾝ", 0, 1034 - EndX("!8ﾝ", 0) / 2, 498, 0}});
  EXPECT_EQ(Shown(log, 0), (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(Shown(log, 1), (std::vector<std::string>{"!7ﾝ"}));
  EXPECT_EQ(Shown(log, 2), (std::vector<std::string>{"!8ﾝ"}));

  // The arcs: 20 deep in colour 7 every 5 degrees, 80 deep in colour 3 every 3, at pen width 5.
  struct Arc {
    int colour;
    size_t dots;
    float right, depth;
  };
  for (const Arc& a : {Arc{7, 37, 1056, 428}, Arc{3, 61, 1188, 488}}) {
    std::vector<DrawOp> dots = ArcDotsIn(a.colour);
    ASSERT_EQ(dots.size(), a.dots) << "colour " << a.colour;
    float deepest = 0;
    for (const DrawOp& d : dots) {
      EXPECT_GE(d.x1, 880 - 0.01f);
      EXPECT_LE(d.x1, a.right + 0.01f);
      EXPECT_EQ(d.penWidth, 5);
      deepest = std::max(deepest, d.y1);
    }
    EXPECT_NEAR(deepest, a.depth, 0.01);
  }

  EXPECT_EQ(FigurePanel.FigurePanelX, 880);
  EXPECT_EQ(FigurePanel.FigurePanelY, 100);
  const auto& w = NumberWork;
  EXPECT_EQ(std::vector<float>({w.FigX[34], w.FigX[35], w.FigX[36], w.FigY[34], w.FigY[35]}),
            std::vector<float>({880, 1056, 1188, 100, 408}));
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
  EXPECT_EQ(TextPen.InkColour, 0);
  EXPECT_EQ(LessonLayout.LineEndX, 321);
  EXPECT_EQ(LessonLayout.LineY, 230);
}

// A second figure replaces the first: the panel is erased before each,
// with the 3 units left of it that the arcs' first dots reach.
TEST_F(CompareSquaresTest, SecondCallReplacesTheFirst) {
  ASSERT_TRUE(RunsWithExactly(rt, DrawCompareSquares, 2));
  const size_t firstEnd = Ops().size();
  ASSERT_TRUE(RunsWithExactly(rt, DrawCompareSquares, 2));
  const DrawOp& erase = Ops()[firstEnd];
  EXPECT_EQ(erase.kind, OpKind::FilledBox);
  EXPECT_EQ(std::vector<float>({erase.x1, erase.y1, erase.x2, erase.y2}), std::vector<float>({877, 100, 1408, 980}));
  EXPECT_EQ(erase.fill, 15);
}

// Erasing the panel after a whole figure leaves nothing of it on the screen:
// every pixel around the panel is the background again.
TEST_F(CompareSquaresTest, ErasingThePanelLeavesNothing) {
  ASSERT_TRUE(RunsWithExactly(rt, DrawCompareSquares, 2));
  EraseFigurePanel();
  const Rendered picture(Ops(), Rect{860, 90, 1420, 990}, 4);
  const PaletteColour background = PaletteEntry(kBackgroundColour);
  int left = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.DistanceTo(x, y, background) > 0) ++left;
  EXPECT_EQ(left, 0) << "pixels of the figure left after the erase";
}

}  // namespace
