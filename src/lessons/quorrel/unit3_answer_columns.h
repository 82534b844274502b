// The answer-column pages of unit 3 (the answers to 問5 and 問6): each line
// drawn as a row of the shared table step, keeping the pen, so that the next
// line of a column stands its step below it.
#pragma once

#include <string>
#include <vector>

// The answer-column layout (the answers to 問5 and 問6): the lesson page
// (1320 x 1300) erased, the heading in colour 7 at (44, 30), then the columns
// side by side. A column starts at LineY 30 with its label in colour 0, 60
// lower; the next column starts 132 right of where that label ends. The
// column's lines follow at its x, each its step below the one before, the
// last of them, the answer, in colour 3. A key is awaited after every line
// but the heading and the answers, so an answer comes with the next column's
// label; after the last answer the page returns at once.
struct ColumnLine {
  float step;
  std::string text;
};
struct AnswerColumn {
  std::string label;
  std::vector<ColumnLine> lines;  // the working, then the answer
};
void ShowAnswerColumns(const std::string& heading, const std::vector<AnswerColumn>& columns);
