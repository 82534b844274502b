// The formula typesetter (MarkupString), plain and label text, framed boxes
// and the string utilities on WorkText. Every routine takes its inputs from
// the records (TextPen, FramedBox, FractionWork) and leaves its results there.
#pragma once

#include <string>

#include "records/records.h"

// MarkupString typesetting.
void DrawMarkup();      // draws MarkupText at (PenX, PenY) in InkColour; advances PenX
void MeasureFormula();  // MeasuredWidth = the advance of WorkText
void DrawFraction();    // one fraction body (WorkText) at (PenX, PenY); called by DrawMarkup
void DrawGlyphs();      // one run of characters (WorkText); called by DrawMarkup and DrawFraction

// Framed formula boxes.
void FramedFormula();
void FramedFormulaCentred();
void FramedTwoLineFormula();
// The front of FramedFormula: a box `width` x `height` with its top-left at
// (x, y), border `border`, fill `fill`, and `text` in it in colour `ink`.
// Leaves what FramedFormula leaves: PenX at the box's right edge, PenY at its top.
void FramedFormulaAt(float x, float y, float width, float height, float ink, float border, float fill,
                     const std::string& text);
// The front of FramedFormulaCentred: the same box centred on the text line
// whose top is y, its left edge at x. Leaves what FramedFormulaCentred
// leaves: PenX at the box's right edge, PenY at y, WorkText the text.
void FramedFormulaCentredAt(float x, float y, float width, float height, float ink, float border, float fill,
                            const std::string& text);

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
