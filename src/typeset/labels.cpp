// Label text: plain characters, bold at size 15, the letters a, x and c in
// italics, with fixed advances; label boxes; and parenthesising a signed term.
#include <cmath>
#include <string>

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "typeset/typeset.h"
#include "typeset/typeset_internal.h"

namespace {

// A label line is taken to be 26 units high.
constexpr float kLabelLineHeight = 26;

// Draws one label character at (x, y) and returns its advance.
float PlaceLabelChar(const std::string& ch, float x, float y) {
  auto glyph = [&](float gx, float gy, float hs, float vs) { PsSYMBOL40(gx, gy, hs, vs, TextPen.InkColour, ch); };
  if (ch == "." || ch == ",") {
    glyph(x, y, 3, 2);
    return 8;
  }
  if (ch == "(") {
    glyph(x - 8, y, 3, 2);
    return 12;
  }
  if (ch == ")") {
    glyph(x, y, 3, 2);
    return 8;
  }
  if (ch == " ") return 20;
  if (!IsSingleByteChar(ch)) {
    glyph(x, y, 2, 2);
    return 30;
  }
  if (ch == "a" || ch == "x" || ch == "c") {
    FE_SETFONTNAME(kItalicFace);
    FE_SETFONTSIZE(8);
    FE_SETFONTITALIC(-1);
    glyph(x + 4, y - 12, 7, 4);
    FE_SETFONTNAME(kGothicFace);
    FE_SETFONTITALIC(0);
    return 20;
  }
  if (ch == "y") {
    glyph(x, y - 6, 3, 2);
    return 20;
  }
  glyph(x, y, 3, 2);
  return 20;
}

// The inset that centres a label of the measured width across the box.
float LabelInset() {
  float inset = (FramedBox.BoxWidth - TextPen.MeasuredWidth) / 2;
  return inset < 0 ? 0 : inset;
}

void DrawLabelAt(const std::string& label, float x, float y) {
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = label;
  DrawLabelText();
}

void DrawLabelBox() {
  PsLINE(FramedBox.AnchorX, FramedBox.AnchorY, 0, FramedBox.AnchorX + FramedBox.BoxWidth, FramedBox.BoxBottom,
         FramedBox.LineColour, 2, FramedBox.FillColour);
}

}  // namespace

void DrawLabelText() {
  for (;;) {
    float x = TextPen.PenX;
    const float y = TextPen.PenY;
    TextPen.SavedPenWidth = static_cast<float>(FE_GETDRAWWIDTH());
    if (TextPen.MarkupText.empty()) {
      FE_SETFONTBOLD(0);
      FE_SETDRAWWIDTH(TextPen.SavedPenWidth);
      FE_SETFONTSIZE(16);
      return;
    }
    std::string ch = FirstChar(TextPen.MarkupText);
    TextPen.MarkupText.erase(0, ch.size());
    TextPen.WorkText = ch;
    FE_SETFONTBOLD(-1);
    FE_SETFONTSIZE(15);
    x += PlaceLabelChar(ch, x, y);
    TextPen.PenX = x;
  }
}

void MeasureLabelText() {
  const float keptX = TextPen.PenX;
  const float keptY = TextPen.PenY;
  const std::string text = TextPen.WorkText;
  TextPen.PenX = 0;
  TextPen.PenY = kMeasuringLineY;
  TextPen.MarkupText = text;
  DrawLabelText();
  TextPen.MeasuredWidth = TextPen.PenX;
  TextPen.PenX = keptX;
  TextPen.PenY = keptY;
  TextPen.MarkupText = text;
}

void FramedLabel() {
  FramedBox.AnchorX = TextPen.PenX;
  FramedBox.AnchorY = TextPen.PenY;
  const std::string label = TextPen.WorkText;
  MeasureLabelText();
  FramedBox.BoxTextDX = LabelInset();
  FramedBox.BoxTextY = FramedBox.AnchorY + std::floor((FramedBox.BoxHeight - kLabelLineHeight) / 2);
  FramedBox.BoxBottom = FramedBox.AnchorY + FramedBox.BoxHeight;
  DrawLabelBox();
  DrawLabelAt(label, FramedBox.AnchorX + FramedBox.BoxTextDX, FramedBox.BoxTextY);
  TextPen.PenX = FramedBox.AnchorX + FramedBox.BoxWidth;
  TextPen.PenY = FramedBox.AnchorY;
}

void FramedTwoLineLabel() {
  FramedBox.AnchorX = TextPen.PenX;
  FramedBox.AnchorY = TextPen.PenY;
  const std::string upper = FractionWork.FracInputText;
  const std::string lower = FractionWork.FracText;

  TextPen.WorkText = upper;
  MeasureLabelText();
  FramedBox.BoxTextDX = LabelInset();
  FramedBox.BoxTextY = FramedBox.AnchorY + std::floor((FramedBox.BoxHeight / 2 - kLabelLineHeight) / 2);
  FramedBox.BoxBottom = FramedBox.AnchorY + FramedBox.BoxHeight;
  DrawLabelBox();
  // A lone line sits midway between the two line positions.
  DrawLabelAt(upper, FramedBox.AnchorX + FramedBox.BoxTextDX,
              lower.empty() ? FramedBox.BoxTextY + 15 : FramedBox.BoxTextY);

  TextPen.WorkText = lower;
  MeasureLabelText();
  FramedBox.BoxTextDX = LabelInset();
  FramedBox.BoxMiddleY = FramedBox.BoxTextY + 30;
  DrawLabelAt(lower, FramedBox.AnchorX + FramedBox.BoxTextDX, FramedBox.BoxMiddleY);

  TextPen.PenX = FramedBox.AnchorX + FramedBox.BoxWidth;
  TextPen.PenY = FramedBox.AnchorY;
}

void ParenthesiseIfMinus() {
  if (TextPen.WorkText.find('-') != std::string::npos) TextPen.WorkText = "(" + TextPen.WorkText + ")";
}
