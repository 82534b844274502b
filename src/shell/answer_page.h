// The frame of a page of worked textbook answers: the page erase, the title
// box, the problem-number boxes, and the label column and margin of its
// columns. Every box keeps the pen: LineEndX := the box's right edge,
// LineY := the y it is placed at, so the text that follows starts level with
// the box's text.
#pragma once

#include <string>

// A box with a formula, drawn with FramedFormula with its top-left at (x, y),
// and the pen kept.
void BoxLine(float x, float y, float width, float height, float ink, float border, float fill,
             const std::string& text);
// The title box placed at (x, y): 360 x 62 from y - 9, text 0 at y - 4 on
// fill 13, border 3 (3 wide), so that full-width characters and brackets
// keep 2 units of fill and a root in the row 60 below a unit of clearance.
void AnswerTitleBox(float x, float y, const std::string& title);
// A problem's number placed at (x, y): `width` x 49 from y - 1, text 13 at
// y on fill 3, border 4 (3 wide), so that the digits keep 2 units of fill.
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
