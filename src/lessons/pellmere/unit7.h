// Pellmere unit 7, 平方根の近似値: the integer part and the first decimal of
// a square root. The unit entry (pellmere.h) shows the goals and runs the
// sub-menu; each screen below is one of its items, starts on an erased
// window and returns with its picture left standing under the item line.
#pragma once

#include <string>

// The item line shows "!" as √ and needs no closing mark: it is plain text.
inline const std::string kRootApproximationsItems =
    "①!5整数部分　②小数1位　③まとめ　④整数部分例　⑤練習　⑥<!x<　⑦!<x<!　⑧終了";
inline constexpr int kRootApproximationsBound = 8;

void ShowRootApproximationsGoals();

// ① 課1: the integer part of √5, with the areas of two squares typed in.
void IntegerPartTask();
// The three squares of 課1, sharing their lower-left corner (792, 470), not to scale.
// In:  NumText(1) and NumText(2), the side and area of the small square ①;
//      NumText(3) and NumText(4), those of the middle square (area 5);
//      NumText(5) and NumText(6), those of the large square ②.
//      Each label of ① and ② is drawn whole at its size where it fits its
//      room (①'s inside, ②'s arc, an area's part of its square from its
//      place on), smaller where it does not, down to half the size; past
//      that its end is cut and marked "…".
// Out: FigX(31..34) = 792, 968, 1100, 1232; FigY(31..34) = 30, 162, 294, 470;
//      FigurePanelX, FigurePanelY = 880, 100 (the panel it erases first,
//      528 x 880). PenX, PenY, InkColour, MarkupText, WorkText and the
//      FramedBox and FigureMarks fields it sets are left changed; the pen
//      width is the caller's.
void DrawThreeSquares();

// ② 課2: √5 to one decimal place, from a table of the squares of 2.1 … 2.9.
void FirstDecimalTask();
// ③ まとめ: searching by squares, and √2, √3, √6, √7 as endless decimals.
void ApproximationsSummary();
// ④ 例: the integer part of √20.
void IntegerPartExample();
// ⑤ 練習: a random √n (2 ≤ n ≤ 98, never a square) between two integers.
void IntegerPartPractice();
// One example's numbers: n into NumArr(3), its integer part a into NumArr(1),
// a + 1 into NumArr(2), and their texts into NumText(1..3). A drawn square n
// is shown as n + 1.
void GenIntegerPartNumbers();
// ⑥ 課3: the whole numbers x with 3 < √x < 4.
void RadicandRangeTask();
// ⑦ 課4: the whole numbers x with √10 < x < √50.
void IntegerBetweenRootsTask();

// ---------------------------------------------------------------------------
// The steps that the unit's screens share.

// √5 between the two integers still to be found: the row ①<√5<② at
// (LeftMargin + 132, LineY + 80), √5 in colour 3 and the rest in colour 0.
// The pen is kept.
void ShowRootBetweenUnknowns();
// A box of the unit, 308 x 60, centred on the text line whose top is y, its
// text in colour 13 (FramedFormulaCentred at the pen width in force).
void ApproximationBox(float x, float y, float border, float fill, const std::string& text);
