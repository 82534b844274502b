// Unit 2 of Pellmere, 平方根の意味: what a square root is, its two signs,
// the radical sign and ±, and the rules for writing it.
#pragma once

#include <array>
#include <string>

#include "lessons/pellmere/units1to3.h"

inline const std::string kMeaningOfRootsItems = "①P45Q　②問1　③√平方根　④√16　⑤まとめ　⑥終了";
inline constexpr int kMeaningOfRootsBound = 6;

// The goals screen, on an erased window, drawn once on each entry from the main menu.
void ShowMeaningGoals();

// ① P45Q: which numbers give 9 when squared, what a square root is, and
// three drills on the roots of squares. Leaves the pen width 5.
void SquareRootPractice();
// ② The answers to problem 1 of page 45.
void Problem1Answers();
// ③ Writing the two roots with the radical sign and ±, three drills, and
// the answers to problem 2 of page 46 in a right-hand column. Leaves the pen
// width 5, LabelColumn 680 and LeftMargin 761.
void RootNotationPractice();
// ④ The roots of 16 and 2, and the rules for the radical sign. Leaves the pen width 5.
void RootSignRules();
// ⑤ The summary of the unit. Leaves the pen width 5.
void MeaningOfRootsSummary();

namespace units1to3 {

// ---------------------------------------------------------------------------
// The squares that the practice drills of units 2 and 3 ask about. Each
// draws afresh: an example may repeat the one before.

// n from 1 to `most` in NumArr(1) and n² in NumArr(3), then NumbersToTexts.
void GenSquareOf(int most);
// The square of a whole number n from 1 to 15: NumText(1) n, NumText(3) n².
void GenWholeSquare();
// The square of a decimal 0.n, n from 1 to 9: NumText(11) the root 0.n,
// NumText(13) its square (0.01 to 0.09, then 0.16 to 0.81).
void GenDecimalSquare();
// The square of a fraction p/q from the numbers 1, 2, 3, 5, 7, p and q
// drawn as PickTwoFromTable draws them, again from the start whenever q
// comes out 1: NumArr(1) p, NumArr(2) q, NumArr(3) p², NumArr(4) q²,
// FractionTexts(1) p/q and FractionTexts(2) p²/q² as fractions.
void GenFractionSquare();
// Two different entries of a table of five: FigX(1 to 5) := the table; a
// position 1 to 4 is drawn into RandomPick, its entry goes to NumArr(first)
// and is taken out (the later entries move down one place, LoopIndex
// counting); another position 1 to 4 gives NumArr(second). The fifth entry
// is never the first pick.
void PickTwoFromTable(const std::array<float, 5>& table, int first, int second);

// One example of a drill on the two roots of a number, on its row: the label
// in colour 0, the number asked about in 3, and after a key the answer in 5,
// 50 right of it.
void RootPairRow(const DrillRow& row, const std::string& label, const std::string& question, const std::string& answer);

}  // namespace units1to3
