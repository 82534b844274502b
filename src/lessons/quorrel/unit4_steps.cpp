// The steps that the drills and answer pages of units 4 and 5 share: the
// root texts of a drill and the columns of the answer pages.
#include "lessons/quorrel/unit4.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void RootTexts(int from, int to) {
  for (int i = from; i <= to; ++i) NumberWork.TaskText[i] = Root(NumberWork.NumText[i]);
}

void SetColumn(float x) {
  LessonLayout.LeftMargin = x;
  LessonLayout.LabelColumn = x - 44;
}

void StartColumn(float x) {
  SetColumn(x);
  LessonLayout.LineY = 30;
}
