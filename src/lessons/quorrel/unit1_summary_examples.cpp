// Items ④ and ⑤ of unit 1. まとめ: the rules for products and quotients of
// roots on one page. 例1: seven worked examples on two pages (textbook P50),
// five products and two quotients, with a column of points to note; then the
// pointer to たしかめ① and 問1.
#include <vector>

#include "lessons/quorrel/unit1.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;
auto& X = NumberWork.FigX;
auto& Y = NumberWork.FigY;

// A text of the examples: drawn after `key` presses, counted from the
// opening view, at anchor X(column) + dx, Y(row) + dy.
struct ExampleText {
  int key;
  float colour;
  int column;
  float dx;
  int row;
  float dy;
  const char* text;
};

// The heading and the anchors of a page: three problem columns 440 apart
// from x 44 and the notes column 88 left of the third.
void StartExamplesPage() {
  StartPage(EraseWholeScreen, 88, 30);
  AtMargin(-44, 0, 0, "例 次の計算をしなさい。");
  X[31] = 44;
  for (DrillMemory.LoopIndex = 2; DrillMemory.LoopIndex <= 3; DrillMemory.LoopIndex += 1)
    X[30 + DrillMemory.LoopIndex] = X[29 + DrillMemory.LoopIndex] + 440;
  X[34] = X[33] - 88;
}

// Draws the texts in order, waiting for a key before each new key number.
void RevealTexts(int openingKey, const std::vector<ExampleText>& texts) {
  int shown = openingKey;
  for (const ExampleText& t : texts) {
    for (; shown < t.key; ++shown) WaitAnyKey();
    TextAt(t.colour, X[t.column] + t.dx, Y[t.row] + t.dy, t.text);
  }
}

// Page 1: ① to ⑤; each note comes with the result it explains.
const std::vector<ExampleText> kProductsPage = {
    {0, 0, 31, 0, 31, 0, "① !7ﾝ*!2ﾝ"},
    {0, 0, 32, 0, 31, 0, "② !18ﾝ*!2ﾝ"},
    {0, 0, 33, 0, 31, 0, "③ !7ﾝ*(-!2ﾝ)"},
    {0, 0, 31, 0, 32, 0, "④ 2*!3ﾝ"},
    {0, 0, 32, 0, 32, 0, "⑤ -1*!3ﾝ"},
    {1, 3, 34, 0, 33, 0, "注意点"},
    {1, 7, 31, 44, 31, 60, "=!7*2ﾝ"},
    {2, 3, 31, 44, 31, 120, "=!14ﾝ"},
    {3, 7, 32, 44, 31, 60, "=!18*2ﾝ"},
    {4, 0, 32, 44, 31, 120, "=!36ﾝ"},
    {5, 0, 32, 44, 31, 190, "=!6^2ﾝ"},
    {6, 3, 32, 44, 31, 250, "=6"},
    {6, 7, 34, 0, 33, 60, "(1) !a^2ﾝ=aまで"},
    {7, 7, 33, 44, 31, 60, "=-!7*2ﾝ"},
    {8, 3, 33, 44, 31, 120, "=-!14ﾝ"},
    {8, 7, 34, 0, 33, 120, "(2) －をつけ忘れない"},
    {9, 3, 31, 44, 32, 60, "=2!3ﾝ"},
    {9, 7, 34, 0, 33, 180, "(3) *を省く"},
    {10, 3, 32, 44, 32, 60, "=-!3ﾝ"},
    {10, 7, 34, 0, 33, 240, "(4) 1は書かない"},
};

// Page 2: ⑥ and ⑦, with notes (1) to (4) already standing.
const std::vector<ExampleText> kQuotientsPage = {
    {11, 0, 31, 0, 31, 20, "⑥ ﾀ!75ﾝ/!5ﾝﾀ"},
    {11, 0, 32, -132, 31, 0, "⑦ (-!125ﾝ)/!5ﾝ"},
    {11, 3, 34, 132, 33, 0, "注意点"},
    {11, 7, 34, 0, 33, 60, "(1) !a^2ﾝ=aまで"},
    {11, 7, 34, 0, 33, 120, "(2) －をつけ忘れない"},
    {11, 7, 34, 0, 33, 180, "(3) *を省く"},
    {11, 7, 34, 0, 33, 240, "(4) 1は書かない"},
    {12, 0, 31, 44, 31, 140, "=#ﾀ75/5ﾀﾝ"},
    {13, 3, 31, 44, 31, 260, "=!15ﾝ"},
    {13, 7, 34, 0, 33, 300, "(5) 約分する"},
    {14, 0, 32, -88, 31, 100, "=-#ﾀ125/5ﾀﾝ"},
    {15, 0, 32, -88, 31, 200, "=-!25ﾝ"},
    {16, 0, 32, -88, 31, 280, "=-!5^2ﾝ"},
    {17, 3, 32, -88, 31, 350, "=-5"},
};

}  // namespace

void ProductsQuotientsSummary() {
  L.LeftMargin = 88;
  L.LineY = 30;
  EraseExplanationPage();
  AtMargin(-44, 0, 5, " <平方根の積と商> (a,bは正の数)");
  AtMargin(70, 3, "① !aﾝ*!bﾝ=!abﾝ");
  AtMargin(100, 3, "② ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ");
  Continued(0, " (!aﾝ/!bﾝ=!a/bﾝ)");
  AtMargin(100, 3, "③ 3*!2ﾝ=3!2ﾝ ");
  Continued(0, " (*をはぶく。文字と同じように計算する。)");
  AtMargin(100, 0, "④ !aﾝ*!bﾝ は!aﾝ!bﾝ とかいてもよい。");
}

void ProductQuotientExamples() {
  StartExamplesPage();
  Y[31] = 100;
  Y[32] = Y[31] + 300;
  Y[33] = Y[32] - 80;
  RevealTexts(0, kProductsPage);
  WaitAnyKey();
  StartExamplesPage();
  Y[31] = 100;
  Y[33] = Y[31];
  RevealTexts(11, kQuotientsPage);
  WaitAnyKey();
  TextLine(0, 44, 570, "教科書P50 たしかめ①と問1　をしなさい。");
}
