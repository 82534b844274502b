// Unit 7, item ①, 課1: the integer part of √5. Three squares share a corner:
// the middle one has area 5 and side √5. The learner types the area of the
// small square ① and then of the large square ②; each entry is written into
// the figure, as the area and as the side √(entry), before it is judged.
// Only the exact text "4" (for ①) or "9" (for ②) is right, so 4.0, 04 and
// 8/2 are drawn as typed and asked again; -1, by its value, gives up on the
// square. Then 2²<5<3² gives 2<√5<3: the integer part is 2.
#include <limits>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "lessons/pellmere/figure_panel.h"
#include "lessons/pellmere/unit7.h"
#include "numbers/numbers.h"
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

// ---------------------------------------------------------------------------
// The typed labels, each fitted to the room it has.

// The typesetter's smallest characters (the raised small ones, a
// fraction's exponents) stand half as high as its digits: a label is made
// no smaller, so that it stays legible.
constexpr float kSmallestScale = 0.5f;
// A label line is 44 high, as the dotted arcs lay their labels out; a
// smaller label keeps the line's middle.
constexpr float kLabelLineHeight = 44;
// A label keeps 2 units clear of a square's border, 5 wide; the overline's
// round end reaches 1.5 past a root's advance, on either side of the centre
// once the label is centred.
constexpr float kBorderAndClearance = 5 + 2;
constexpr float kOverlineEnds = 3;

// A label as it is drawn: its text, its size (1 is the typesetter's own)
// and its width at that size.
struct FittedLabel {
  std::string text;
  float scale = 1;
  float width = 0;
};

std::string Joined(const std::vector<std::string>& chars) {
  std::string out;
  for (const std::string& ch : chars) out += ch;
  return out;
}

// The whole label at the typesetter's size where it fits `room` units
// across, else the whole label as large as fits, down to the smallest
// size; past that, at the smallest size, as much of its start as fits with
// "…" after it (inside the root, when the label ends by closing one), so
// that a cut reads as a cut and never as another number.
FittedLabel FitLabel(const std::string& text, float room) {
  const float width = FormulaWidth(text);
  if (width <= room) return {text, 1, width};
  if (width * kSmallestScale <= room) return {text, room / width, room};
  const std::string close = text.ends_with("ﾝ") ? "ﾝ" : "";
  std::vector<std::string> chars = SplitChars(text.substr(0, text.size() - close.size()));
  FittedLabel cut{text, kSmallestScale, width * kSmallestScale};
  while (chars.size() > 1 && cut.width > room) {
    chars.pop_back();
    cut.text = Joined(chars) + "…" + close;
    cut.width = FormulaWidth(cut.text) * kSmallestScale;
  }
  return cut;
}

// A fitted label from x on the label line whose top is y, its middle kept:
// the typesetter's own drawing of it, made smaller about its top-left corner.
void DrawFittedLabel(const FittedLabel& label, float x, float y, float colour) {
  const float top = y + kLabelLineHeight * (1 - label.scale) / 2;
  const ScaledDrawing smaller(x, top, label.scale);
  TextAt(colour, x, top, label.text);
}

// A square's area label from (x, y), fitted to the room up to `right`.
void AreaLabel(float colour, float x, float y, float right, const std::string& text) {
  DrawFittedLabel(FitLabel(text, right - kBorderAndClearance - x), x, y, colour);
}

// A side's label under a dotted half-arc below the common bottom edge, from
// the shared corner to the square's lower-right corner at x, fitted to
// `room` units across. One that fits is the arc's own label; a smaller or
// cut one stands where the arc would centre it, below the arc's middle.
void SideArc(float x, const std::string& label, float colour, float step, float bulge, float offsetX,
             float offsetY, float room) {
  const FittedLabel fitted = FitLabel(label, room);
  const bool asItIs = fitted.scale >= 1 && fitted.text == label;
  FramedBox.BoxTextOffsetX = offsetX;
  FramedBox.BoxTextOffsetY = offsetY;
  DottedArcOver(NumberWork.FigX[31], NumberWork.FigY[34], x, NumberWork.FigY[34], 1, bulge, step, colour,
                asItIs ? label : "", colour);
  if (asItIs) return;
  // The arc leaves its middle point in SegStartX, SegStartY.
  const float centreX = FigureMarks.SegStartX + offsetX;
  DrawFittedLabel(fitted, centreX - fitted.width / 2, FigureMarks.SegStartY + offsetY, colour);
}

