// The formula typesetter (MarkupString), plain and label text, framed boxes
// and the string utilities on WorkText. Every routine takes its inputs from
// the records (TextPen, FramedBox, FractionWork) and leaves its results there.
#pragma once

#include "shell/records.h"

// MarkupString typesetting.
void DrawMarkup();      // draws MarkupText at (PenX, PenY) in InkColour; advances PenX
void MeasureFormula();  // MeasuredWidth = the advance of WorkText
void DrawFraction();    // one fraction body (WorkText) at (PenX, PenY); called by DrawMarkup
void DrawGlyphs();      // one run of characters (WorkText); called by DrawMarkup and DrawFraction

// Framed formula boxes.
void FramedFormula();
void FramedFormulaCentred();
void FramedTwoLineFormula();

// Plain text and string utilities.
void DrawPlainText();    // MarkupText as plain full-width glyphs
void DrawPlainGlyphs();  // WorkText glyph by glyph
void ToFullWidthGlyph(); // CurrentGlyph to the full-width glyph the plain drawers show
void StripSpaces();      // removes half-width blanks from WorkText
void StripMarkup();      // removes "^", "ﾝ", "ﾀ" and "=" from WorkText

// Label text and label boxes.
void DrawLabelText();
void MeasureLabelText();
void FramedLabel();
void FramedTwoLineLabel();
void ParenthesiseIfMinus();
