#include "shell/lesson_script.h"

#include "runtime/runtime.h"
#include "shell/records.h"
#include "typeset/typeset.h"

void TextAt(float colour, float x, float y, const std::string& text) {
  TextPen.InkColour = colour;
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = text;
  DrawMarkup();
}

void TextLine(float colour, float x, float y, const std::string& text) {
  TextAt(colour, x, y, text);
  LessonLayout.LineEndX = TextPen.PenX;
  LessonLayout.LineY = TextPen.PenY;
}

void TextOn(float colour, const std::string& text) {
  TextPen.InkColour = colour;
  TextPen.MarkupText = text;
  DrawMarkup();
  LessonLayout.LineEndX = TextPen.PenX;
  LessonLayout.LineY = TextPen.PenY;
}

void Erase(float x, float y, float w, float h) { PsLINE(x, y, 1, w, h, 15, 2, 15); }
