// Unit 7, item ⑤, 練習: the integer part of a random √n. Each example shows
// √n for a whole number n from 2 to 98 that is not a square, then the chain
// a<√n<a+1 with the integer part a in a box. The learner answers in their
// head; examples follow until 1 is typed at the next-step prompt.
#include <cmath>

#include "lessons/pellmere/unit7.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

void ShowIntegerPartExample() {
  const auto& text = NumberWork.NumText;
  const std::string& a = text[1];
  const std::string& n = text[3];

  L.LeftMargin = 44;
  L.LineY = 30;
  EraseLessonArea();
  AtMargin(0, 0, "練習 次の数の整数部分をいいなさい。");
  RevealAtMargin(132, 80, 0, Root(n));
  RevealAtMargin(70, 3, "<解答>");
  AtMargin(44, 70, 0, a + "<!" + n + "ﾝ<" + text[2]);
  ApproximationBox(L.LeftMargin + 44, L.LineY + 70, 9, 8, a);
}

}  // namespace

// A square is moved on to the next number, without a second draw: the
// numbers after the squares come twice as often as the others.
void GenIntegerPartNumbers() {
  auto& number = NumberWork.NumArr;
  float n = static_cast<float>(RandomInt(2, 97));
  RootWork.RootRadicand = n;
  SimplifyRoot();
  if (RootWork.RootRadicand == 1) n += 1;
  number[1] = std::floor(std::sqrt(n));
  number[2] = number[1] + 1;
  number[3] = n;
  NumbersToTexts();
}

void IntegerPartPractice() {
  EraseWholeScreen();
  RunDrill([] {
    GenIntegerPartNumbers();
    ShowIntegerPartExample();
  });
}
