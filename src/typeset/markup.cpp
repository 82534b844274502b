// The typesetter's text level: DrawMarkup walks a MarkupString one character
// at a time and handles fractions, the tall radical and the exponent mark;
// MeasureFormula lays a text out below the visible area to learn its width;
// DrawFraction lays out one fraction.
//
// The typesetter re-enters itself one level deep (a fraction measures its
// parts through MeasureFormula, which runs DrawMarkup again). Everything that
// must survive that inner run is kept in locals of the call.
#include <string>

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "typeset/typeset.h"
#include "typeset/typeset_internal.h"

namespace {

// How many DrawMarkup and MeasureFormula calls are running. A DrawMarkup
// entered with none running is a formula handed to the typesetter from
// outside, and is noted for the logs.
int g_typesetDepth = 0;

struct DepthGuard {
  DepthGuard() { ++g_typesetDepth; }
  ~DepthGuard() { --g_typesetDepth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

const std::string kFractionMark = "ﾀ";

// The tall radical sign, from above a numerator to below a denominator, with
// its corner points relative to the pen (end of the top stroke first).
void DrawTallRadicalSign() {
  const float x = TextPen.PenX;
  const float y = TextPen.PenY;
  FE_SETDRAWWIDTH(3);
  PsCONNECT({{x + 38, y - 14}, {x + 30, y - 14}, {x + 16, y + 60}, {x + 8, y + 24}, {x + 4, y + 36}},
            TextPen.InkColour, 0, 0);
}

}  // namespace

void DrawMarkup() {
  if (g_typesetDepth == 0) NoteFormula(TextPen.MarkupText, TextPen.PenX, TextPen.PenY, TextPen.InkColour);
  DepthGuard guard;

  for (;;) {
    TextPen.SavedPenWidth = static_cast<float>(FE_GETDRAWWIDTH());
    if (TextPen.MarkupText.empty()) {
      FE_SETDRAWWIDTH(TextPen.SavedPenWidth);
      return;
    }
    std::string ch = FirstChar(TextPen.MarkupText);
    TextPen.MarkupText.erase(0, ch.size());
    TextPen.WorkText = ch;

    if (ch == kFractionMark) {
      size_t close = TextPen.MarkupText.find(kFractionMark);
      if (close == std::string::npos) continue;  // a fraction mark without a partner is dropped
      std::string body = TextPen.MarkupText.substr(0, close);
      // The rest of the text stays in this call: the fraction's measurements
      // run the typesetter again and consume MarkupText.
      std::string rest = TextPen.MarkupText.substr(close + kFractionMark.size());
      TextPen.WorkText = body;
      DrawFraction();
      TextPen.MarkupText = rest;
      continue;
    }
    if (ch == "#") {
      DrawTallRadicalSign();
      TextPen.RadicalState = 22;
      FE_SETDRAWWIDTH(TextPen.SavedPenWidth);
      TextPen.PenX += 32;
      TextPen.VinculumStartX = TextPen.PenX;
      continue;
    }
    if (ch == "^") {
      TextPen.SuperscriptFlag = 1;
      continue;
    }
    DrawGlyphs();
  }
}

void MeasureFormula() {
  DepthGuard guard;
  // Kept per call: an inner measurement must not overwrite what this one puts back.
  const float keptX = TextPen.PenX;
  const float keptY = TextPen.PenY;
  const std::string keptWork = TextPen.WorkText;

  TextPen.PenX = 0;
  TextPen.PenY = kMeasuringLineY;
  TextPen.MarkupText = TextPen.WorkText;
  DrawMarkup();
  TextPen.MeasuredWidth = TextPen.PenX;

  TextPen.PenX = keptX;
  TextPen.PenY = keptY;
  TextPen.WorkText = keptWork;
}

void DrawFraction() {
  // The layout's own values live here: the measurements below change the pen,
  // WorkText, MarkupText, MeasuredWidth and the typesetter state.
  const float x0 = TextPen.PenX;
  const float y0 = TextPen.PenY;
  TextPen.GlyphX = x0;
  const std::string body = TextPen.WorkText;
  const bool hasRoot = body.find('!') != std::string::npos || body.find("√") != std::string::npos;

  // Split at the first "/"; a later one stays in the denominator (a division
  // sign there). A body without "/" is all numerator over an empty denominator.
  std::string numerator = body;
  std::string denominator;
  if (size_t slash = body.find('/'); slash != std::string::npos) {
    numerator = body.substr(0, slash);
    denominator = body.substr(slash + 1);
  }

  // Each part is measured from the fraction's corner, as a fraction part.
  auto partWidth = [&](const std::string& part) {
    TextPen.PenX = x0;
    TextPen.PenY = y0;
    TextPen.WorkText = part;
    TextPen.FractionMode = 1;
    MeasureFormula();
    return TextPen.MeasuredWidth;
  };
  const float numeratorWidth = partWidth(numerator);
  const float denominatorWidth = partWidth(denominator);
  TextPen.FractionMode = 0;

  const float width = numeratorWidth >= denominatorWidth ? numeratorWidth : denominatorWidth;
  const float numeratorOffset = (width - numeratorWidth) / 2;
  const float denominatorOffset = (width - denominatorWidth) / 2;

  // Bar and overline first, the parts over them. An empty body has neither.
  if (width > 0) {
    FE_SETDRAWWIDTH(4);
    PsLINE(x0, y0 + 25, 0, x0 + width, y0 + 25, TextPen.InkColour, 0);
    FE_SETDRAWWIDTH(TextPen.SavedPenWidth);
    if (TextPen.RadicalState == 22) {
      FE_SETDRAWWIDTH(3);
      PsLINE(x0, y0 - 14, 0, x0 + width, y0 - 14, TextPen.InkColour, 0);
      FE_SETDRAWWIDTH(TextPen.SavedPenWidth);
    }
  }

  // The denominator sits lower when it holds "√" (the character itself) or
  // an exponent, and lower again when the body holds a radical.
  float denominatorY = y0 + 28;
  if (denominator.find("√") != std::string::npos || denominator.find('^') != std::string::npos) denominatorY = y0 + 36;
  if (hasRoot) denominatorY += 8;
  TextPen.FractionBaseY = denominatorY;

  TextPen.PenX = x0 + denominatorOffset;
  TextPen.PenY = denominatorY;
  TextPen.FractionMode = 1;
  TextPen.WorkText = denominator;
  DrawGlyphs();

  TextPen.PenX = x0 + numeratorOffset;
  TextPen.PenY = y0 - 10;
  TextPen.FractionMode = 1;
  TextPen.WorkText = numerator;
  DrawGlyphs();

  TextPen.FractionMode = 0;
  TextPen.PenX = x0 + width;
  TextPen.PenY = y0;
}
