// Unit 1, item ②: 小数の位求め, the six drills 課1① to 課1⑥ on one screen. A
// decimal lies between two bounds; the learner names its integer part (① ②),
// its first decimal place (③ ④), or the decimal itself to one or two places
// (⑤ ⑥). They prepare the search for the number whose square is 2.
#include <string>

#include "lessons/pellmere/unit1.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/answer_page.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;
BoundedArray<float, 80>& T = NumberWork.NumArr;
BoundedArray<std::string, 80>& S = NumberWork.NumText;
BoundedArray<float, 40>& V = NumberWork.RowY;

// What one example shows on its row: the question line from its lower bound
// to its upper bound, the answer and how the decimal reads.
struct DecimalQuestion {
  std::string title;
  std::string lower, sought, upper;
  std::string answer;
  std::string reading;
};

// The answer box of ⑤ and ⑥; a width of 0 writes the answer as a text.
struct AnswerBox {
  float width;
  float fill;
};

// One example on the row from y `row`: the row erased, the title, the
// question line 60 lower, and after a key the answer and the reading.
void ShowDecimalRow(float row, const DecimalQuestion& q, AnswerBox box = {0, 0}) {
  L.LeftMargin = 40;
  L.LineY = row;
  Erase(0, L.LineY, 1600, 120);
  AtMargin(0, 0, q.title);
  AtMargin(120, 60, 0, q.lower);
  Continued(3, q.sought);
  Continued(0, q.upper);
  WaitAnyKey();
  if (box.width == 0) {
    Continued(80, 5, q.answer);
    Continued(88, 0, q.reading);
  } else {
    BoxLine(L.LineEndX + 80, L.LineY, box.width, 51, 5, 3, box.fill, q.answer);
    Continued(80, 3, q.reading);
  }
}

// The texts of ⑤ and ⑥: 37 is written 3.7 and 124 1.24, a point after the
// first digit.
std::string WithPointAfterFirstDigit(const std::string& digits) { return digits.substr(0, 1) + "." + digits.substr(1); }

// 課1①: a < ?.… < a + 2, the integer part a or a + 1.
void IntegerPartOfTwo() {
  T[1] = static_cast<float>(RandomInt(1, 50));
  T[2] = T[1] + 2;
  T[3] = T[1] + 1;
  NumbersToTexts();
  ShowDecimalRow(20, {"課1① 小数の整数部分をいいなさい。", S[1] + "<", "?.…", "<" + S[2], S[1] + "か" + S[3],
                      S[1] + ".… か " + S[3] + ".…"});
}

// 課1②: a < ?.… < a + 1, the integer part a.
void IntegerPartOfOne() {
  T[1] = static_cast<float>(RandomInt(1, 50));
  T[2] = T[1] + 1;
  NumbersToTexts();
  ShowDecimalRow(V[1], {"課1② 小数の整数部分をいいなさい。", S[1] + "<", "?.…", "<" + S[2], S[1], S[1] + ".… "});
}

// 課1③: m.d < m.?e < m.(d + 2), the first place d or d + 1.
void FirstPlaceOfTwo() {
  T[10] = static_cast<float>(RandomInt(1, 50));
  T[1] = static_cast<float>(RandomInt(0, 7));
  T[2] = T[1] + 2;
  T[4] = T[1] + 1;
  T[3] = static_cast<float>(RandomInt(1, 9));
  NumbersToTexts();
  ShowDecimalRow(
      V[1], {"課1③ 小数第1位をいいなさい。", S[10] + "." + S[1] + "<", S[10] + ".?" + S[3], "<" + S[10] + "." + S[2],
             S[1] + "か" + S[4], S[10] + "." + S[1] + S[3] + " か " + S[10] + "." + S[4] + S[3]});
}

// 課1④: m.d < m.?e < m.(d + 1), the first place d.
void FirstPlaceOfOne() {
  T[10] = static_cast<float>(RandomInt(1, 50));
  T[1] = static_cast<float>(RandomInt(0, 8));
  T[2] = T[1] + 1;
  T[3] = static_cast<float>(RandomInt(1, 9));
  NumbersToTexts();
  ShowDecimalRow(V[1], {"課1④ 小数第1位をいいなさい。", S[10] + "." + S[1] + "<", S[10] + ".?" + S[3],
                        "<" + S[10] + "." + S[2], S[1], S[10] + "." + S[1] + S[3]});
}

// 課1⑤ and 課1⑥: a < x < a + 1 to one place (a from 1.0 to 5.9) or to two
// (from 1.01 to 1.50); x is a, boxed.
void DecimalToPlaces(const std::string& title, int first, AnswerBox box) {
  T[1] = static_cast<float>(RandomInt(first, 50));
  T[2] = T[1] + 1;
  NumbersToTexts();
  S[1] = WithPointAfterFirstDigit(S[1]);
  S[2] = WithPointAfterFirstDigit(S[2]);
  ShowDecimalRow(V[1], {title, S[1] + "<", "x", "<" + S[2], S[1], "x=" + S[1] + "…"}, box);
}

// The next drill's row: 130 below this one (the question line is 60 below it).
void NextRowBelow() { V[1] = L.LineY + 70; }

}  // namespace

// Each drill runs until 1 is typed at its prompt. After ④ the rows of ① and ②
// are erased and ⑤ and ⑥ take them, with ③ and ④ still below.
void DecimalPlaceDrills() {
  EraseWholeScreen();
  // The answer boxes are 51 high for a border 3 wide (the figure before may
  // have left 5): the digits' feet keep 2 units of fill above it.
  const DrawWidthFor boxBorders(3);
  RunDrill(IntegerPartOfTwo);
  NextRowBelow();
  RunDrill(IntegerPartOfOne);
  NextRowBelow();
  RunDrill(FirstPlaceOfTwo);
  NextRowBelow();
  RunDrill(FirstPlaceOfOne);
  L.LeftMargin = 40;
  L.LineY = 20;
  Erase(0, 20, 1600, 240);
  V[1] = 20;
  RunDrill([] { DecimalToPlaces("課1⑤ 小数xを小数第1位までいいなさい。", 10, {176, 13}); });
  NextRowBelow();
  RunDrill([] { DecimalToPlaces("課1⑥ 小数xを小数第2位までいいなさい。", 101, {160, 11}); });
}
