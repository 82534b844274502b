// The frame of a page of worked textbook answers: the page erase, the title
// box, the problem-number boxes, and the label column and margin of its
// columns. Every box keeps the pen: LineEndX := the box's right edge,
// LineY := its top, so the text that follows starts level with the box.
#pragma once

#include <string>

// A box with a formula, drawn with FramedFormula with its top-left at (x, y),
// and the pen kept.
void BoxLine(float x, float y, float width, float height, float ink, float border, float fill,
             const std::string& text);
// The title box: 360 x 48, text 0 on fill 13, border 3.
void AnswerTitleBox(float x, float y, const std::string& title);
// A problem's number: `width` x 44, text 13 on fill 3, border 4.
void ProblemNumberBox(float x, float y, float width, const std::string& number);
// The heading of an answer page: the title box at (LeftMargin, LineY) and
// the problem's number in a box 44 wide, `gap` right of it; the pen is kept
// at the number box.
void AnswerHeading(const std::string& title, float gap, const std::string& number);
// The start of a whole-screen answer page: the whole window (1760 x 1800)
// erased, the first line at y 30 and the heading there. The margin and the
// label column are the caller's.
void StartWholeScreenAnswerPage(const std::string& title, float gap, const std::string& number);
// A column of such a page from y 30: its labels at `labelColumn`, its text
// 54 right of them.
void StartAnswerColumn(float labelColumn);
// The start of an answer page: the lesson page (1320 x 1300) erased, the
// first column (labels at x 40, text lines at x 94 from y 30), and the title
// box there.
void StartAnswerPage(const std::string& title);
// The next column of such a page: its labels `offset` right of the current
// column's text.
void StartRightColumn(float offset);
