// The answer boxes of Quorrel's drills.
#include "lessons/quorrel/drill_boxes.h"

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "typeset/typeset.h"

namespace {

bool IsCircledNumber(const std::string& text) {
  const char32_t cp = CodePointOf(text);
  return PfKLEN(text) == 1 && cp >= U'①' && cp <= U'⑳';
}

// The font size at which a circled number is about 40 units high (the
// typesetter's, at size 16, is 48), and its em square at that size.
constexpr float kSmallCircledSize = 13;
constexpr float kSmallCircledWidth = 2 * kSmallCircledSize;
constexpr float kSmallCircledHeight = 3 * kSmallCircledSize;

// The circled number in the Gothic bold of the typesetter, its em square
// centred in the box that FramedFormulaCentred drew around the line at y.
void DrawSmallCircled(const DrillBox& box, const std::string& text) {
  const float top = box.y - PnFInt((box.height - 44) / 2);
  FE_SETFONTNAME("ゴシック");
  FE_SETFONTBOLD(-1);
  FE_SETFONTSIZE(kSmallCircledSize);
  PsSYMBOL40(box.x + (box.width - kSmallCircledWidth) / 2, top + (box.height - kSmallCircledHeight) / 2, 2, 3, box.ink,
             text);
  FE_SETFONTSIZE(16);
  FE_SETFONTBOLD(0);
}

}  // namespace

void ShowDrillBox(const DrillBox& box, const std::string& text) {
  if (IsCircledNumber(text) && box.height < kFullCircledBoxHeight) {
    FramedFormulaCentredAt(box.x, box.y, box.width, box.height, box.ink, 3, box.fill, "");
    DrawSmallCircled(box, text);
    TextPen.WorkText = text;
  } else {
    FramedFormulaCentredAt(box.x, box.y, box.width, box.height, box.ink, 3, box.fill, text);
  }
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
