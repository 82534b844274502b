// The number lines of units 4 and 5 (-2 to 2 and -4 to 4) and the dots and
// labels that mark numbers on them.
#include "lessons/pellmere/number_lines.h"

#include "figures/figures.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
#include "typeset/typeset.h"

namespace {

auto& FigX = NumberWork.FigX;
auto& FigY = NumberWork.FigY;

// The x of the value v on the line last drawn.
float PlaceOf(float v) { return FigX[32] + 2 * GridFrame.GridCell * v; }

// The fields both lines leave for their marks: 0 (`halfLength` right of the
// left end mark), the right end mark, the ends of the ticks.
void LayOutLine(float halfLength) {
  GridFrame.GridCell = 45;
  FigX[32] = FigX[31] + halfLength;
  FigX[33] = FigX[32] + halfLength;
  FigY[32] = FigY[31] - 15;
  FigY[33] = FigY[31] + 15;
  FigY[34] = FigY[31] - 25;
  FigY[35] = FigY[31] + 25;
}

void Stroke(float x1, float y1, float x2, float y2) { PsLINE(x1, y1, 0, x2, y2, 0, 0); }

// Ticks every `spacing` from the left end mark, `count` of them, from y1 to y2.
void Ticks(int count, float spacing, float y1, float y2) {
  for (int i = 0; i < count; ++i) Stroke(FigX[31] + spacing * i, y1, FigX[31] + spacing * i, y2);
}

// The x where the number under the tick at x starts: two characters for a
// negative number, one for the others.
float NumberStart(float x, int n) { return x - (n < 0 ? 24 : 12); }

void Dot(float x, float colour) { PsCIRCLE(x, FigY[31], 10, colour, 0, 0, 1, colour); }

// A label centred on its dot by its drawn width, its top at y.
void CentredLabel(float colour, float y) {
  TextPen.InkColour = colour;
  TextPen.WorkText = NumberWork.NumText[1];
  MeasureFormula();
  TextAt(colour, FigX[34] - TextPen.MeasuredWidth / 2, y, NumberWork.NumText[1]);
}

// The dot and label of MarkPointBelow and MarkPointAbove.
void MarkOnLine4(float colour, float labelTop) {
  FE_SETDRAWWIDTH(4);
  FigX[34] = PlaceOf(NumberWork.NumArr[1]);
  Dot(FigX[34], colour);
  CentredLabel(colour, labelTop);
  FE_SETDRAWWIDTH(2);
}

}  // namespace

void DrawNumberLine2() {
  FE_SETDRAWWIDTH(4);
  LayOutLine(180);
  Stroke(FigX[31] - 45, FigY[31], FigX[31] + 405, FigY[31]);
  Ticks(9, 45, FigY[32], FigY[33]);
  for (int i = 0; i <= 4; ++i) {
    TextPen.InkColour = 0;
    TextPen.PenX = NumberStart(FigX[31] + 90 * i, i - 2);
    TextPen.PenY = FigY[31] + 34;
    TextPen.MarkupText = NumberText(static_cast<float>(i - 2));
    DrawLabelText();
  }
  Ticks(5, 90, FigY[34], FigY[35]);
  FE_SETDRAWWIDTH(2);
}

void MarkTwoPoints() {
  const auto& marks = NumberLineMarks;
  FE_SETDRAWWIDTH(4);
  FigX[34] = PlaceOf(NumberWork.NumArr[1]);
  FigX[35] = PlaceOf(NumberWork.NumArr[2]);
  Dot(FigX[34], 9);
  Dot(FigX[35], 7);
  TextAt(9, FigX[34] - 44 * marks.FirstLabelLength / 2, FigY[31] - 70, NumberWork.NumText[1]);
  TextAt(7, FigX[35] - 44 * marks.SecondLabelLength / 2, FigY[31] - 125, NumberWork.NumText[2]);
  FE_SETDRAWWIDTH(2);
}

void MarkPointWithDistance() {
  FE_SETDRAWWIDTH(4);
  FigX[34] = PlaceOf(NumberWork.NumArr[1]);
  const float colour = static_cast<float>(PbFstInt(TextPen.InkColour));
  Dot(FigX[34], colour);
  TextAt(colour, FigX[34] - 44 * NumberLineMarks.FirstLabelLength / 2, FigY[31] - 70, NumberWork.NumText[1]);
  // From 0 towards the dot: right of that direction is below the line when
  // the dot lies right of 0, left of it when the dot lies left.
  FigureMarks.SegStartX = FigX[32];
  FigureMarks.SegStartY = FigY[31];
  FigureMarks.SegEndX = FigX[34];
  FigureMarks.SegEndY = FigY[31];
  FigureMarks.ArcSide = NumberWork.NumArr[1] > 0 ? 1 : -1;
  FigureMarks.ArcBulge = 2;
  FigureMarks.FigureLabel.clear();
  FramedBox.BoxWidth = 1;
  DottedArc();
  FE_SETDRAWWIDTH(2);
}

void DrawNumberLine4() {
  FE_SETDRAWWIDTH(5);
  LayOutLine(360);
  Stroke(FigX[31] - 45, FigY[31], FigX[33] + 45, FigY[31]);
  Ticks(17, 45, FigY[32], FigY[33]);
  for (int i = 0; i <= 8; ++i)
    PsSYMBOL40(NumberStart(FigX[31] + 90 * i, i - 4), FigY[35] + 9, 3, 4, 0, NumberText(static_cast<float>(i - 4)));
  Ticks(9, 90, FigY[34], FigY[35]);
  FE_SETDRAWWIDTH(2);
}

void MarkPointBelow() { MarkOnLine4(3, FigY[35] + 90 * NumberLineMarks.BelowLabelDrop); }

// The label's line ends 4 over the unit ticks' top, so that the feet of its
// digits and its root sign keep a unit clear of them.
void MarkPointAbove() { MarkOnLine4(7, FigY[34] - 49); }

// ---------------------------------------------------------------------------
// Fronts.

void NumberLine2At(float x, float y) {
  FigX[31] = x;
  FigY[31] = y;
  DrawNumberLine2();
}

void NumberLine4At(float x, float y) {
  FigX[31] = x;
  FigY[31] = y;
  DrawNumberLine4();
}

void MarkPair(float value1, const std::string& label1, float length1, float value2, const std::string& label2,
              float length2) {
  NumberWork.NumArr[1] = value1;
  NumberWork.NumText[1] = label1;
  NumberLineMarks.FirstLabelLength = length1;
  NumberWork.NumArr[2] = value2;
  NumberWork.NumText[2] = label2;
  NumberLineMarks.SecondLabelLength = length2;
  MarkTwoPoints();
}

void MarkWithDistance(float value, const std::string& label, float length, float colour, float arcColour) {
  TextPen.InkColour = colour;
  FramedBox.LineColour = arcColour;
  NumberWork.NumArr[1] = value;
  NumberWork.NumText[1] = label;
  NumberLineMarks.FirstLabelLength = length;
  MarkPointWithDistance();
}

void MarkBelow(float value, const std::string& label) {
  NumberWork.NumArr[1] = value;
  NumberWork.NumText[1] = label;
  MarkPointBelow();
}

void MarkAbove(float value, const std::string& label) {
  NumberWork.NumArr[1] = value;
  NumberWork.NumText[1] = label;
  MarkPointAbove();
}
