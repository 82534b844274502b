#include <cmath>
#include <string>

#include "figures/figures.h"
#include "lessons/lumrow/units4to7.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"

// Unit 6, problems 5 and 6: the smallest n with √(63n) whole, beside the
// short-division ladder of 63, and the square prism of volume 600 cm³.

namespace {

LessonLayoutRecord& L = LessonLayout;
BoundedArray<float, 40>& FX = NumberWork.FigX;
BoundedArray<float, 40>& FY = NumberWork.FigY;

// Vertex `to` := vertex `from` moved r units at `degrees` (anticlockwise as
// seen, y growing downwards).
void PlaceVertex(int to, int from, float r, float degrees) {
  float radians = degrees * FigureMarks.PI / 180;
  FX[to] = FX[from] + r * std::cos(radians);
  FY[to] = FY[from] - r * std::sin(radians);
}

// A filled face through the vertices a, b, c, d, outlined in colour 0.
void Face(int a, int b, int c, int d, float fill) {
  PsCONNECT({{FX[a], FY[a]}, {FX[b], FY[b]}, {FX[c], FY[c]}, {FX[d], FY[d]}, {FX[a], FY[a]}}, 0, 1, fill);
}

// Dots from vertex a to vertex b: a straight dotted edge (depth 0) or a
// dimension arc `depth` deep on the `side` of a -> b, with its label in colour 3.
void DottedEdge(int a, int b, float side, float depth, float step, float dots, const std::string& label) {
  DottedArcOver(FX[a], FY[a], FX[b], FY[b], side, depth, step, dots, label, 3);
}

}  // namespace

// Problem 5: four lines of working on the left, the ladder of 63 on the right,
// drawn at the pen width in force.
void ShowChapterAProblem5() {
  L.LeftMargin = 44;
  StartWholeScreenAnswerPage("章の問題A(P66)", 44, "5");

  LadderAt(63, 968, 190, 0);

  AtMargin(60, 0, "63=3^2*7 だから");
  Continued(3, "3^2*7^2* ^2* ^2*…");
  Continued(0, "となればよい。");
  AtMargin(60, 0, "最も小さい自然数nは、");
  Continued(5, "7");
  AtMargin(60, 0, "!63nﾝ=!3^2*7^2ﾝ=3*7=");
  Continued(5, "21");
}

// Problem 6: the square prism (base a cm square, 10 cm high, 600 cm³) in an
// oblique view on the right, the working on the left. Vertices 1-4 are the
// base (1 the front corner, 4 the hidden one), 5-8 the top above them. The
// pen width stays 5 after the screen.
void SquarePrismVolumeFigure() {
  // A lesson screen: the pen is set 5 wide for the figure before the boxes,
  // and they are drawn with it.
  StartLessonScreen();
  AnswerHeading("章の問題A(P66)", 44, "6");

  // An invisible frame of 30-unit cells, 10 x 15; points count from (880, 600).
  GridFrameAt(880, 150, 10, 15, 30, 15);

  float cell = GridFrame.GridCell;
  float side = cell * 10;             // the receding edge 1-3
  float front = side * 5.5f / 10;     // the front edge 1-2
  FX[1] = GridFrame.OriginX + cell * 0;
  FY[1] = GridFrame.OriginY - cell * 3;
  FX[5] = GridFrame.OriginX + cell * 0;
  FY[5] = GridFrame.OriginY - cell * 12;
  PlaceVertex(3, 1, side, 5);
  PlaceVertex(7, 5, side, 5);
  PlaceVertex(2, 1, front, -10);
  PlaceVertex(6, 5, front, -10);
  float back = std::hypot(FX[3] - FX[2], FY[3] - FY[2]);  // the edge 2-3, taken for 1-4
  PlaceVertex(4, 1, back, 23);
  PlaceVertex(8, 5, back, 23);

  Face(1, 2, 6, 5, 14);  // front
  Face(2, 3, 7, 6, 10);  // right side
  Face(5, 6, 7, 8, 8);   // top

  DottedEdge(4, 8, 1, 0, 5, 0, "");  // the hidden edges, all through vertex 4
  DottedEdge(4, 3, 1, 0, 5, 0, "");
  DottedEdge(4, 1, 1, 0, 8, 0, "");
  DottedEdge(1, 2, 1, 20, 8, 3, "acm");  // the dimensions
  DottedEdge(2, 3, 1, 20, 8, 3, "acm");
  FramedBox.BoxTextOffsetX = -2;  // the height's label clear of its dots
  DottedEdge(1, 5, -1, 20, 8, 3, "10cm");

  AtLabel(60, 0, "体積が600cm^3だから、");
  AtMargin(50, 0, "a*a*10=600 ");
  AtMargin(50, 0, "10a^2=600 ");
  Continued(40, 3, "a^2=60 ");
  AtLabel(50, 0, "底面の正方形の面積が ");
  Continued(3, "60cm^2 ");
  Continued(0, "だから");
  AtLabel(60, 0, "正方形の１辺の長さは、");
  Continued(3, "a=!60ﾝ(cm)");
  AtMargin(60, 0, "n<a<n+1 だから");
  AtMargin(70, 0, "n<!60ﾝ<n+1 で、7^2<60<8^2 だから");
  AtMargin(60, 5, "n=7");
}
