// The steps that the drills and answer pages of units 4 and 5 share: the
// root texts of a drill and the columns of the answer pages.
#include "lessons/quorrel/unit4.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void RootTexts(int from, int to) {
  for (int i = from; i <= to; ++i) NumberWork.TaskText[i] = "!" + NumberWork.NumText[i] + "ﾝ";
}

void StartColumn(float x) {
  LessonLayout.LeftMargin = x;
  LessonLayout.LineY = 30;
}

void PartLabel(float step, const std::string& text) {
  TextLine(0, LessonLayout.LeftMargin - 44, LessonLayout.LineY + step, text);
}

void RevealPartLabel(float step, const std::string& text) {
  WaitAnyKey();
  PartLabel(step, text);
}
