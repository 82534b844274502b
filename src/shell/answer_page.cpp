// The frame of the answer pages.
#include "shell/answer_page.h"

#include <cmath>

#include "records/records.h"
#include "shell/lesson_script.h"
#include "typeset/typeset.h"

namespace {

// A box of the page's frame placed at (x, y): the box from y + top,
// `height` high, its text centred across at y + text. Its border is 3 wide
// whatever width the screen before left set. The pen is kept at
// (x + width, y), so that the row goes on level with the place given.
void FrameBox(float x, float y, float width, float top, float height, float text, float ink, float border, float fill,
              const std::string& formula) {
  FramedBox.BoxTextOffsetY = text - top - std::floor((height - 44) / 2);
  {
    const DrawWidthFor border3(3);
    FramedFormulaAt(x, y + top, width, height, ink, border, fill, formula);
  }
  KeepPen();
  LessonLayout.LineY = y;
}

}  // namespace

void BoxLine(float x, float y, float width, float height, float ink, float border, float fill,
             const std::string& text) {
  FramedFormulaAt(x, y, width, height, ink, border, fill, text);
  KeepPen();
}

// Full-width characters and brackets reach 51 units below the top of their
// line, and a root in the first row 60 below rises 6 over it: the title
// stands 4 higher than a box of 48 would put it, with 2 units of fill round
// its ink and a unit to that row.
void AnswerTitleBox(float x, float y, const std::string& title) { FrameBox(x, y, 360, -9, 62, -4, 0, 3, 13, title); }

// The digits reach 43 units below the top of their line.
void ProblemNumberBox(float x, float y, float width, const std::string& number) {
  FrameBox(x, y, width, -1, 49, 0, 13, 4, 3, number);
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
