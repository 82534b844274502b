// Chapter problems A on page 66: the answer pages, the ladder of 63 and the
// square prism.

#include <algorithm>

#include "lumrow_support.h"

namespace {

using namespace lessontest;  // the lesson test kit

class ChapterProblemsATest : public ScriptedTest {
 protected:
  // The rules of the ladder of 63: lines in colour 0 from x 998 to 1088.
  std::vector<DrawOp> LadderRules() const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : OpsOf(OpKind::Line))
      if (op.colour == 0 && Near(std::min(op.x1, op.x2), 998) && Near(std::max(op.x1, op.x2), 1088)) out.push_back(op);
    return out;
  }
  // A text drawn at (x, y), as a formula or as plain text.
  bool DrawnAt(const std::string& text, float x, float y) const {
    for (const FormulaNote& f : rt.Formulas())
      if (f.text == text && Near(f.x, x) && Near(f.y, y)) return true;
    for (const DrawOp& op : OpsOf(OpKind::Text))
      if (op.text == text && Near(op.x1, x) && Near(op.y1, y)) return true;
    return false;
  }
  std::vector<FormulaNote> InColour(const std::string& text, int colour) const {
    std::vector<FormulaNote> out;
    for (const FormulaNote& f : FormulasWith(rt, text))
      if (f.colour == colour) out.push_back(f);
    return out;
  }
};

TEST_F(ChapterProblemsATest, Problems1To3) {
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterAProblems1To3, AnyKeys(2)));
  ASSERT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  ExpectBox(rt, 94, 21, 360, 62, 3, 13);
  ExpectBox(rt, 40, 89, 40, 49, 4, 3);
  ExpectBox(rt, 40, 499, 40, 49, 4, 3);
  ExpectBox(rt, 614, 29, 40, 49, 4, 3);  // the right column, level with the title
  ExpectPlaced(rt, {
      {"(1)", 0, 40, 150, 3},
      {"(2)", 0, 40, 210, 3},
      {"(3)", 0, 40, 270, 3},
      {"(4)", 0, 40, 330, 3},
      {"(5)", 0, 40, 390, 3},
      {"!16ﾝ-!9ﾝ=4-3", 0, 94, 450, 0},
      {"!0ﾝ=0,!1ﾝ=1,!4ﾝ=2", 0, 94, 540, 0},
      {"だから ", 0, 94, 600, 0},
      {"(1)", 1, 614, 80, 3},
      {"3=!9ﾝ ,9<11 だから", 0, 668, 140, 0},
      {"3<!11ﾝ", 0, 668, 200, 5},
      {"(2)", 1, 614, 280, 3},
      {"負の数は反対になるから", 0, 668, 460, 0},
      {"-!38ﾝ<-6<-!35ﾝ", 0, 668, 520, 5},
  });
  // A statement's value under test in colour 7, its answer in colour 5, on the label's line.
  EXPECT_EQ(Only(rt, "8").colour, 7);
  EXPECT_EQ(Only(rt, "@8").colour, 5);
  EXPECT_EQ(Only(rt, "@8").y, 150);
  EXPECT_EQ(Only(rt, "正しい").colour, 5);
  EXPECT_EQ(Only(rt, "正しい").y, 330);
  EXPECT_EQ(Only(rt, "2,3").y, 600);
  EXPECT_EQ(Only(rt, "2,3").colour, 5);
}

TEST_F(ChapterProblemsATest, Problem4OnTwoPages) {
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterAProblem4, AnyKeys(1)));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 2u);
  EXPECT_EQ(FilledBoxesAt(rt, 94, 21, 454, 83).size(), 2u);
  std::vector<DrawOp> numberBoxes = FilledBoxesAt(rt, 498, 29, 542, 78);  // 44 wide, 44 right of the title
  ASSERT_EQ(numberBoxes.size(), 2u);
  EXPECT_EQ(numberBoxes[0].fill, 3);
  ExpectPlaced(rt, {
      {"(1)", 0, 40, 90, 3},
      {"=!7ﾝ*!7ﾝ*2!2ﾝ", 0, 94, 210, 0},
      {"(3)", 0, 40, 430, 3},
      {"(4)", 0, 574, 30, 3},
      {"=ﾀ10!15ﾝ/15ﾀ", 0, 628, 120, 0},
      {"(5)", 0, 574, 220, 3},
      {"=2!5ﾝ+5!3ﾝ", 0, 628, 420, 5},
      {"(7)", 0, 574, 500, 3},
      {"(8)", 0, 40, 90, 3},
      {"(9)", 0, 40, 240, 3},
      {"=ﾀ6!5ﾝ-!5ﾝ/2ﾀ", 0, 94, 420, 0},
      {"(10)", 0, 40, 520, 3},
      {"=!3ﾝ*!12ﾝ+!3ﾝ*2!18ﾝ", 0, 94, 580, 0},
      {"=!3ﾝ*2!3ﾝ+!3ﾝ*2*3!2ﾝ", 0, 708, 30, 0},  // (10) carries on at the top of the right column
      {"=6+6!6ﾝ", 0, 708, 90, 5},
      {"(11)", 0, 654, 150, 3},
      {"(12)", 0, 654, 350, 3},
      {"=8-4!3ﾝ", 0, 708, 590, 5},
  });
}

