// The pages of worked textbook answers of units 2 and 3.
#include "lessons/quorrel/unit3_answer_columns.h"

#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void DrawAnswerRows(const std::vector<AnswerRow>& rows) {
  auto& L = LessonLayout;
  for (const AnswerRow& row : rows) {
    TextLine(row.colour, L.LeftMargin + row.dx, L.LineY + row.step, row.text);
    if (row.wait) WaitAnyKey();
  }
}

void ShowAnswerColumns(const std::string& heading, const std::vector<AnswerColumn>& columns) {
  auto& L = LessonLayout;
  EraseLessonPage();
  L.LeftMargin = 44;
  L.LineY = 30;
  TextLine(7, L.LeftMargin, L.LineY, heading);
  float nextColumnX = L.LeftMargin;
  for (const AnswerColumn& column : columns) {
    L.LeftMargin = nextColumnX;
    L.LineY = 30;
    AtMargin(60, 0, column.label);
    nextColumnX = L.LineEndX + 132;
    for (size_t i = 0; i < column.lines.size(); ++i) {
      const bool answer = i + 1 == column.lines.size();
      RevealAtMargin(column.lines[i].step, answer ? 3 : 0, column.lines[i].text);
    }
  }
}
