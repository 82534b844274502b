#include <cmath>

#include "figures/figures.h"
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/units4to7.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// Unit 5: using square roots. The ratio of the sides of a sheet of B5 paper
// is the ratio of a square's side to its diagonal, and the diagonal of a
// square of side 1 is √2.

namespace {

BoundedArray<float, 40>& FX = NumberWork.FigX;
BoundedArray<float, 40>& FY = NumberWork.FigY;

// Two strokes 50 long, 16 apart, across the segment, in colour 9.
void TickPair(float ax, float ay, float bx, float by, float offset) {
  TicksAcross(ax, ay, bx, by, offset, 16, 25, 2, 9);
}

// An arc of dots (colour 0, every 5°, 16 deep) on the right of the segment,
// with its label in colour 5.
void LengthArc(float x0, float y0, float x1, float y1, const std::string& label) {
  DottedArcOver(x0, y0, x1, y1, 1, 1, 5, 0, label, 5);
}

// An invisible frame of 50-unit cells, 8 rows high: DrawGrid draws nothing
// and leaves its bottom-left corner in OriginX, OriginY.
void InvisibleFrame(float left, float top, float columns) { GridFrameAt(left, top, columns, 8, 50, 15); }

// The points first..last of FigX/FigY, given in cells from the frame's
// bottom-left corner (y upwards), become screen units.
void CellsToUnits(int first, int last) {
  for (DrillMemory.LoopIndex = first; DrillMemory.LoopIndex <= last; DrillMemory.LoopIndex += 1) {
    float i = DrillMemory.LoopIndex;
    FX[i] = GridFrame.OriginX + GridFrame.GridCell * FX[i];
    FY[i] = GridFrame.OriginY - GridFrame.GridCell * FY[i];
  }
}

}  // namespace

const UnitDefinition UnitUsingSquareRoots = {
    .goals = ShowUsingSquareRootsGoals,
    .itemLine = kUsingSquareRootsItems,
    .bound = kUsingSquareRootsBound,
    .screens = {DrawB5RatioFigure, UnitSquareDiagonalTask},
};

void ShowUsingSquareRootsGoals() { ShowGoals({{65, "B5用紙の縦と横の長さの比を求めよう。"}}); }

// The question on the B5 sheet, and its figure built a stage at a time: the
// sheet, the square on its short side, the square's diagonal, the long side
// with the ticks that show the two equal. Leaves the pen width at 2.
void DrawB5RatioFigure() {
  StartPage(EraseWholeScreen, 88, 30);
  AtMargin(-44, 0, 6, "問　B5判コピー用紙の、短い辺と長い辺の長さの比を求めなさい。");

  FX[31] = 88;
  FX[32] = FX[31] + 352;  // the short side
  FY[31] = 120;
  FY[32] = FY[31] + 352 * std::sqrt(2.0f);  // the long side
  FY[33] = FY[32] - 352;                    // top of the square on the short side

  FE_SETDRAWWIDTH(5);
  PsLINE(FX[31], FY[31], 0, FX[32], FY[32], 0, 1);
  WaitAnyKey();
  PsLINE(FX[31], FY[33], 0, FX[32], FY[32], 3, 1);
  WaitAnyKey();
  PsLINE(FX[31], FY[33], 0, FX[32], FY[32], 7, 0);
  WaitAnyKey();
  PsLINE(FX[32], FY[31], 0, FX[32], FY[32], 7, 0);
  TickPair(FX[31], FY[33], FX[32], FY[32], -20);
  TickPair(FX[32], FY[31], FX[32], FY[32], -60);
  FE_SETDRAWWIDTH(2);

  RevealAtMargin(440, 70, 3, "縦と横の比は、正方形の1辺の長さと");
  AtMargin(440, 70, 3, "対角線の長さの比になる。");
}

// The diagonal of a square of side 1 cm (four 50-unit cells): the square with
// its diagonal, then the tilted square on the diagonal around the same square,
// and three questions answered one key press at a time. Leaves the pen width at 2.
void UnitSquareDiagonalTask() {
  StartPage(EraseWholeScreen, 44, 30);
  AtMargin(0, 7, "課題　1辺の長さが1cmの正方形の対角線の長さを求めよう。");

  // First frame: the square of side 1 cm, corners 36 and 37.
  InvisibleFrame(572, 120, 4);
  FX[36] = 0;
  FX[37] = 4;
  FY[36] = 6;
  FY[37] = 2;
  CellsToUnits(36, 37);
  // Second frame: 31..35 run down its diagonal from the top-left corner.
  InvisibleFrame(792, 120, 8);
  FX[31] = 0; FX[32] = 2; FX[33] = 4; FX[34] = 6; FX[35] = 8;
  FY[31] = 8; FY[32] = 6; FY[33] = 4; FY[34] = 2; FY[35] = 0;
  CellsToUnits(31, 35);

  FE_SETDRAWWIDTH(5);
  PsLINE(FX[36], FY[36], 0, FX[37], FY[37], 0, 1);
  LengthArc(FX[36], FY[37], FX[37], FY[37], "1cm");
  PsLINE(FX[36], FY[36], 0, FX[37], FY[37], 3, 0);
  WaitAnyKey();
  PsLINE(FX[32], FY[32], 0, FX[34], FY[34], 0, 1);
  PsLINE(FX[32], FY[32], 0, FX[34], FY[34], 3, 0);
  WaitAnyKey();
  PsLINE(FX[32], FY[34], 0, FX[34], FY[32], 3, 0);
  WaitAnyKey();
  PsCONNECT({{FX[31], FY[33]}, {FX[33], FY[31]}, {FX[35], FY[33]}, {FX[33], FY[35]}, {FX[31], FY[33]}}, 3, 0, 0);

  RevealAtMargin(80, 0, "(1)対角線の長さを1辺とする");
  AtMargin(88, 60, 0, "正方形の面積は？");
  WaitAnyKey();
  // The areas stand clear of the lines: the unit square's in the corner
  // under its diagonal, the tilted square's in its lowest corner, under the
  // square of side 1 and centred on it.
  TextAt(5, FX[36] + 8, FY[36] + 2.5f * GridFrame.GridCell, "1cm^2");
  RevealContinued(3, " 2cm^2");
  TextAt(5, FX[33] - 52, FY[34] - 1, "2cm^2");
  RevealAtMargin(80, 0, "(2)1辺の長さは？");
  RevealContinued(3, " !2ﾝcm");
  // The tilted square's lower-left side, its label 4 lower than the arc puts
  // it, clear of the dots.
  FramedBox.BoxTextOffsetY = 4;
  LengthArc(FX[31], FY[33], FX[33], FY[35], "!2ﾝcm");
  FE_SETDRAWWIDTH(2);
  RevealAtMargin(80, 0, "(3)辺の長さと対角線の長さ");
  AtMargin(88, 60, 0, "の比は？");
  RevealContinued(3, " 1:!2ﾝ");
  RevealAtMargin(80, 7, "B5判コピー用紙の、短い辺と");
  AtMargin(60, 7, "長い辺の長さの比は、");
  Continued(3, "1:!2ﾝ");
}
