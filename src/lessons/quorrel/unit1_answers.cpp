// Items ⑥ and ⑧ of unit 1: the worked answers to textbook problem 1 (P50,
// six products and quotients of roots) and problem 2 (P53, a√b written as
// √k). Each problem comes first; its working and answer follow on a key,
// together with the next problem.
#include <vector>

#include "lessons/quorrel/unit1.h"
#include "records/records.h"
#include "shell/answer_page.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// A working text of problem 1: continued on the line, or at the margin
// `marginStep` below it.
struct Working {
  float marginStep;  // 0: continued
  const char* text;
};

// A problem of problem 1: its label at the label column, `step` below the
// line before, the problem behind it; after a key the working in colour 0
// and the answer in colour 5, continued.
struct Problem1 {
  float step;
  const char* label;
  const char* problem;
  std::vector<Working> working;
  const char* answer;
};

void ShowProblem1(const Problem1& p) {
  AtLabel(p.step, 3, p.label);
  Continued(0, p.problem);
  WaitAnyKey();
  for (const Working& w : p.working) {
    if (w.marginStep == 0) Continued(0, w.text);
    else AtMargin(w.marginStep, 0, w.text);
  }
  Continued(5, p.answer);
}

const std::vector<Problem1> kProblem1Left = {
    {60, "(1)", "!2ﾝ*!7ﾝ", {{0, "=!2*7ﾝ"}}, "=!14ﾝ"},
    {80, "(2)", "!6ﾝ*!5ﾝ", {}, "=!30ﾝ"},
    {80, "(3)", "(-!2ﾝ)*!8ﾝ", {{0, "=-!16ﾝ"}}, "=-4"},
    {100, "(4)", "ﾀ!18ﾝ/!6ﾝﾀ", {{0, "=#ﾀ18/6ﾀﾝ"}}, "=!3ﾝ"},
    {120, "(5)", "ﾀ!28ﾝ/!7ﾝﾀ", {{0, "=#ﾀ28/7ﾀﾝ=!4ﾝ"}}, "=2"},
};
const Problem1 kProblem1Right = {
    50, "(6)", "!80ﾝ/(-!5ﾝ)", {{100, "=-ﾀ!80ﾝ/!5ﾝﾀ=-#ﾀ80/5ﾀﾝ"}, {100, "=-!16ﾝ"}}, "=-4"};

// A problem of problem 2, on lines of its own: the problem 88 left of the
// margin, `step` below; after a key the working and the answer (colour 3)
// at the margin, 70 apart.
void ShowProblem2(float step, const std::string& problem, const std::string& working, const std::string& answer,
                  bool marksRightColumn = false) {
  AtMargin(-88, step, 0, problem);
  // The right column is set from where the first problem ends.
  if (marksRightColumn) L.InlineSaveX = TextPen.PenX + 132;
  WaitAnyKey();
  AtMargin(70, 0, working);
  AtMargin(70, 3, answer);
}

}  // namespace

void AnswersProblem1() {
  EraseLessonPage();
  StartAnswerColumn(40);
  AtMargin(0, 7, "問1 解答");
  WaitAnyKey();
  for (const Problem1& p : kProblem1Left) ShowProblem1(p);
  StartAnswerColumn(600);
  ShowProblem1(kProblem1Right);
}

void AnswersProblem2() {
  StartPage(EraseLessonPage, 132, 30);
  AtMargin(0, 7, "問2 解答");
  WaitAnyKey();
  ShowProblem2(60, "(1) 4!5ﾝ", "=!16*5ﾝ", "=!80ﾝ", true);
  ShowProblem2(100, "(2) 2!2ﾝ", "=!4*2ﾝ", "=!8ﾝ");
  L.LeftMargin = L.InlineSaveX + 132;
  L.LineY = 30;
  ShowProblem2(50, "(3) 5!3ﾝ", "=!25*3ﾝ", "=!75ﾝ");
}
