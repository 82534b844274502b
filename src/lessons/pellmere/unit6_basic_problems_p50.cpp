// Unit 6, P50(基本の問題): the worked answers to the basic problems of
// textbook page 50. Problems 1 to 3 share one page, revealed one problem at a
// key press: 1 the square roots of 6, 36, 400 and 3/5; 2 roots written
// without the radical sign; 3 comparing √61 with √70 and 5 with √23.
// Problem 4 has a page of its own: answer ウ. Nothing is typed but the
// sub-menu choice, and every text is fixed.
#include <string>
#include <vector>

#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit6.h"
#include "records/records.h"
#include "shell/answer_page.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;
const std::string kTitle = "P50基本の問題";

// A text of a row, in its colour: the labels "(1)" … in 3, problems and
// working in 0, answers in 5.
struct Piece {
  float colour;
  std::string text;
};

// One step of an answer page, as the page's table lists it.
struct PageStep {
  enum Kind {
    NumberBox,  // a problem's number box at the label column, `step` lower; the pieces follow it
    Label,      // a row at the label column, `step` lower
    Margin,     // a working row at the margin, `step` lower
    Wait,       // a key press
    Column,     // the right column, `step` right of the current column's text
  } kind;
  float step = 0;
  std::string number = {};  // NumberBox: the problem's number
  std::vector<Piece> pieces = {};
};

void DrawPage(const std::vector<PageStep>& page) {
  for (const PageStep& s : page) {
    switch (s.kind) {
      case PageStep::NumberBox:
        ProblemNumberBox(L.LabelColumn, L.LineY + s.step, 40, s.number);
        break;
      case PageStep::Label:
        AtLabel(s.step, s.pieces.front().colour, s.pieces.front().text);
        break;
      case PageStep::Margin:
        AtMargin(s.step, s.pieces.front().colour, s.pieces.front().text);
        break;
      case PageStep::Wait:
        WaitAnyKey();
        break;
      case PageStep::Column:
        StartRightColumn(s.step);
        break;
    }
    // The rest of a row follows on from where its first text (or box) ended.
    const size_t first = s.kind == PageStep::NumberBox ? 0 : 1;
    for (size_t i = first; i < s.pieces.size(); ++i) Continued(s.pieces[i].colour, s.pieces[i].text);
  }
}

// Problems 1 to 3. The four numbers of problem 1 end in two blanks, which
// keep them apart from their square roots.
const std::vector<PageStep> kProblems1To3 = {
    {PageStep::NumberBox, 60, "1", {{3, "(1)"}, {0, "6  "}, {5, "@!6ﾝ"}}},
    {PageStep::Label, 60, "", {{3, "(2)"}, {0, "36  "}, {5, "@6"}}},
    {PageStep::Label, 60, "", {{3, "(3)"}, {0, "400  "}, {5, "@20"}}},
    {PageStep::Label, 90, "", {{3, "(4)"}, {0, "ﾀ3/5ﾀ  "}, {5, "@#ﾀ3/5ﾀﾝ"}}},
    {PageStep::Wait},
    {PageStep::NumberBox, 100, "2", {{3, "(1)"}, {0, "!64ﾝ="}, {5, "8"}}},
    {PageStep::Label, 60, "", {{3, "(2)"}, {0, "-!100ﾝ="}, {5, "-10"}}},
    {PageStep::Label, 60, "", {{3, "(3)"}, {0, "!(-11)^2ﾝ"}}},
    {PageStep::Margin, 60, "", {{0, "=!11^2ﾝ="}, {5, "11"}}},
    {PageStep::Column, 400},
    {PageStep::Label, 0, "", {{3, "(4)"}, {0, "!0.49ﾝ="}, {5, "0.7"}}},
    {PageStep::Label, 60, "", {{3, "(5)"}, {0, "(-!3ﾝ)\\2="}, {5, "3"}}},
    {PageStep::Wait},
    {PageStep::NumberBox, 100, "3", {{3, "(1)"}, {0, "!61ﾝ,!70ﾝ"}}},
    {PageStep::Margin, 60, "", {{0, "61<70 だから"}}},
    {PageStep::Margin, 60, "", {{5, "!61ﾝ<!70ﾝ"}}},
    {PageStep::Label, 80, "", {{3, "(2)"}, {0, "5,!23ﾝ"}}},
    {PageStep::Margin, 60, "", {{0, "5=!25ﾝ ,25>23 だから"}}},
    {PageStep::Margin, 60, "", {{5, "5>!23ﾝ"}}},
};

}  // namespace

const UnitDefinition UnitBasicProblemsP50 = {
    .itemLine = kBasicProblemsP50Items,
    .bound = kBasicProblemsP50Bound,
    .screens = {BasicProblemsP50Answers, BasicProblemsP50Answer4},
};

void BasicProblemsP50Answers() {
  StartAnswerPage(kTitle);
  DrawPage(kProblems1To3);
}

// Problem 4: its number box stands 10 right of the title box, level with it.
void BasicProblemsP50Answer4() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 10, L.LineY, 40, "4");
  DrawPage({
      {PageStep::Label, 60, "", {{3, "答　"}, {5, "ウ"}}},
      {PageStep::Margin, 60, "", {{0, "!81ﾝ=9  だから"}}},
  });
}
