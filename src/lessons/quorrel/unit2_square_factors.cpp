// Unit 2, items 1 and 2: worked examples 3① and 3② of textbook page 53,
// taking square factors out of the root. The worked line is drawn with
// boxes that show circled numbers (the same number for the same value) under
// empty radicals; each key press then puts one value into its box.
//   3①  √(a²b) = √(a²×b) = √(a²)×√b = a√b
//   3②  √(a²×b²×c) = √(a²)×√(b²)×√c = a×b×√c = ab√c
#include <algorithm>
#include <string>
#include <vector>

#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/table_walk.h"
#include "lessons/quorrel/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// A piece of a worked line, `dx` right of where the last piece left the pen.
enum class Piece {
  Text,   // a text; the pen moves to its end
  Cover,  // a text (an empty radical, or "="); the pen stays, so the next box sits under it
  Box,    // answer box `box`, `width` x 60, showing its circled number
};
struct LinePiece {
  Piece kind;
  float dx;
  std::string text;
  int box = 0;
  float width = 60;
};

// After "!a²bﾝ=".
const std::vector<LinePiece> kSquareFactorLine = {
    {Piece::Cover, 0, "#      ﾝ"}, {Piece::Box, 32, "①", 1}, {Piece::Text, 10, "*"},
    {Piece::Box, 10, "②", 2},      {Piece::Cover, 0, "=#  ﾝ"}, {Piece::Box, 64, "①", 3},
    {Piece::Cover, 0, "*#  ﾝ"},    {Piece::Box, 60, "②", 4},   {Piece::Cover, 0, "="},
    {Piece::Box, 37, "③", 5},      {Piece::Cover, 0, "#  ﾝ"},  {Piece::Box, 32, "②", 6},
};
// The values the boxes receive, box 1 first: the indices of their NumText.
const std::vector<int> kSquareFactorValues = {3, 2, 3, 2, 1, 2};  // a², b, a², b, a, b

// The line under the root, from the margin.
const std::vector<LinePiece> kTwoSquaresLine = {
    {Piece::Text, 0, "="},        {Piece::Cover, 0, "#　　ﾝ"}, {Piece::Box, 32, "①", 1},
    {Piece::Text, 10, "*"},       {Piece::Cover, 0, "#　　ﾝ"}, {Piece::Box, 32, "②", 2},
    {Piece::Text, 10, "*"},       {Piece::Cover, 0, "#　　ﾝ"}, {Piece::Box, 32, "③", 3},
    {Piece::Text, 10, "="},       {Piece::Box, 10, "④", 4},    {Piece::Text, 0, "*"},
    {Piece::Box, 10, "⑤", 5},     {Piece::Text, 0, "*"},       {Piece::Cover, 0, "#　　ﾝ"},
    {Piece::Box, 32, "③", 6},     {Piece::Text, 10, "="},
    // ab may have two digits: its box is 2 wider, reaching a unit further either way.
    {Piece::Box, 9, "⑥", 7, 62},
    {Piece::Cover, 0, "#　　ﾝ"},  {Piece::Box, 32, "③", 8},
};
const std::vector<int> kTwoSquaresValues = {11, 12, 3, 1, 2, 3, 4, 3};  // a², b², c, a, b, c, ab, c

// A new example below the title: the lesson area erased, the title at the
// label column (40), the formulas at the margin (67).
void StartExample(const std::string& title) {
  L.LabelColumn = 40;
  L.LeftMargin = L.LabelColumn + 27;
  L.LineY = 30;
  EraseLessonArea();
  AtLabel(0, 0, title);
}

// The worked line at y from x. Its boxes stand 6 lower, so that their
// numbers sit on the line's texts; LineY stays y along the line.
void DrawWorkedLine(float x, float y, const std::vector<LinePiece>& pieces) {
  L.LineEndX = x;
  L.LineY = y;
  for (const LinePiece& piece : pieces) {
    const float at = L.LineEndX + piece.dx;
    switch (piece.kind) {
      case Piece::Text:
        TextLine(0, at, y, piece.text);
        break;
      case Piece::Cover:
        TextAt(0, at, y, piece.text);
        break;
      case Piece::Box:
        DrillBoxAt(piece.box, at, y + 6, piece.width, 60, 5, 13, piece.text);
        L.LineY = y;
        break;
    }
  }
}

// One value per key press into the boxes of the line, box 1 first; LineY
// stays the line's y.
void RevealBoxes(const std::vector<LinePiece>& line, const std::vector<int>& values) {
  const float y = L.LineY;
  for (size_t k = 1; k <= values.size(); ++k) {
    WaitAnyKey();
    auto box = std::find_if(line.begin(), line.end(), [k](const LinePiece& p) { return p.box == static_cast<int>(k); });
    FillDrillBox(static_cast<int>(k), box->width, 60, 5, 13, NumberWork.NumText[values[k - 1]]);
    L.LineY = y;
  }
}

}  // namespace

void GenSquareFactorExample() {
  auto& num = NumberWork.NumArr;
  num[1] = static_cast<float>(RandomInt(2, 3));
  num[2] = static_cast<float>(RandomInt(2, 4));
  if (num[2] == 4) num[2] = 6;  // b has no square factor
  num[3] = num[1] * num[1];
  num[4] = num[3] * num[2];
  NumbersToTexts();
}

void SquareFactorDrill() {
  EraseWholeScreen();
  const DrawWidthFor boxBorders(kBoxBorderWidth);
  RunDrill([] {
    GenSquareFactorExample();
    StartExample("例3① a!bﾝ の形にしなさい。");
    AtMargin(90, 0, Root(NumberWork.NumText[4]) + "=");
    DrawWorkedLine(L.LineEndX, L.LineY, kSquareFactorLine);
    RevealBoxes(kSquareFactorLine, kSquareFactorValues);
  });
  AtMargin(90, 5, "平方数の因数をさがす！");
  AtMargin(60, 3, "平方数…2乗した数");
  AtMargin(60, 3, "(1,4,9,16…)");
}

// a from 2, 3, 5; b one of the first three primes left; c any of the next six left.
void GenTwoSquaresExample() {
  auto& num = NumberWork.NumArr;
  auto& text = NumberWork.NumText;
  RefillWalk(WalkList::EightPrimes);
  num[1] = PickAndRemove(3, 7);
  num[2] = PickAndRemove(3, 7);
  num[3] = PickFromWalk(6);
  num[4] = num[1] * num[2];
  NumbersToTexts();
  text[11] = text[1] + "^2";
  text[12] = text[2] + "^2";
}

void TwoSquaresDrill() {
  EraseWholeScreen();
  const DrawWidthFor boxBorders(kBoxBorderWidth);
  RunDrill([] {
    GenTwoSquaresExample();
    const auto& text = NumberWork.NumText;
    StartExample("例3② a!bﾝ の形にしなさい。");
    AtMargin(90, 0, " !" + text[11] + "*" + text[12] + "*" + text[3] + "ﾝ");
    DrawWorkedLine(L.LeftMargin, L.LineY + 90, kTwoSquaresLine);
    RevealBoxes(kTwoSquaresLine, kTwoSquaresValues);
  });
  AtMargin(90, 160, 5, "2乗は外へ！");
}
