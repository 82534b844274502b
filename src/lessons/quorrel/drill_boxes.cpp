// The answer boxes of Quorrel's drills.
#include "lessons/quorrel/drill_boxes.h"

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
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

float TopOf(const DrillBox& box) { return box.above >= 0 ? box.y - box.above : box.y - PnFInt((box.height - 44) / 2); }

// The box with `text`: centred on its line, or from `above` over it with the
// text on the line.
void DrawBox(const DrillBox& box, const std::string& text) {
  if (box.above < 0) {
    FramedFormulaCentredAt(box.x, box.y, box.width, box.height, box.ink, 3, box.fill, text);
    return;
  }
  const float lineHeight = text.find("ﾀ") != std::string::npos ? 50 : 44;
  FramedBox.BoxTextOffsetY = box.y - TopOf(box) - PnFInt((box.height - lineHeight) / 2);
  FramedFormulaAt(box.x, TopOf(box), box.width, box.height, box.ink, 3, box.fill, text);
  TextPen.PenY = box.y;
}

// The circled number in the Gothic bold of the typesetter, its em square
// centred in the box.
void DrawSmallCircled(const DrillBox& box, const std::string& text) {
  const float top = TopOf(box);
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
    DrawBox(box, "");
    DrawSmallCircled(box, text);
  } else {
    DrawBox(box, text);
  }
  TextPen.WorkText = text;
  KeepPen();
}

void DrillBoxAt(int k, float x, float y, float width, float height, float ink, float fill, const std::string& text,
                float above) {
  NumberWork.FigX[k] = x;
  NumberWork.FigY[k] = y;
  ShowDrillBox({x, y, width, height, ink, fill, above}, text);
}

void FillDrillBox(int k, float width, float height, float ink, float fill, const std::string& text, float above) {
  ShowDrillBox({NumberWork.FigX[k], NumberWork.FigY[k], width, height, ink, fill, above}, text);
}
