// Unit 1, item ①: the textbook's question P42Q. Squares of area 1, 2, 4, 5
// and 9 drawn with their corners on the points of a grid; first their areas,
// then their sides, and the side of area 2 that no whole number gives.
#include <array>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "lessons/pellmere/unit1.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;
BoundedArray<float, 40>& FX = NumberWork.FigX;
BoundedArray<float, 40>& FY = NumberWork.FigY;
BoundedArray<std::string, 20>& Labels = NumberWork.TaskText;

// The 27 points of the figure in grid cells, x to the right and y upwards
// from the frame's bottom-left corner: for each square its label anchor and
// its four corners in drawing order, then the ends of the unit segment.
struct GridPoint {
  float x, y;
};
const GridPoint kGridPoints[27] = {
    {0, 3},  {0, 3},  {0, 2},  {1, 2},  {1, 3},   // ① area 1
    {2, 3},  {3, 3},  {2, 2},  {3, 1},  {4, 2},   // ② area 2, tilted
    {5, 3},  {5, 3},  {5, 1},  {7, 1},  {7, 3},   // ③ area 4
    {8, 3},  {8, 2},  {9, 0},  {11, 1}, {10, 3},  // ④ area 5, tilted
    {12, 3}, {12, 3}, {12, 0}, {15, 0}, {15, 3},  // ⑤ area 9
    {0, 1},  {0, 0},                              // the unit segment, 1 cm
};

// Point 5j + k of square j (k = 1 the label anchor, 2 to 5 its corners).
int PointOf(int j, int k) { return 5 * j + k; }

// The five labels of the current row of texts, one a square, into TaskText(1 to 5).
void SetSquareLabels(const std::array<const char*, 5>& labels) {
  for (int j = 0; j < 5; ++j) Labels[j + 1] = labels[static_cast<size_t>(j)];
}

// A question on the squares, after a key, with the labels of its answers.
void AskAboutSquares(const std::string& question, const std::array<const char*, 5>& answers) {
  RevealAtLabel(50, 3, "Q ");
  Continued(20, 0, question);
  SetSquareLabels(answers);
}

}  // namespace

void SquaresOnGridTask() {
  EraseWholeScreen();
  L.LabelColumn = 30;
  L.LeftMargin = L.LabelColumn + 40;
  L.LineY = 30;
  FE_SETDRAWWIDTH(5);
  AtLabel(0, 7, "<P42Q>");
  Continued(20, 3, "いろいろな面積の正方形をかこう");
  WaitAnyKey();
  DrawGridSquares();

  AskAboutSquares("図の正方形の面積は?", {"1cm^2", "2cm^2", "4cm^2", "5cm^2", "9cm^2"});
  for (int j = 0; j < 5; ++j) {
    WaitAnyKey();
    TextAt(7, FX[PointOf(j, 1)] + 40, FY[PointOf(j, 1)], Labels[j + 1]);
  }

  AskAboutSquares("図の正方形の1辺の長さは?", {"1cm", "1.?cm", "2cm", "2.?cm", "3cm"});
  // Each side from the square's first corner to its second; the small
  // squares are dotted every 10 degrees, the larger ones every 5. The labels
  // stand inside the squares, ④'s a little further from its slanting arc.
  for (int j = 0; j < 5; ++j) {
    WaitAnyKey();
    FramedBox.BoxTextOffsetX = j == 3 ? 22 : 20;
    FramedBox.BoxTextOffsetY = 20;
    DottedArcOver(FX[PointOf(j, 2)], FY[PointOf(j, 2)], FX[PointOf(j, 3)], FY[PointOf(j, 3)], -1, 20, j < 2 ? 10 : 5, 3,
                  Labels[j + 1], 3);
  }
  RevealAtMargin(50, 5, "2乗して2になる数をさがそう。");
}

void DrawGridSquares() {
  GridFrameAt(40, 300, 15, 3, 80, 15);
  FE_SETDRAWWIDTH(3);
  for (int i = 1; i <= 27; ++i) {
    FX[i] = GridFrame.OriginX + GridFrame.GridCell * kGridPoints[i - 1].x;
    FY[i] = GridFrame.OriginY - GridFrame.GridCell * kGridPoints[i - 1].y;
  }
  // The circled numbers stand above the grid.
  for (int j = 0; j < 5; ++j) FY[PointOf(j, 1)] = GridFrame.GridTop - 50;

  DottedArcOver(FX[26], FY[26], FX[27], FY[27], -1, -15, 10, 3, "1cm", 3);

  SetSquareLabels({"①", "②", "③", "④", "⑤"});
  DrawGridLines();
  for (int j = 0; j < 5; ++j) {
    WaitAnyKey();
    TextAt(3, FX[PointOf(j, 1)], FY[PointOf(j, 1)], Labels[j + 1]);
    std::vector<Point> corners;
    for (int k = 2; k <= 5; ++k) corners.push_back({FX[PointOf(j, k)], FY[PointOf(j, k)]});
    corners.push_back(corners.front());
    PsCONNECT(corners, 0, 1, 13);
    // The lines again, so that the grid shows across the filled square.
    DrawGridLines();
  }
  FE_SETDRAWWIDTH(5);
}

void DrawGridLines() {
  const GridFrameRecord& g = GridFrame;
  for (int k = 0; k <= static_cast<int>(FramedBox.BoxHeight); ++k) {
    FE_SETDRAWWIDTH(2);
    PsLINE(g.GridLeft, g.GridBottom - g.GridCell * k, 0, g.GridRight, g.GridBottom - g.GridCell * k, 0, 0);
  }
  for (int k = 0; k <= static_cast<int>(g.GridColumns); ++k) {
    FE_SETDRAWWIDTH(2);
    PsLINE(g.GridLeft + g.GridCell * k, g.GridTop, 0, g.GridLeft + g.GridCell * k, g.GridBottom, 0, 0);
  }
}
