// The recurring steps of the lesson scripts.
#pragma once

#include <string>

// A text line: set the colour, the pen and the text, draw it with DrawMarkup,
// and keep the pen (LineEndX := PenX, LineY := PenY).
void TextLine(float colour, float x, float y, const std::string& text);
// The same without keeping the pen (a label such as "(1)").
void TextAt(float colour, float x, float y, const std::string& text);
// Draws on from the pen where the last text ended (PenX, PenY) and keeps the pen.
void TextOn(float colour, const std::string& text);
// An erase: a filled box in colour 15 from its top-left corner, w wide and h high.
void Erase(float x, float y, float w, float h);
