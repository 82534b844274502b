// Unit 4, items ⑤ and ⑥: the five facts of the unit on one page, then the
// pointer to question 5 on page 47; and the worked answers of that question,
// six comparisons in three columns, one problem a key press.
#include <string>
#include <vector>

#include "lessons/pellmere/unit4.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// A problem of question 5: its label and numbers at the label column, its
// working at the margin (the first line `firstStep` below the problem, the
// others 60 apart) and its answer 60 below that.
struct Problem5 {
  float labelColumn;
  float y;
  std::string label;
  std::string numbers;
  float firstStep;
  std::vector<std::string> working;
  std::string answer;
};

// Three columns: (1) and (2) at 30, (3) and (4) at 400, (5) and (6) at 800.
const std::vector<Problem5> kProblems5 = {
    {30, 80, "(1)", "!13ﾝ,!15ﾝ", 50, {"13<15 だから"}, "!13ﾝ<!15ﾝ"},
    {30, 270, "(2)", "4,!17ﾝ", 60, {"4=!16ﾝ で", "16<17 だから"}, "4<!17ﾝ"},
    {400, 20, "(3)", "!0.1ﾝ,0.1 ", 60, {"0.1=!0.01ﾝ で", "0.1>0.01 だから"}, "!0.1ﾝ>0.1"},
    {400, 280, "(4)", "-!10ﾝ,-!13ﾝ ", 60, {"!10ﾝ<!13ﾝ だから"}, "-!10ﾝ>-!13ﾝ"},
    {800, 20, "(5)", "3,4,!10ﾝ", 60, {"3=!9ﾝ,4=!16ﾝ で", "9<10<16 だから"}, "3<!10ﾝ<4"},
    {800, 280, "(6)", "-2,-!2ﾝ", 60, {"2=!4ﾝ で", "2>!2ﾝ だから"}, "-2<-!2ﾝ"},
};

void ShowProblem5(const Problem5& p) {
  L.LabelColumn = p.labelColumn;
  L.LeftMargin = p.labelColumn + 81;
  TextLine(0, L.LabelColumn, p.y, p.label + " " + p.numbers);
  float step = p.firstStep;
  for (const std::string& line : p.working) {
    AtMargin(step, 7, line);
    step = 60;
  }
  AtMargin(60, 3, p.answer);
}

}  // namespace

void OrderOfRootsSummary() {
  StartPage(EraseExplanationPage, 88, 30);
  DrawRows({
      {kNow, FromMargin(-44, 0), 5, "　! ﾝ　のまとめ"},
      {kNow, FromMargin(0, 70), 0, "① !aﾝ…a>0"},
      {kNow, OnLine(), 3, "(aは正の数)"},
      {kNow, OnLine(20), 0, "!0ﾝ=0"},
      {kNow, FromMargin(0, 70), 0, "② !2ﾝは正の数、-!2ﾝ は負の数で、絶対値が等しい"},
      {kNow, FromMargin(0, 80), 3, "③ !a^2ﾝ=a "},
      {kNow, FromMargin(0, 80), 3, "④ (!aﾝ)^2=a ,(-!aﾝ)^2=a"},
      {kNow, FromMargin(0, 80), 0, "⑤ a<b ならば "},
      {kNow, OnLine(), 3, "!aﾝ<!bﾝ ,-!aﾝ>-!bﾝ"},
      {kKey, AtPoint(44, 570), 7, "教科書P47 問5　をしなさい。"},
  });
}

void OrderOfRootsAnswers() {
  EraseLessonPage();
  L.LabelColumn = 30;
  L.LeftMargin = L.LabelColumn + 81;
  L.LineY = 20;
  AtMargin(0, 7, "問5 解答");
  for (const Problem5& p : kProblems5) {
    WaitAnyKey();
    ShowProblem5(p);
  }
}
