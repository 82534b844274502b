// Unit 3 of Pellmere, (√a)² and √(a²): which square roots can be written
// without the radical sign, and what squaring a square root gives.
#pragma once

#include <string>

#include "lessons/pellmere/units1to3.h"

inline const std::string kSquareOfRootItems = "①例３　②問３　③例４,問４　④終了";
inline constexpr int kSquareOfRootBound = 4;

// The goals screen, on an erased window, drawn once on each entry from the main menu.
void ShowSquareOfRootGoals();

// ① Example 3 (the roots of 25 with the radical sign), its question, and
// five drills on writing roots of squares without it. Leaves the pen width 5.
void ShowSquareOfRootExample3();
// ② The answers to problem 3 of page 46.
void ShowSquareOfRootProblem3();
// ③ The task on the squares of roots, the review drill, example 4 with its
// drills on (√n)² and (-√n)², the rule and the answers to problem 4. Leaves
// the pen width 5.
void ShowSquareOfRootExample4();

// n from 2 to 96 that is not a square, drawn again until SimplifyRoot finds
// no square factor of n that leaves 1: NumArr(1) n, NumText(1) its text
// (NumbersToTexts has refreshed every text), TaskText(1) "!n ﾝ", RootWork as
// SimplifyRoot left it for n.
void GenNonSquareRoot();

namespace units1to3 {

// One example of a drill that works a root out without the radical sign, on
// its row: the label in colour 3, the question + "=" in 0 60 right of it,
// and after a key the answer in 5. A `middle` step, when there is one, comes
// between them after a key of its own, in 3 with its "=".
void WithoutRadicalRow(const DrillRow& row, const std::string& label, const std::string& question,
                       const std::string& middle, const std::string& answer);

}  // namespace units1to3