// One square's entry loop. Every pass draws the figure from the entry typed
// in the pass before, whole (the figure fits it to its room); the right
// area takes one key press more before its side reads √4=2 (or √9=3), and
// the prompt is not asked again.
void AskSquareArea(int side, const std::string& circled, const std::string& area, const std::string& root,
                   const std::string& prompt) {
  auto& label = NumberWork.NumText;
  AreaEntryDone = 0;
  AnswerField.AnswerText = "";
  while (AreaEntryDone != -1) {
    EraseFrom(NumberWork.FigX[31], NumberWork.FigY[31]);
    const std::string typed = AnswerField.AnswerText;
    label[side] = typed.empty() ? circled : Root(typed);
    label[side + 1] = typed;
    DrawThreeSquares();
    if (typed == area) {
      AreaEntryDone = -1;
      WaitAnyKey();
      label[side] = Root(typed) + "=" + root;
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
  // ①'s has the square's inside for its room, ②'s the width of its arc,
  // below which nothing else stands; √5 never changes.
  const float inside = x[32] - x[31] - 2 * kBorderAndClearance - kOverlineEnds;
  const float underArc = x[34] - x[31] - 2 * kBorderAndClearance - kOverlineEnds;
  SideArc(x[32], label[1], 0, 6, 1, 0, -70, inside);
  SideArc(x[33], label[3], 5, 4, -50, 49, -100, std::numeric_limits<float>::infinity());
  SideArc(x[34], label[5], 3, 2, -80, 50, 10, underArc);

  // Each area from its place to its square's right edge.
  AreaLabel(0, x[31] + 66, y[33] + 44, x[32], label[2]);
  TextAt(5, x[32] + 44, y[32] + 44, label[4]);
  AreaLabel(3, x[33] + 44, y[31] + 44, x[34], label[6]);
}

void IntegerPartTask() {
  StartPage(EraseWholeScreen, 44, 30);
  // The squares and the arcs are drawn with it, and it is left for the screens after.
  FE_SETDRAWWIDTH(5);
  AtMargin(0, 0, "課1 !5ﾝの整数部分をいいなさい。");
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
  AskSquareArea(1, "①", "4", "2", "①の面積を入力;-1で次へ");
  AskSquareArea(5, "②", "9", "3", "②の面積を入力;-1で次へ");
  WaitAnyKey();

  // The row of ①<√5<②, down to the same bottom edge, taken from 8 higher:
  // the circles of ① and ② reach above their line.
  Erase(L.LeftMargin, L.LineY - 8, 528, 164);
  AtMargin(132, 0, 3, "2<!5ﾝ<3");
  RevealAtMargin(88, 70, 0, "整数部分は ");
  RevealContinued(3, "2");
  RevealAtMargin(70, 7, "<さがし方>");
  L.BookmarkX = TextPen.PenX;
  L.BookmarkY = TextPen.PenY;
  WaitAnyKey();
  DrawRows({
      {FromMargin(44, 70), 0, "4<5<9", kKey},
      {FromMargin(44, 70), 0, "2^2<5<3^2 だから", kKey},
      {FromMargin(44, 70), 0, "!2^2ﾝ<!5ﾝ<!3^2ﾝ", kKey},
      {FromMargin(44, 70), 3, "2<!5ﾝ<3", kKey},
  });
  // The rule's border 3 wide, as 課2's, for 2 units of fill round its text;
  // the width of the squares and arcs is left for the screens after.
  const DrawWidthFor ruleBorder(3);
  ApproximationBox(L.BookmarkX + 44, L.BookmarkY + 30, 11, 10, "2乗　差が１");
}
