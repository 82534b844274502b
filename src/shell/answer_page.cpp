// The frame of the answer pages.
#include "shell/answer_page.h"

#include "records/records.h"
#include "shell/lesson_script.h"
#include "typeset/typeset.h"

void BoxLine(float x, float y, float width, float height, float ink, float border, float fill,
             const std::string& text) {
  FramedFormulaAt(x, y, width, height, ink, border, fill, text);
  KeepPen();
}

void AnswerTitleBox(float x, float y, const std::string& title) { BoxLine(x, y, 360, 48, 0, 3, 13, title); }

void ProblemNumberBox(float x, float y, float width, const std::string& number) {
  BoxLine(x, y, width, 44, 13, 4, 3, number);
}

void AnswerHeading(const std::string& title, float gap, const std::string& number) {
  AnswerTitleBox(LessonLayout.LeftMargin, LessonLayout.LineY, title);
  ProblemNumberBox(LessonLayout.LineEndX + gap, LessonLayout.LineY, 44, number);
}

void StartWholeScreenAnswerPage(const std::string& title, float gap, const std::string& number) {
  EraseWholeScreen();
  LessonLayout.LineY = 30;
  AnswerHeading(title, gap, number);
}

void StartAnswerColumn(float labelColumn) {
  LessonLayout.LabelColumn = labelColumn;
  LessonLayout.LeftMargin = LessonLayout.LabelColumn + 54;
  LessonLayout.LineY = 30;
}

void StartAnswerPage(const std::string& title) {
  EraseLessonPage();
  StartAnswerColumn(40);
  AnswerTitleBox(LessonLayout.LeftMargin, LessonLayout.LineY, title);
}

void StartRightColumn(float offset) { StartAnswerColumn(LessonLayout.LeftMargin + offset); }
