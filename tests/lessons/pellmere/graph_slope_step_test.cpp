// The plotter's slope steps: the worked step, its ordering, falling and
// half-cell steps, the label switch, and the mended points (flat and
// vertical steps draw the arrow that has length; a cell of 0 writes nothing).

#include "fixture.h"
#include "lesson_kit.h"
#include "lessons/pellmere/graph_plotter.h"

namespace {

class SlopeStepTest : public ScriptedTest {
 protected:
  void Step(float x1, float y1, float x2, float y2, const std::string& labels = "yy", float cell = 30) {
    SlopeStep.StepStartX = x1;
    SlopeStep.StepStartY = y1;
    SlopeStep.StepEndX = x2;
    SlopeStep.StepEndY = y2;
    SlopeStep.StepLabels = labels;
    GridFrame.GridCell = cell;
    DrawSlopeStep();
  }
  // The arrows' shafts: every third line (shaft, then the head's two strokes).
  struct Shaft {
    float x1, y1, x2, y2;
    int colour;
  };
  std::vector<Shaft> Shafts() const {
    std::vector<DrawOp> lines = OpsOf(OpKind::Line);
    std::vector<Shaft> out;
    for (size_t i = 0; i < lines.size(); i += 3)
      out.push_back({lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2, lines[i].colour});
    return out;
  }
  static void ExpectShaft(const Shaft& s, float x1, float y1, float x2, float y2, int colour) {
    EXPECT_EQ((std::vector<float>{s.x1, s.y1, s.x2, s.y2}), (std::vector<float>{x1, y1, x2, y2}));
    EXPECT_EQ(s.colour, colour);
  }
};

TEST_F(SlopeStepTest, WorkedStep) {
  FE_SETDRAWWIDTH(2);
  Step(790, 330, 850, 270);
  ASSERT_EQ(OpsOf(OpKind::Line).size(), 6u);
  const std::vector<Shaft> shafts = Shafts();
  ExpectShaft(shafts[0], 790, 330, 850, 330, 7);
  ExpectShaft(shafts[1], 850, 330, 850, 270, 3);
  // The run's head at the corner: strokes from 16 back, 8 to either side.
  const std::vector<DrawOp> lines = OpsOf(OpKind::Line);
  EXPECT_EQ((std::vector<float>{lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
            (std::vector<float>{834, 338, 850, 330}));
  EXPECT_EQ(lines[0].penWidth, 4);
  EXPECT_EQ(SlopeStep.RunText, "2");
  EXPECT_EQ(SlopeStep.RiseText, "2");
  lessontest::ExpectPlaced(rt, {{"2", 0, 806, 286, 7}, {"2", 1, 850, 284, 3}});
  EXPECT_EQ(FE_GETDRAWWIDTH(), 4);
  EXPECT_EQ(FramedBox.LineColour, 3);
  EXPECT_EQ(FigureMarks.MarkSize, 16);
  EXPECT_EQ(TextPen.InkColour, 3);
}

// Given right to left, the same drawing; the fields are left in order.
TEST_F(SlopeStepTest, PointsOrderedByX) {
  Step(850, 270, 790, 330);
  ExpectShaft(Shafts()[0], 790, 330, 850, 330, 7);
  ExpectShaft(Shafts()[1], 850, 330, 850, 270, 3);
  EXPECT_EQ((std::vector<float>{SlopeStep.StepStartX, SlopeStep.StepStartY, SlopeStep.StepEndX, SlopeStep.StepEndY}),
            (std::vector<float>{790, 330, 850, 270}));
}

// A falling step: the rise points down and is negative; the run's label hangs below it.
TEST_F(SlopeStepTest, FallingStep) {
  Step(790, 270, 850, 330);
  ExpectShaft(Shafts()[1], 850, 270, 850, 330, 3);
  EXPECT_EQ(SlopeStep.RiseText, "-2");
  lessontest::ExpectPlaced(rt, {{"2", 0, 806, 270, 7}, {"-2", 0, 850, 284, 3}});
}

// The texts of run and rise: no zero before the run's point, one before the
// rise's, after its sign; 0 for a length of 0.
TEST_F(SlopeStepTest, LengthTexts) {
  struct Case {
    float x2, y2;
    std::string run, rise;
  };
  for (const Case& c : std::vector<Case>{{805, 315, ".5", "0.5"},
                                         {805, 345, ".5", "-0.5"},
                                         {835, 300, "1.5", "1"},
                                         {790, 270, "0", "2"},
                                         {850, 330, "2", "0"},
                                         {880, 327, "3", "0.1"}}) {
    SCOPED_TRACE(c.rise);
    ResetAllRecords();
    Step(790, 330, c.x2, c.y2, "");
    EXPECT_EQ(SlopeStep.RunText, c.run);
    EXPECT_EQ(SlopeStep.RiseText, c.rise);
  }
}

// "y" in the first place asks for the run's label, in the second for the
// rise's; places count single-byte characters. The texts are filled always.
TEST_F(SlopeStepTest, LabelSwitch) {
  struct Case {
    std::string labels;
    bool run, rise;
    float ink;
  };
  for (const Case& c : std::vector<Case>{{"yy", true, true, 3},
                                         {"yn", true, false, 7},
                                         {"y", true, false, 7},
                                         {"ny", false, true, 3},
                                         {"", false, false, 9},
                                         {"YY", false, false, 9},
                                         {"ｱy", false, true, 3},
                                         {"ｙy", false, false, 9}}) {
    SCOPED_TRACE(c.labels);
    ResetAllRecords();
    rt.ClearFormulas();
    TextPen.InkColour = 9;
    Step(790, 330, 850, 270, c.labels);
    EXPECT_EQ(lessontest::FormulasWith(rt, "2").size(), (c.run ? 1u : 0u) + (c.rise ? 1u : 0u));
    if (c.run) {
      lessontest::ExpectPlaced(rt, {{"2", 0, 806, 286, 7}});
    }
    EXPECT_EQ(TextPen.InkColour, c.ink);
    EXPECT_EQ(SlopeStep.RunText, "2");
    EXPECT_EQ(SlopeStep.RiseText, "2");
  }
}

// A vertical or a flat step draws the arrow that has length; one point twice
// draws none. Nothing ends on the error screen.
TEST_F(SlopeStepTest, StepsWithoutRunOrRise) {
  Step(790, 330, 790, 270);
  ASSERT_EQ(Shafts().size(), 1u);
  ExpectShaft(Shafts()[0], 790, 330, 790, 270, 3);
  EXPECT_EQ(SlopeStep.RunText, "0");
  lessontest::ExpectPlaced(rt, {{"0", 0, 776, 286, 7}, {"2", 0, 790, 284, 3}});

  rt.ClearOps();
  Step(790, 330, 850, 330);
  ASSERT_EQ(Shafts().size(), 1u);
  ExpectShaft(Shafts()[0], 790, 330, 850, 330, 7);
  EXPECT_EQ(SlopeStep.RiseText, "0");

  rt.ClearOps();
  Step(790, 330, 790, 330);
  EXPECT_TRUE(OpsOf(OpKind::Line).empty());
  EXPECT_EQ(SlopeStep.RunText, "0");
  EXPECT_EQ(SlopeStep.RiseText, "0");
}

// Without a cell there is no length: both arrows, no labels, empty texts.
TEST_F(SlopeStepTest, CellOfZero) {
  TextPen.InkColour = 9;
  Step(790, 330, 850, 270, "yy", 0);
  EXPECT_EQ(Shafts().size(), 2u);
  EXPECT_EQ(SlopeStep.RunText, "");
  EXPECT_EQ(SlopeStep.RiseText, "");
  EXPECT_TRUE(rt.Formulas().empty());
  EXPECT_EQ(TextPen.InkColour, 9);
}

}  // namespace
