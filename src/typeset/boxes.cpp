// Framed formula boxes: a filled box with a coloured border and a formula
// centred across it. Every formula is measured off-screen first and then
// drawn; nothing is cached.
#include <cmath>
#include <string>

#include "records/records.h"
#include "runtime/runtime.h"
#include "typeset/typeset.h"

namespace {

// The nominal height of a formula line: 44, or 50 when it holds a fraction.
float LineHeight(const std::string& formula) { return formula.find("ﾀ") != std::string::npos ? 50 : 44; }

float Int(float v) { return std::floor(v); }

// Measures `formula` and returns the inset that centres it across the box
// (0 when it is wider). The measurement may clear the tall-parenthesis flag;
// the drawing that follows starts with the caller's flag again.
float CentringInset(const std::string& formula) {
  TextPen.WorkText = formula;
  MeasureFormula();
  TextPen.BigParenFlag = FramedBox.SavedParenFlag;
  float inset = (FramedBox.BoxWidth - TextPen.MeasuredWidth) / 2;
  return inset < 0 ? 0 : inset;
}

void DrawBox(float top, float bottom) {
  PsLINE(FramedBox.AnchorX, top, 0, FramedBox.AnchorX + FramedBox.BoxWidth, bottom, FramedBox.LineColour, 2,
         FramedBox.FillColour);
}

void DrawFormulaAt(const std::string& formula, float x, float y) {
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = formula;
  DrawMarkup();
}

void PenToTopRight() {
  TextPen.PenX = FramedBox.AnchorX + FramedBox.BoxWidth;
  TextPen.PenY = FramedBox.AnchorY;
}

// What the fronts fill in: the pen at the box's place, its size and colours,
// and the formula.
void SetUpBox(float x, float y, float width, float height, float ink, float border, float fill,
              const std::string& text) {
  TextPen.PenX = x;
  TextPen.PenY = y;
  FramedBox.BoxWidth = width;
  FramedBox.BoxHeight = height;
  TextPen.InkColour = ink;
  FramedBox.LineColour = border;
  FramedBox.FillColour = fill;
  TextPen.WorkText = text;
}

}  // namespace

void FramedFormula() {
  FramedBox.AnchorX = TextPen.PenX;
  FramedBox.AnchorY = TextPen.PenY;
  FramedBox.SavedParenFlag = TextPen.BigParenFlag;
  const std::string formula = TextPen.WorkText;
  const float lineHeight = LineHeight(formula);

  FramedBox.BoxTextDX = CentringInset(formula);
  FramedBox.BoxTextY = FramedBox.AnchorY + Int((FramedBox.BoxHeight - lineHeight) / 2);
  FramedBox.BoxBottom = FramedBox.AnchorY + FramedBox.BoxHeight;
  DrawBox(FramedBox.AnchorY, FramedBox.BoxBottom);

  DrawFormulaAt(formula, FramedBox.AnchorX + FramedBox.BoxTextDX + FramedBox.BoxTextOffsetX,
                FramedBox.BoxTextY + FramedBox.BoxTextOffsetY);

  FramedBox.BoxTextOffsetX = 0;
  FramedBox.BoxTextOffsetY = 0;
  PenToTopRight();
}

void FramedFormulaAt(float x, float y, float width, float height, float ink, float border, float fill,
                     const std::string& text) {
  SetUpBox(x, y, width, height, ink, border, fill, text);
  FramedFormula();
}

void FramedFormulaCentred() {
  FramedBox.AnchorX = TextPen.PenX;
  FramedBox.AnchorY = TextPen.PenY;
  FramedBox.SavedParenFlag = TextPen.BigParenFlag;
  const std::string formula = TextPen.WorkText;

  // The box is centred on a 44-unit line whose top is the entry PenY.
  FramedBox.BoxTextDX = CentringInset(formula);
  const float lift = Int((FramedBox.BoxHeight - 44) / 2);
  FramedBox.BoxTextY = FramedBox.AnchorY - lift;
  FramedBox.BoxBottom = FramedBox.AnchorY + FramedBox.BoxHeight - lift;
  DrawBox(FramedBox.BoxTextY, FramedBox.BoxBottom);

  DrawFormulaAt(formula, FramedBox.AnchorX + FramedBox.BoxTextDX, FramedBox.AnchorY);

  PenToTopRight();
  // The lessons draw a box empty and then again with its answer, and keep
  // the box text in WorkText across the call.
  TextPen.WorkText = formula;
}

void FramedFormulaCentredAt(float x, float y, float width, float height, float ink, float border, float fill,
                            const std::string& text) {
  SetUpBox(x, y, width, height, ink, border, fill, text);
  FramedFormulaCentred();
}

void FramedTwoLineFormula() {
  FramedBox.AnchorX = TextPen.PenX;
  FramedBox.AnchorY = TextPen.PenY;
  FramedBox.SavedParenFlag = TextPen.BigParenFlag;
  const std::string upper = FractionWork.FracInputText;
  const std::string lower = FractionWork.FracText;

  const float upperHeight = LineHeight(upper);
  FramedBox.BoxTextDX = CentringInset(upper);
  FramedBox.BoxTextY = FramedBox.AnchorY + Int((FramedBox.BoxHeight / 2 - upperHeight) / 2);
  FramedBox.BoxBottom = FramedBox.AnchorY + FramedBox.BoxHeight;
  DrawBox(FramedBox.AnchorY, FramedBox.BoxBottom);
  // A lone upper line moves down towards the middle of the box.
  DrawFormulaAt(upper, FramedBox.AnchorX + FramedBox.BoxTextDX,
                lower.empty() ? FramedBox.BoxTextY + 25 : FramedBox.BoxTextY);

  const float lowerHeight = LineHeight(lower);
  FramedBox.BoxTextDX = CentringInset(lower);
  FramedBox.BoxMiddleY = FramedBox.AnchorY + lowerHeight + Int((FramedBox.BoxHeight / 2 - lowerHeight) / 2);
  DrawFormulaAt(lower, FramedBox.AnchorX + FramedBox.BoxTextDX, FramedBox.BoxMiddleY);

  PenToTopRight();
}
