// The number-set diagram: the frame and its corner table, the four set
// boxes, and the screen that builds the diagram one set a key press.
#include <string>
#include <vector>

#include "lessons/pellmere/number_sets.h"
#include "units4to5_support.h"

namespace {

using namespace units45;

class NumberSetTest : public ScriptedTest {
 protected:
  // The fills of the set boxes (borders in the background colour; not the
  // erases, not the title box on 0), in order.
  std::vector<int> SetBoxFills() const {
    std::vector<int> out;
    for (const DrawOp& op : OpsOf(OpKind::FilledBox))
      if (op.colour == 15 && op.fill != 15 && op.fill != 0) out.push_back(op.fill);
    return out;
  }
};

TEST_F(NumberSetTest, FrameLaysOutTheCornersAndDrawsTheTitle) {
  DrawNumberSetFrame();
  const auto& w = NumberWork;
  EXPECT_EQ(std::vector<float>({w.FigX[1], w.FigY[1], w.FigX[2], w.FigY[2], w.FigX[3]}),
            std::vector<float>({44, 60, 836, 610, 1188}));
  EXPECT_EQ(std::vector<float>({w.FigX[4], w.FigY[4], w.FigX[5], w.FigY[5]}), std::vector<float>({132, 260, 748, 588}));
  EXPECT_EQ(std::vector<float>({w.FigX[6], w.FigY[6], w.FigX[7], w.FigY[7]}), std::vector<float>({220, 410, 660, 566}));

  std::vector<DrawOp> outlines = OpsOf(OpKind::Box);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(std::vector<float>({outlines[0].x1, outlines[0].y1, outlines[0].x2, outlines[0].y2}),
            std::vector<float>({44, 60, 1188, 610}));
  EXPECT_EQ(outlines[0].colour, 0);
  std::vector<DrawOp> title = FilledBoxesAt(rt, 748, 18, 880, 87);
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].colour, 15);
  EXPECT_EQ(title[0].fill, 0);
  EXPECT_EQ(TextPen.PenX, 880);
  EXPECT_EQ(TextPen.PenY, 30);
  EXPECT_EQ(TextPen.InkColour, 13);
  ExpectPlaced(rt, {{"数", 0, 748 + (132 - EndX("数", 0)) / 2, 30, 13}});
}

// Each set: its box filled between its corners, its name in 13 and its
// examples in 15, at their offsets from the box's top-left corner.
TEST_F(NumberSetTest, EachSetBox) {
  struct Case {
    void (*box)();
    std::vector<float> corners;
    int fill;
    std::vector<Placed> texts;
  };
  const std::vector<Case> cases = {
      {DrawIrrationalBox, {836, 60, 1188, 610}, 2, {{"無理数", 0, 946, 80, 13}, {"-!2ﾝ,!5ﾝ", 0, 880, 160, 15}, {"πなど", 0, 880, 220, 15}}},
      {DrawRationalBox, {44, 60, 836, 610}, 10, {{"有理数", 0, 374, 80, 13}, {"…,-ﾀ1/2ﾀ,-0.3,0.2,ﾀ1/3ﾀ…", 0, 88, 140, 15}}},
      {DrawIntegerBox, {132, 260, 748, 588}, 6, {{"整数", 0, 396, 280, 13}, {"…,-3,-2,-1,0", 0, 154, 340, 15}}},
      {DrawNaturalBox, {220, 410, 660, 566}, 8, {{"自然数", 0, 374, 430, 13}, {"1,2,3,…", 0, 264, 490, 15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0].text);
    ResetAllRecords();
    DrawNumberSetFrame();
    rt.ClearOps();
    rt.ClearFormulas();
    c.box();
    std::vector<DrawOp> boxes = OpsOf(OpKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::vector<float>({boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}), c.corners);
    EXPECT_EQ(boxes[0].colour, 15);
    EXPECT_EQ(boxes[0].fill, c.fill);
    EXPECT_EQ(TextPen.InkColour, 15);
    const float endX = TextPen.PenX;
    EXPECT_EQ(endX, EndX(c.texts.back().text, c.texts.back().x));
    EXPECT_EQ(LessonFormulas(rt).size(), c.texts.size());
    ExpectPlaced(rt, c.texts);
  }
}

// Four key presses build the diagram; each step draws the newly shown set
// and the sets inside it again over its fill, and the frame on top.
TEST_F(NumberSetTest, DiagramBuiltOneSetAKeyPress) {
  std::vector<std::vector<int>> fillsAtWait;
  std::vector<size_t> outlinesAtWait;
  rt.onPoll = [&](const std::string&) {
    fillsAtWait.push_back(SetBoxFills());
    outlinesAtWait.push_back(OpsOf(OpKind::Box).size());
  };
  ASSERT_TRUE(RunsWithExactly(rt, ShowNumberSetDiagram, 4));
  rt.onPoll = nullptr;

  const DrawOp& erase = Ops().front();
  EXPECT_EQ(std::vector<float>({erase.x1, erase.y1, erase.x2, erase.y2}), std::vector<float>({0, 0, 1320, 1300}));
  ASSERT_EQ(fillsAtWait.size(), 4u);
  EXPECT_EQ(fillsAtWait[0], std::vector<int>{});
  EXPECT_EQ(fillsAtWait[1], std::vector<int>({8}));
  EXPECT_EQ(fillsAtWait[2], std::vector<int>({8, 6, 8}));
  EXPECT_EQ(fillsAtWait[3], std::vector<int>({8, 6, 8, 10, 6, 8}));
  EXPECT_EQ(SetBoxFills(), std::vector<int>({8, 6, 8, 10, 6, 8, 2, 10, 6, 8}));
  // The frame after every step: five outlines and five title boxes, the last
  // operations of the screen.
  EXPECT_EQ(outlinesAtWait, std::vector<size_t>({1, 2, 3, 4}));
  EXPECT_EQ(OpsOf(OpKind::Box).size(), 5u);
  EXPECT_EQ(FilledBoxesAt(rt, 748, 18, 880, 87).size(), 5u);
  EXPECT_EQ(CountOf(rt, "数"), 5);
  EXPECT_EQ(Ops().back().kind, OpKind::Text);
  EXPECT_EQ(Ops().back().text, "数");
}

}  // namespace
