// The answer-column pages of unit 3.
#include "lessons/quorrel/unit3_answer_columns.h"

#include <vector>

#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void ShowAnswerColumns(const std::string& heading, const std::vector<AnswerColumn>& columns) {
  LessonLayoutRecord& L = LessonLayout;
  StartPage(EraseLessonPage, 44, 30);
  AtMargin(0, 7, heading);
  float nextColumnX = L.LeftMargin;
  for (const AnswerColumn& column : columns) {
    L.LeftMargin = nextColumnX;
    L.LineY = 30;
    AtMargin(60, 0, column.label);
    nextColumnX = L.LineEndX + 132;
    std::vector<TextRow> rows;
    for (size_t i = 0; i < column.lines.size(); ++i) {
      const bool answer = i + 1 == column.lines.size();
      rows.emplace_back(kKey, FromMargin(0, column.lines[i].step), answer ? 3 : 0, column.lines[i].text);
    }
    DrawRows(rows);
  }
}
