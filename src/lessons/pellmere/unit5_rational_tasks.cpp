// Unit 5, items ②, ③, ⑤ and ⑥: task 1 (are these numbers rational?) with
// the pointer to question 6 on page 48 and that question's answers; task 2
// (seven numbers on the number line) with the pointer to question 7 on page
// 49 and that question's answers on the same kind of line.
#include <cmath>
#include <string>
#include <vector>

#include "lessons/pellmere/number_lines.h"
#include "lessons/pellmere/unit5.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// A number marked on the line: its value and its label.
struct LineMark {
  float value;
  std::string label;
};

// Task 2: the first three below the line, the four irrational ones (π is
// marked at 3.14) above it.
const std::vector<LineMark> kTask2Below = {{-3.6f, "-3.6"}, {-2.5f, "-ﾀ5/2ﾀ"}, {5.0f / 3, "ﾀ5/3ﾀ"}};
const std::vector<LineMark> kTask2Above = {
    {-std::sqrt(2.0f), "-!2ﾝ"}, {std::sqrt(5.0f), "!5ﾝ"}, {3.14f, "π"}, {std::sqrt(0.5f), "!0.5ﾝ"}};

// Question 7: the points A to D, then the same values named below the line,
// each with how far its label drops (-2.5's half a unit further, clear of
// -√9's; the last keeps the drop before it).
const std::vector<LineMark> kQuestion7Points = {{-3, "A"}, {-2.5f, "B"}, {0.8f, "C"}, {std::sqrt(5.0f), "D"}};
struct NamedValue {
  float value;
  std::string label;
  float drop;  // 0: the drop in force
};
const std::vector<NamedValue> kQuestion7Values = {
    {-std::sqrt(9.0f), "-!9ﾝ", 1}, {-2.5f, "-2.5", 1.5f}, {0.8f, "ﾀ4/5ﾀ", 1}, {std::sqrt(5.0f), "!5ﾝ", 0}};

}  // namespace

// 課1, erased from y 30 down. The second column of answers starts 176 right
// of the end of ①'s working.
void RationalityTask() {
  StartPage(EraseLessonArea, 44, 30);
  DrawRows({
      {kNow, AtPoint(44, 30), 0, "課1　次の数は有理数ですか。"},
      {kNow, FromMargin(0, 80), 0, "①-2, ②!16ﾝ, ③#ﾀ1/2ﾀﾝ, ④!3^2ﾝ, ⑤!(2*5)^2ﾝ"},
      {kKey, FromMargin(0, 70), 3, "<解答>"},
      {kKey, FromMargin(0, 100), 3, "①有理数"},
      {kKey, OnLine(), 0, "-2=ﾀ-2/1ﾀ"},
  });
  L.BookmarkX = TextPen.PenX;
  L.BookmarkY = TextPen.PenY;
  DrawRows({
      {kKey, FromMargin(0, 100), 3, "②有理数"},
      {kKey, OnLine(), 0, "!16ﾝ=4=ﾀ4/1ﾀ"},
      {kKey, FromMargin(0, 100), 0, "③有理数ではなく、無理数"},
      {kKey, AtPoint(L.BookmarkX + 176, L.BookmarkY), 3, "④有理数"},
      {kKey, OnLine(), 0, "!3^2ﾝ=3=ﾀ3/1ﾀ"},
      {kKey, NewRowAt(L.BookmarkX + 176, 100), 3, "⑤有理数"},
      {kKey, OnLine(), 0, "!(2*5)^2ﾝ=2*5"},
      {kNow, NewRowAt(L.BookmarkX + 308, 100), 0, "=10=ﾀ10/1ﾀ"},
      {kKey, AtPoint(44, 570), 7, "教科書P48 問6　をしなさい。"},
  });
}

// Each answer is its label continued by its working; the second row stands
// 110 below the first, the others 100 apart.
void Question6Answers() {
  StartPage(EraseLessonPage, 132, 30);
  DrawRows({
      {kNow, AtPoint(132, 30), 7, "問6 解答"},
      {kKey, FromMargin(0, 100), 0, "ア…有理数"},
      {kNow, OnLine(), 0, " -5=ﾀ-5/1ﾀ"},
      {kKey, FromMargin(0, 110), 0, "イ…有理数"},
      {kNow, OnLine(), 0, " 0.7=ﾀ7/10ﾀ"},
      {kKey, FromMargin(0, 100), 0, "ウ…無理数"},
      {kNow, OnLine(), 0, " !11ﾝ"},
      {kKey, FromMargin(0, 100), 0, "エ…有理数"},
      {kNow, OnLine(), 0, " !49ﾝ=7=ﾀ7/1ﾀ"},
      {kKey, FromMargin(0, 100), 0, "オ…有理数"},
      {kNow, OnLine(), 0, " ﾀ1/3ﾀ"},
  });
}

// 課2: one number marked a key press.
void NumberLineTask() {
  StartPage(EraseLessonPage, 44, 30);
  DrawRows({
      {kNow, AtPoint(44, 30), 0, "課2　次の数に対応する点を数直線上に表してみよう。"},
      {kNow, FromMargin(44, 80), 0, "-3.6,-ﾀ5/2ﾀ,ﾀ5/3ﾀ,-!2ﾝ,!5ﾝ,π,!0.5ﾝ"},
  });
  NumberLine4At(132, 360);
  NumberLineMarks.BelowLabelDrop = 1;
  for (const LineMark& m : kTask2Below) {
    WaitAnyKey();
    MarkBelow(m.value, m.label);
  }
  for (const LineMark& m : kTask2Above) {
    WaitAnyKey();
    MarkAbove(m.value, m.label);
  }
  WaitAnyKey();
  TextLine(7, 44, 570, "教科書P49 問7　をしなさい。");
}

void Question7Answers() {
  StartPage(EraseLessonPage, 44, 30);
  TextLine(3, 44, 30, "問7　解答");
  NumberLine4At(132, 240);
  for (const LineMark& m : kQuestion7Points) MarkAbove(m.value, m.label);
  for (const NamedValue& v : kQuestion7Values) {
    WaitAnyKey();
    if (v.drop != 0) NumberLineMarks.BelowLabelDrop = v.drop;
    MarkBelow(v.value, v.label);
  }
}
