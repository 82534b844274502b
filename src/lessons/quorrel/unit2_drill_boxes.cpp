// The answer boxes of the drills of units 2 and 3.
#include "lessons/quorrel/unit2_drill_boxes.h"

#include "records/records.h"
#include "typeset/typeset.h"

namespace {

void CentredBox(float x, float y, float width, float height, float fill, const std::string& text) {
  TextPen.PenX = x;
  TextPen.PenY = y;
  FramedBox.BoxWidth = width;
  FramedBox.BoxHeight = height;
  FramedBox.LineColour = 3;
  FramedBox.FillColour = fill;
  TextPen.InkColour = 5;
  TextPen.WorkText = text;
  FramedFormulaCentred();
  LessonLayout.LineEndX = TextPen.PenX;
  LessonLayout.LineY = TextPen.PenY;
}

}  // namespace

void DrillBox(int k, float x, float y, float width, float height, float fill, const std::string& text) {
  NumberWork.FigX[k] = x;
  NumberWork.FigY[k] = y;
  CentredBox(x, y, width, height, fill, text);
}

void FillDrillBox(int k, float width, float height, float fill, const std::string& text) {
  CentredBox(NumberWork.FigX[k], NumberWork.FigY[k], width, height, fill, text);
}
