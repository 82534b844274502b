// The answer boxes of Quorrel's drills.
#include "lessons/quorrel/drill_boxes.h"

#include "records/records.h"
#include "typeset/typeset.h"

void ShowDrillBox(const DrillBox& box, const std::string& text) {
  FramedFormulaCentredAt(box.x, box.y, box.width, box.height, box.ink, 3, box.fill, text);
  LessonLayout.LineEndX = TextPen.PenX;
  LessonLayout.LineY = TextPen.PenY;
}

void DrillBoxAt(int k, float x, float y, float width, float height, float ink, float fill, const std::string& text) {
  NumberWork.FigX[k] = x;
  NumberWork.FigY[k] = y;
  ShowDrillBox({x, y, width, height, ink, fill}, text);
}

void FillDrillBox(int k, float width, float height, float ink, float fill, const std::string& text) {
  ShowDrillBox({NumberWork.FigX[k], NumberWork.FigY[k], width, height, ink, fill}, text);
}
