// Unit 7, item ①, 課1: the integer part of √5. Three squares share a corner:
// the middle one has area 5 and side √5. The learner types the area of the
// small square ① and then of the large square ②; each entry is written into
// the figure, as the area and as the side √(entry), before it is judged.
// Only the exact text "4" (for ①) or "9" (for ②) is right, so 4.0, 04 and
// 8/2 are drawn as typed and asked again; -1, by its value, gives up on the
// square. Then 2²<5<3² gives 2<√5<3: the integer part is 2.
#include <string>

#include "figures/figures.h"
#include "lessons/pellmere/figure_panel.h"
#include "lessons/pellmere/unit7.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

float FormulaWidth(const std::string& formula) {
  TextPen.WorkText = formula;
  MeasureFormula();
  return TextPen.MeasuredWidth;
}

// What a square shows of an entry: its longest start whose area text fits
// between the area's place and the square's right border, and whose side
// label √(start), centred on the side, stays inside the square, each 2 units
// clear of the border (5 wide). A longer entry is cut there, in both labels
// alike; it is judged whole all the same.
std::string EntryShown(const std::string& typed, float squareSide, float areaRoom) {
  constexpr float kBorderAndClearance = 5 + 2;
  // The overline's round end reaches 1.5 past the label's advance, on
  // either side of the centre once the label is centred.
  constexpr float kOverlineEnd = 3;
  std::string shown;
  for (const std::string& ch : SplitChars(typed)) {
    const std::string longer = shown + ch;
    if (FormulaWidth(longer) > areaRoom - kBorderAndClearance ||
        FormulaWidth("!" + longer + "ﾝ") > squareSide - 2 * kBorderAndClearance - kOverlineEnd)
      break;
    shown = longer;
  }
  return shown;
}

// One square: its side and area labels NumText(side), NumText(side + 1),
// the length of its side, and the room from its area text's place to its
// right edge.
struct EntrySquare {
  int side;
  float length, areaRoom;
};

// One square's entry loop. Every pass draws the figure from the entry typed
// in the pass before; the right area takes one key press more before its
// side reads √4=2 (or √9=3), and the prompt is not asked again.
void AskSquareArea(const EntrySquare& square, const std::string& circled, const std::string& area,
                   const std::string& root, const std::string& prompt) {
  auto& label = NumberWork.NumText;
  const int side = square.side;
  AreaEntryDone = 0;
  AnswerField.AnswerText = "";
  while (AreaEntryDone != -1) {
    Erase(NumberWork.FigX[31], NumberWork.FigY[31], 1320, 1300);
    const std::string typed = AnswerField.AnswerText;
    const std::string shown = EntryShown(typed, square.length, square.areaRoom);
    label[side] = typed.empty() ? circled : "!" + shown + "ﾝ";
    label[side + 1] = shown;
    DrawThreeSquares();
    if (typed == area) {
      AreaEntryDone = -1;
      WaitAnyKey();
      label[side] = "!" + typed + "ﾝ=" + root;
      label[side + 1] = typed;
      DrawThreeSquares();
    } else {
      AreaEntryDone = 0;
    }
    if (AreaEntryDone != -1) {
      TextPen.MarkupText = prompt;
      BottomMenuInput();
    }
    AreaEntryDone = AnswerField.AnswerValue == -1 || AreaEntryDone == -1 ? -1 : 0;
  }
}

// A side's label under a dotted half-arc below the common bottom edge, from
// the shared corner to the square's lower-right corner at x.
void SideArc(float x, const std::string& label, float colour, float step, float bulge, float offsetX,
             float offsetY) {
  FramedBox.BoxTextOffsetX = offsetX;
  FramedBox.BoxTextOffsetY = offsetY;
  DottedArcOver(NumberWork.FigX[31], NumberWork.FigY[34], x, NumberWork.FigY[34], 1, bulge, step, colour, label,
                colour);
}

}  // namespace

void DrawThreeSquares() {
  auto& x = NumberWork.FigX;
  auto& y = NumberWork.FigY;
  const auto& label = NumberWork.NumText;

  StartFigurePanel(880, 100);
  x[31] = 792;
  x[32] = x[31] + 176;
  x[33] = x[32] + 132;
  x[34] = x[33] + 132;
  y[31] = 30;
  y[32] = y[31] + 132;
  y[33] = y[32] + 132;
  y[34] = y[33] + 176;

  // Largest first, each laid over the one before.
  FramedFormulaAt(x[31], y[31], 440, 440, 13, 3, 13, "");
  FramedFormulaAt(x[31], y[32], 308, 308, 13, 0, 15, "");
  FramedFormulaAt(x[31], y[33], 176, 176, 13, 7, 11, "");

  // The two smaller sides' labels stand above the common edge, inside their
  // squares: ①'s 70 above the foot of its arc and √5's 100 above it and 49
  // to the right, clear of ①'s right edge, the common edge and the arcs.
  SideArc(x[32], label[1], 0, 6, 1, 0, -70);
  SideArc(x[33], label[3], 5, 4, -50, 49, -100);
  SideArc(x[34], label[5], 3, 2, -80, 50, 10);

  TextAt(0, x[31] + 66, y[33] + 44, label[2]);
  TextAt(5, x[32] + 44, y[32] + 44, label[4]);
  TextAt(3, x[33] + 44, y[31] + 44, label[6]);
}

void IntegerPartTask() {
  StartPage(EraseWholeScreen, 44, 30);
  // The squares, the arcs and the rule box are drawn with it, and it is left for the screens after.
  FE_SETDRAWWIDTH(5);
  TextLine(0, L.LeftMargin, L.LineY, "課1 !5ﾝの整数部分をいいなさい。");
  WaitAnyKey();
  ShowRootBetweenUnknowns();
  WaitAnyKey();

  auto& label = NumberWork.NumText;
  label[1] = "①";
  label[2] = "";
  label[3] = "!5ﾝ";
  label[4] = "5";
  label[5] = "②";
  label[6] = "";
  DrawThreeSquares();
  // ①'s area stands 66 into it, ②'s 44 into its part right of the middle square.
  AskSquareArea({1, 176, 176 - 66}, "①", "4", "2", "①の面積を入力;-1で次へ");
  AskSquareArea({5, 440, 132 - 44}, "②", "9", "3", "②の面積を入力;-1で次へ");
  WaitAnyKey();

  // The row of ①<√5<②, down to the same bottom edge, taken from 8 higher:
  // the circles of ① and ② reach above their line.
  Erase(L.LeftMargin, L.LineY - 8, 528, 164);
  TextLine(3, L.LeftMargin + 132, L.LineY, "2<!5ﾝ<3");
  WaitAnyKey();
  TextLine(0, L.LeftMargin + 88, L.LineY + 70, "整数部分は ");
  RevealContinued(3, "2");
  WaitAnyKey();
  TextLine(7, L.LeftMargin, L.LineY + 70, "<さがし方>");
  L.BookmarkX = TextPen.PenX;
  L.BookmarkY = TextPen.PenY;
  WaitAnyKey();
  DrawRows({
      {FromMargin(44, 70), 0, "4<5<9", kKey},
      {FromMargin(44, 70), 0, "2^2<5<3^2 だから", kKey},
      {FromMargin(44, 70), 0, "!2^2ﾝ<!5ﾝ<!3^2ﾝ", kKey},
      {FromMargin(44, 70), 3, "2<!5ﾝ<3", kKey},
  });
  ApproximationBox(L.BookmarkX + 44, L.BookmarkY + 30, 11, 10, "2乗　差が１");
}
