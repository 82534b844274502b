// DrawGlyphs: the lowest layer of the typesetter. It draws one run of
// MarkupString characters glyph by glyph: substitutions, the glyph-level
// marks, the radical and parallelogram signs, the plus and minus strokes,
// every glyph at its fixed place and advance, and the overline of an open
// radical after each glyph.
#include <string>
#include <vector>

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "typeset/typeset.h"
#include "typeset/typeset_internal.h"

namespace {

// Characters drawn as another glyph.
std::string Substitute(const std::string& ch) {
  if (ch == "%") return "°";
  if (ch == "*") return "×";
  if (ch == "/") return "÷";
  if (ch == "@") return "±";
  if (ch == "!") return "√";
  return ch;
}

void Glyph(float x, float y, float hs, float vs, const std::string& text) {
  PsSYMBOL40(x, y, hs, vs, TextPen.InkColour, text);
}

// A stroke from (x, y) over the extent (dx, dy).
void Stroke(float x, float y, float dx, float dy) { PsLINE(x, y, 1, dx, dy, TextPen.InkColour, 0); }

void Polyline(const std::vector<Point>& points) { PsCONNECT(points, TextPen.InkColour, 0, 0); }

bool IsItalicLetter(const std::string& ch) { return ch == "a" || ch == "x" || ch == "c"; }

// Draws one character of the placement table at working x `x` and returns its advance.
float PlaceGlyph(const std::string& ch, float x, float y) {
  const bool inFraction = TextPen.FractionMode == 1;

  if (ch == ".") {
    Glyph(x - 3, y + 14, 3, 2, ch);
    return 8;
  }
  if (ch == "'" || ch == "°") {
    Glyph(x, y, 3, 3, ch);
    return 12;
  }
  if (ch == "(" && TextPen.BigParenFlag == 1) {
    Glyph(x - 4, y - 6, 3, 4, ch);
    return 27;
  }
  if (ch == ")" && TextPen.BigParenFlag == 1) {
    Glyph(x + 6, y - 6, 3, 4, ch);
    TextPen.BigParenFlag = 0;
    return 27;
  }
  if (ch == "=") {
    FE_SETFONTSIZE(14);
    FE_SETFONTBOLD(-1);
    Glyph(x + 4, y, 3, 3, ch);
    FE_SETFONTSIZE(16);
    return 32;
  }
  if (TextPen.RaisedSmallFlag == 1) {
    FE_SETFONTSIZE(8);
    Glyph(x, y - 10, 6, 3, ch);
    FE_SETFONTSIZE(16);
    TextPen.RaisedSmallFlag = 0;
    return 24;
  }
  if (TextPen.SuperscriptFlag == 1 && inFraction) {
    FE_SETFONTSIZE(8);
    Glyph(x, y - 4, 6, 3, ch);
    FE_SETFONTSIZE(16);
    TextPen.SuperscriptFlag = 0;
    return 24;
  }
  if (TextPen.SuperscriptFlag == 1) {
    Glyph(x, y, 3, 2, ch);
    TextPen.SuperscriptFlag = 0;
    return 24;
  }
  if (IsItalicLetter(ch)) {
    FE_SETFONTNAME(kItalicFace);
    FE_SETFONTSIZE(8);
    FE_SETFONTITALIC(-1);
    if (inFraction) Glyph(x + 4, y - 16, 12, 5, ch);
    else Glyph(x + 4, y - 22, 10, 7, ch);
    FE_SETFONTNAME(kGothicFace);
    FE_SETFONTSIZE(16);
    FE_SETFONTITALIC(0);
    return inFraction ? 32 : 27;
  }
  if (ch == "l") {
    FE_SETFONTNAME(kScriptFace);
    FE_SETFONTSIZE(16);
    FE_SETFONTBOLD(-1);
    Glyph(x, y, 6, 3, ch);
    FE_SETFONTNAME(kGothicFace);
    FE_SETFONTSIZE(16);
    FE_SETFONTBOLD(0);
    return 32;
  }
  if (ch == "-" || ch == "+") {
    FE_SETDRAWWIDTH(5);
    if (inFraction) {
      Stroke(x + 6, y + 14, 20, 0);
      if (ch == "+") Stroke(x + 16, y + 4, 0, 20);
    } else if (ch == "-") {
      Stroke(x + 4, y + 20, 19, 0);
    } else {
      Stroke(x + 4, y + 22, 19, 0);
      Stroke(x + 13, y + 10, 0, 24);
    }
    FE_SETDRAWWIDTH(3);
    return inFraction ? 32 : 27;
  }
  if ((ch == "×" || ch == "÷" || ch == "±") && !inFraction) {
    Glyph(x - 4, y, 2, 3, ch);
    return 27;
  }
  if (ch == " ") return 27;
  if (!IsSingleByteChar(ch)) {
    if (inFraction) {
      FE_SETFONTSIZE(11);
      Glyph(x, y, 3, 3, ch);
      FE_SETFONTSIZE(16);
      return 38;
    }
    Glyph(x, y, 2, 3, ch);
    return 34;
  }
  if (inFraction) {
    Glyph(x, y, 4, 2, ch);
    return 32;
  }
  Glyph(x, y, 3, 3, ch);
  return 27;
}

// The overline of the open radical, from where it began to the working x.
void ExtendOverline(float x) {
  float lift = 0;
  if (TextPen.RadicalState == 1) lift = 4;
  else if (TextPen.RadicalState == 11) lift = 6;
  else if (TextPen.RadicalState == 22 && TextPen.FractionMode != 1) lift = 14;
  if (lift == 0) {
    TextPen.VinculumStartX = x;
    return;
  }
  const float y = TextPen.PenY - lift;
  FE_SETDRAWWIDTH(3);
  PsLINE(TextPen.VinculumStartX, y, 0, x, y, TextPen.InkColour, 0);
  FE_SETDRAWWIDTH(3);
}

}  // namespace

