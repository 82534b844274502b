// Quorrel unit 4, 分母の有理化 (textbook page 55): the goals, the sub-menu
// and its screens, and the steps that the screens of units 4 and 5 share.
// Every screen returns to the sub-menu with its picture left on the screen;
// the sub-menu returns to the main menu on its last item.
#pragma once

#include <string>

// The sub-menu's item line (plain text: "②" and "③" stand as they are).
inline const std::string kRationaliseItemLine = " ①②課1　③課2　④問７　⑤終了";
inline constexpr int kRationaliseBound = 5;

// The goals screen (UnitRationalise itself is declared in quorrel.h).
void ShowRationaliseGoals();

// Item 1, 課1①: b/√a = b√a/a for two different primes, then the working
// of the last example explained. GenWholeOverRoot draws a into NumArr(1)
// (2, 3, 5 or 7) and b into NumArr(2) (another prime up to 17) and sets
// TaskText(1) = √a.
void GenWholeOverRoot();
void WholeOverRootDrill();

// Item 2, 課1② to ④: three drills on one page, one row each.
// GenRootOverRoot (②): a (2, 3, 5 or 7) and b (another prime up to 13) in
// NumArr(1), NumArr(2), ab in NumArr(3); unit 5 draws 例9 and 課5 (1) with
// it too. GenScaledRootOverRoot (③ and ④):
// three different primes a (2, 3, 5), b and k in NumArr(1), NumArr(2),
// AuxArr(1), ab in NumArr(3), ak in AuxArr(2). Both set TaskText(1..3) =
// √a, √b, √(ab).
void GenRootOverRoot();
void GenScaledRootOverRoot();
void RootsOverRootsDrills();

// Item 3, 課2 (the screen is titled Q2): (1) kb/√(k²a) and (2) √b/√(ab) in
// two columns, each worked in six lines. GenScaledRadicand ((1)): b (2, 3,
// 5) and a (another of 2, 3, 5, 7) in AuxArr(2), AuxArr(1), k from 2 to 6 in
// AuxArr(3), then k², k²a, kb in AuxArr(4..6). GenProductRadicand ((2)):
// two different primes a, b of 2, 3, 5, 7 in AuxArr(1), AuxArr(2), then ab,
// b, ab², b² in AuxArr(4..7).
void GenScaledRadicand();
void GenProductRadicand();
void Q2Drills();

// Item 4: the worked answers to 問7, on two pages.
void ShowProblem7Answers();

// ---------------------------------------------------------------------------
// Steps shared by the screens of units 4 and 5.

// TaskText(i) = "!" + NumText(i) + "ﾝ", the root of NumArr(i), for i = from .. to.
void RootTexts(int from, int to);

// A column of a page: its text lines at x (LeftMargin), and 44 left of them
// the labels of its parts (LabelColumn), so that a part's label stands at
// the label column and its working at the margin.
void SetColumn(float x);
// The first line of a page or of a column: the column at x, LineY := 30.
void StartColumn(float x);
