// The recurring steps of the lesson scripts.
#include "shell/lesson_script.h"

#include <utility>

#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

void KeepPen() {
  LessonLayout.LineEndX = TextPen.PenX;
  LessonLayout.LineY = TextPen.PenY;
}

DrawWidthFor::DrawWidthFor(float width) : before_(FE_GETDRAWWIDTH()) { FE_SETDRAWWIDTH(width); }
DrawWidthFor::~DrawWidthFor() { FE_SETDRAWWIDTH(static_cast<float>(before_)); }

void TextAt(float colour, float x, float y, const std::string& text) {
  TextPen.InkColour = colour;
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = text;
  DrawMarkup();
}

void TextLine(float colour, float x, float y, const std::string& text) {
  TextAt(colour, x, y, text);
  KeepPen();
}

void TextOn(float colour, const std::string& text) {
  TextPen.InkColour = colour;
  TextPen.MarkupText = text;
  DrawMarkup();
  KeepPen();
}

namespace {

// Where a place stands now.
void PlaceNow(RowPlace place, float& x, float& y) {
  const LessonLayoutRecord& L = LessonLayout;
  using From = RowPlace::From;
  x = place.dx;
  y = L.LineY + place.dy;
  switch (place.from) {
    case From::LineEnd:
      x += L.LineEndX;
      break;
    case From::Margin:
      x += L.LeftMargin;
      break;
    case From::Label:
      x += L.LabelColumn;
      break;
    case From::Column:
      break;
    case From::Point:
      y = place.dy;
      break;
  }
}

}  // namespace

void TextAtPlace(RowPlace place, float colour, const std::string& text) {
  float x, y;
  PlaceNow(place, x, y);
  TextLine(colour, x, y, text);
}

void TextAt(RowPlace place, float colour, const std::string& text) {
  float x, y;
  PlaceNow(place, x, y);
  TextAt(colour, x, y, text);
}

void Continued(float colour, const std::string& text) { TextAtPlace(OnLine(), colour, text); }
void Continued(float gap, float colour, const std::string& text) { TextAtPlace(OnLine(gap), colour, text); }
void AtMargin(float step, float colour, const std::string& text) { TextAtPlace(FromMargin(0, step), colour, text); }
void AtMargin(float dx, float step, float colour, const std::string& text) {
  TextAtPlace(FromMargin(dx, step), colour, text);
}
void AtLabel(float step, float colour, const std::string& text) { TextAtPlace(FromLabel(0, step), colour, text); }
void AtLabel(float dx, float step, float colour, const std::string& text) {
  TextAtPlace(FromLabel(dx, step), colour, text);
}
void AtColumn(float x, float step, float colour, const std::string& text) {
  TextAtPlace(NewRowAt(x, step), colour, text);
}

void RevealContinued(float colour, const std::string& text) { RevealContinued(0, colour, text); }
void RevealContinued(float gap, float colour, const std::string& text) {
  WaitAnyKey();
  Continued(gap, colour, text);
}
void RevealAtMargin(float step, float colour, const std::string& text) { RevealAtMargin(0, step, colour, text); }
void RevealAtMargin(float dx, float step, float colour, const std::string& text) {
  WaitAnyKey();
  AtMargin(dx, step, colour, text);
}
void RevealAtLabel(float step, float colour, const std::string& text) { RevealAtLabel(0, step, colour, text); }
void RevealAtLabel(float dx, float step, float colour, const std::string& text) {
  WaitAnyKey();
  AtLabel(dx, step, colour, text);
}

TextRow::TextRow(RowKey before, RowPlace at, float ink, std::string line)
    : keyBefore(before), place(at), colour(ink), text(std::move(line)), keyAfter(kNow) {}

TextRow::TextRow(RowPlace at, float ink, std::string line, RowKey after)
    : keyBefore(kNow), place(at), colour(ink), text(std::move(line)), keyAfter(after) {}

void DrawRows(const std::vector<TextRow>& rows) {
  for (const TextRow& row : rows) {
    if (row.keyBefore == kKey) WaitAnyKey();
    TextAtPlace(row.place, row.colour, row.text);
    if (row.keyAfter == kKey) WaitAnyKey();
  }
}

void Erase(float x, float y, float w, float h) { PsLINE(x, y, 1, w, h, 15, 2, 15); }
void EraseFrom(float x, float y) { Erase(x, y, 1320, 1300); }
void EraseWholeScreen() { Erase(0, 0, 1760, 1800); }
void EraseWidePage() { Erase(0, 0, 1760, 1500); }
void EraseLessonPage() { EraseFrom(0, 0); }
void EraseExplanationPage() { Erase(0, 0, 1320, 1500); }
void EraseLessonArea() { EraseFrom(0, 30); }

void StartPage(void (*erase)(), float leftMargin, float lineY) {
  erase();
  LessonLayout.LeftMargin = leftMargin;
  LessonLayout.LineY = lineY;
}

void LessonStartValues() {
  LessonLayout.LabelColumn = 40;
  LessonLayout.LeftMargin = LessonLayout.LabelColumn + 40;
  LessonLayout.LineY = 30;
  FE_SETDRAWWIDTH(5);
}

void StartLessonScreen() {
  EraseWholeScreen();
  LessonStartValues();
}

void StartDrillPage(const std::string& heading) {
  EraseWidePage();
  LessonLayout.LeftMargin = 132;
  LessonLayout.LineY = 30;
  TextLine(0, LessonLayout.LeftMargin - 88, LessonLayout.LineY, heading);
}

void ShowGoals(std::initializer_list<GoalsAim> aims) {
  LessonLayout.LeftMargin = 44;
  LessonLayout.LineY = 240;
  AtMargin(0, 3, "<めあて>");
  for (const GoalsAim& aim : aims) AtMargin(32, aim.step, 0, aim.text);
}

void RunDrill(const std::function<void()>& example, const std::function<void()>& afterPrompt) {
  AnswerField.AnswerValue = 3;
  while (AnswerField.AnswerValue != 1) {
    example();
    NextStepPrompt();
    if (afterPrompt) afterPrompt();
  }
}