TEST_F(ChapterProblemsATest, Problem5WorkingAndTheLadderOf63) {
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterAProblem5, ""));
  ASSERT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  ExpectBox(rt, 44, 21, 360, 62, 3, 13);
  ExpectBox(rt, 448, 29, 44, 49, 4, 3);
  ExpectPlaced(rt, {
      {"63=3^2*7 だから", 0, 44, 90, 0},
      {"最も小さい自然数nは、", 0, 44, 150, 0},
      {"!63nﾝ=!3^2*7^2ﾝ=3*7=", 0, 44, 210, 0},
  });
  FormulaNote squares = Only(rt, "3^2*7^2* ^2* ^2*…");
  EXPECT_EQ(squares.colour, 3);
  EXPECT_EQ(squares.y, 90);
  // The answers straight after their lines, in colour 5.
  ASSERT_EQ(InColour("7", 5).size(), 1u);
  EXPECT_EQ(InColour("7", 5)[0].y, 150);
  EXPECT_GT(InColour("7", 5)[0].x, 44);
  EXPECT_EQ(Only(rt, "21").y, 210);
  EXPECT_EQ(Only(rt, "21").colour, 5);

  EXPECT_FLOAT_EQ(PrimeFactorTable.FactorTable(1, 1), 3);
  EXPECT_FLOAT_EQ(PrimeFactorTable.FactorTable(1, 2), 2);
  EXPECT_FLOAT_EQ(PrimeFactorTable.FactorTable(2, 1), 7);
  EXPECT_FLOAT_EQ(PrimeFactorTable.FactorTable(2, 2), 1);
  EXPECT_FLOAT_EQ(PrimeFactorTable.FactorCount, 2);
  EXPECT_FLOAT_EQ(PrimeFactorTable.FactorNumber, 63);
  EXPECT_TRUE(DrawnAt("3)", 968, 190));
  EXPECT_TRUE(DrawnAt(" 63", 998, 190));
  EXPECT_TRUE(DrawnAt("3)", 968, 254));
  EXPECT_TRUE(DrawnAt(" 21", 998, 254));
  EXPECT_TRUE(DrawnAt(" 7", 1028, 318));
  std::vector<DrawOp> rules = LadderRules();
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_FLOAT_EQ(rules[0].y1, 236);
  EXPECT_FLOAT_EQ(rules[1].y1, 300);
  EXPECT_EQ(rules[0].penWidth, 3);  // the start-up width
}

// The prism leaves the pen width at 5, and the ladder is drawn with it.
TEST_F(ChapterProblemsATest, Problem5AfterThePrismDrawsWideRules) {
  ASSERT_TRUE(RunWithKeys(rt, SquarePrismVolumeFigure, ""));
  rt.ClearOps();
  ASSERT_TRUE(RunWithKeys(rt, ShowChapterAProblem5, ""));
  std::vector<DrawOp> rules = LadderRules();
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[0].penWidth, 5);
  EXPECT_EQ(rules[1].penWidth, 5);
}

TEST_F(ChapterProblemsATest, PrismVertices) {
  ASSERT_TRUE(RunWithKeys(rt, SquarePrismVolumeFigure, ""));
  struct Vertex {
    int k;
    float x, y;
  };
  const Vertex vertices[] = {
      {1, 880, 510},          {5, 880, 240},          {3, 1178.86f, 483.85f}, {7, 1178.86f, 213.85f},
      {2, 1042.49f, 538.65f}, {6, 1042.49f, 268.65f}, {4, 1015.28f, 452.58f}, {8, 1015.28f, 182.58f},
  };
  for (const Vertex& v : vertices) {
    EXPECT_NEAR(NumberWork.FigX[v.k], v.x, 0.01f) << "vertex " << v.k;
    EXPECT_NEAR(NumberWork.FigY[v.k], v.y, 0.01f) << "vertex " << v.k;
  }
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
}