void DrawGlyphs() {
  float x = TextPen.PenX;
  const float y = TextPen.PenY;
  TextPen.SavedPenWidth = static_cast<float>(FE_GETDRAWWIDTH());
  FE_SETFONTNAME(kGothicFace);
  FE_SETFONTSIZE(16);
  FE_SETFONTBOLD(-1);

  const std::string run = TextPen.WorkText;
  for (size_t at = 0; at < run.size();) {
    std::string ch = FirstChar(run.substr(at, 4));
    at += ch.size();
    ch = Substitute(ch);
    TextPen.CurrentGlyph = ch;

    // Marks and the signs drawn as lines: no placement, no overline step.
    if (ch == "^") {
      TextPen.SuperscriptFlag = 1;
      continue;
    }
    if (ch == "\\") {
      TextPen.RaisedSmallFlag = 1;
      continue;
    }
    if (ch == "ﾝ") {
      TextPen.RadicalState = 0;
      continue;
    }
    if (ch == "√") {
      FE_SETDRAWWIDTH(3);
      if (TextPen.FractionMode == 1) {
        Polyline({{x + 26, y - 6}, {x + 24, y - 6}, {x + 16, y + 29}, {x + 8, y + 13}, {x + 4, y + 24}});
        TextPen.RadicalState = 11;
        x += 26;
      } else {
        Polyline({{x + 32, y - 4}, {x + 24, y - 4}, {x + 16, y + 40}, {x + 8, y + 24}, {x + 4, y + 36}});
        TextPen.RadicalState = 1;
        x += 28;
      }
      FE_SETDRAWWIDTH(3);
      TextPen.VinculumStartX = x;
      continue;
    }
    if (ch == "&") {
      FE_SETDRAWWIDTH(5);
      Polyline({{x + 4, y + 40}, {x + 11, y + 8}, {x + 32, y + 8}, {x + 25, y + 40}, {x + 4, y + 40}});
      FE_SETDRAWWIDTH(3);
      x += 36;
      TextPen.VinculumStartX = x;
      continue;
    }

    x += PlaceGlyph(ch, x, y);
    ExtendOverline(x);
  }

  TextPen.PenX = x;
  TextPen.PenY = y;
  FE_SETFONTBOLD(0);
  FE_SETDRAWWIDTH(TextPen.SavedPenWidth);
}
