// Pellmere unit 4, 平方根の大小: the order of square roots. The signs of roots
// on a number line, a review of the order of integers, the comparison drill
// with two squares, the two drills of example 5, the summary and the answers
// of question 5 on page 47.
//
// UnitOrderOfRoots (pellmere.h) shows the goals and runs the sub-menu; the
// screens below are its items. Each draws from its own start values and
// returns with its page left on the screen, the item line beneath it.
#pragma once

#include <string>

// The item line and its bound ("④例5 ⑤" has a half-width blank, as printed).
inline const std::string kOrderOfRootsItems = "①課題１　②復習　③Q　④例5 ⑤まとめ　⑥問5　⑦終了";
inline constexpr int kOrderOfRootsBound = 7;

void ShowOrderGoals();

// ① √2 and the point as far from 0 on the other side; the signs of roots.
void SignsOfRootsTask();
// ② 1 < 2 and -1 > -2 on a number line.
void IntegerOrderReview();
// ③ √a against √b for neighbouring whole numbers, with the two squares.
void RootComparisonDrill();
// ④ example 5: a against √(a² ± 1), then -√a against -√b.
void OrderOfRootsExample();
// ⑤ the five facts of the unit; ⑥ the answers of question 5.
void OrderOfRootsSummary();
void OrderOfRootsAnswers();

// The draw of both drills of neighbouring roots: a from 2 to 21 and b = a ± 1
// (the coin in RandomPick), neither a perfect square, into AuxArr(1) and
// AuxArr(2). A square a is drawn again; a square b draws a and the coin again.
void GenNeighbourRoots();
// The draw of example 5's first drill: a from 2 to 10 into AuxArr(1), a² into
// AuxArr(3) and b = a² ± 1 (the coin in RandomPick) into AuxArr(2).
void GenIntegerAndRoot();