TEST_F(ChapterProblemsATest, PrismFacesThenDottedEdgesAndDimensions) {
  ASSERT_TRUE(RunWithKeys(rt, SquarePrismVolumeFigure, ""));
  std::vector<DrawOp> faces = OpsOf(OpKind::Polygon);
  ASSERT_EQ(faces.size(), 3u);
  const int fills[] = {14, 10, 8};
  const std::vector<std::vector<int>> corners = {{1, 2, 6, 5, 1}, {2, 3, 7, 6, 2}, {5, 6, 7, 8, 5}};
  for (size_t f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(faces[f].fill, fills[f]);
    EXPECT_EQ(faces[f].colour, 0);
    EXPECT_EQ(faces[f].penWidth, 5);
    ASSERT_EQ(faces[f].points.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_FLOAT_EQ(faces[f].points[i].x, NumberWork.FigX[corners[f][i]]);
      EXPECT_FLOAT_EQ(faces[f].points[i].y, NumberWork.FigY[corners[f][i]]);
    }
  }
  // Every dot is drawn after the faces, on top of their fills.
  size_t lastFace = 0, firstDot = rt.Ops().size();
  for (size_t i = 0; i < rt.Ops().size(); ++i) {
    if (rt.Ops()[i].kind == OpKind::Polygon) lastFace = i;
    if (rt.Ops()[i].kind == OpKind::Disc && firstDot == rt.Ops().size()) firstDot = i;
  }
  EXPECT_LT(lastFace, firstDot);

  std::vector<DrawOp> hidden, dimensions;
  for (const DrawOp& op : OpsOf(OpKind::Disc)) (op.colour == 0 ? hidden : dimensions).push_back(op);
  ASSERT_EQ(hidden.size(), 37u + 37u + 23u);  // 4-8 and 4-3 every 5°, 4-1 every 8°
  ASSERT_EQ(dimensions.size(), 3u * 23u);
  // The hidden edge 4-8 is a dotted straight line: every dot on x = vertex 4's x.
  for (size_t i = 0; i < 37; ++i) EXPECT_NEAR(hidden[i].x1, NumberWork.FigX[4], 0.01f);
  for (const DrawOp& dot : hidden) EXPECT_EQ(dot.penWidth, 5);
  // The arc over 1-5 bulges to the left of the upright edge, away from the prism.
  for (size_t i = 46; i < 69; ++i) EXPECT_LE(dimensions[i].x1, 880 + 0.01f);
  // The arcs under 1-2 and 2-3 lie below those edges.
  EXPECT_GT(dimensions[11].y1, (NumberWork.FigY[1] + NumberWork.FigY[2]) / 2);
  EXPECT_GT(dimensions[34].y1, (NumberWork.FigY[2] + NumberWork.FigY[3]) / 2);

  ASSERT_EQ(FormulasWith(rt, "acm").size(), 2u);
  for (const FormulaNote& f : FormulasWith(rt, "acm")) EXPECT_EQ(f.colour, 3);
  EXPECT_EQ(Only(rt, "10cm").colour, 3);
  EXPECT_LT(Only(rt, "10cm").x, 880);
  EXPECT_TRUE(FigureMarks.FigureLabel.empty());
}

TEST_F(ChapterProblemsATest, PrismWorking) {
  ASSERT_TRUE(RunWithKeys(rt, SquarePrismVolumeFigure, ""));
  ASSERT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  ExpectBox(rt, 80, 21, 360, 62, 3, 13);
  ExpectBox(rt, 484, 29, 44, 49, 4, 3);
  ExpectPlaced(rt, {
      {"体積が600cm^3だから、", 0, 40, 90, 0},
      {"a*a*10=600 ", 0, 80, 140, 0},
      {"10a^2=600 ", 0, 80, 190, 0},
      {"底面の正方形の面積が ", 0, 40, 240, 0},
      {"正方形の１辺の長さは、", 0, 40, 300, 0},
      {"n<a<n+1 だから", 0, 80, 360, 0},
      {"n<!60ﾝ<n+1 で、7^2<60<8^2 だから", 0, 80, 430, 0},
      {"n=7", 0, 80, 490, 5},
  });
  EXPECT_EQ(Only(rt, "a^2=60 ").y, 190);
  EXPECT_EQ(Only(rt, "a^2=60 ").colour, 3);
  EXPECT_EQ(Only(rt, "60cm^2 ").y, 240);
  EXPECT_EQ(Only(rt, "a=!60ﾝ(cm)").y, 300);
}

}  // namespace
