#include "lessons/lumrow/units4to7.h"
#include "shell/lesson_script.h"
#include "shell/records.h"
#include "typeset/typeset.h"

namespace {

void BoxAt(float x, float y, float width, float height, float ink, float border, float fill,
           const std::string& text) {
  TextPen.PenX = x;
  TextPen.PenY = y;
  FramedBox.BoxWidth = width;
  FramedBox.BoxHeight = height;
  TextPen.InkColour = ink;
  FramedBox.LineColour = border;
  FramedBox.FillColour = fill;
  TextPen.WorkText = text;
  FramedFormula();
  LessonLayout.LineEndX = TextPen.PenX;
  LessonLayout.LineY = TextPen.PenY;
}

}  // namespace

void AnswerTitleBox(float x, float y, const std::string& title) { BoxAt(x, y, 360, 48, 0, 3, 13, title); }

void ProblemNumberBox(float x, float y, float width, const std::string& number) {
  BoxAt(x, y, width, 44, 13, 4, 3, number);
}

void StartAnswerPage(const std::string& title) {
  Erase(0, 0, 1320, 1300);
  LessonLayout.LabelColumn = 40;
  LessonLayout.LeftMargin = LessonLayout.LabelColumn + 54;
  LessonLayout.LineY = 30;
  AnswerTitleBox(LessonLayout.LeftMargin, LessonLayout.LineY, title);
}

void StartRightColumn(float offset) {
  LessonLayout.LabelColumn = LessonLayout.LeftMargin + offset;
  LessonLayout.LeftMargin = LessonLayout.LabelColumn + 54;
  LessonLayout.LineY = 30;
}
