// Quorrel unit 2, a√b: rewriting a root in its simplest form. The goals,
// the sub-menu and its screens; every screen returns to the sub-menu when it
// ends, and the sub-menu returns to the main menu on its last item.
#pragma once

#include <string>

// The sub-menu's item line, drawn as plain text.
inline const std::string kSimplifyFormItemLine = " ①～③a!b変形　④説　⑤問3　⑥分数　⑦問4　⑧終了";

// The goals screen (UnitSimplifyForm itself is declared in quorrel.h).
void ShowSimplifyFormGoals();

// Item 1, 例3①: √(a²b) = √(a²×b) = √(a²)×√b = a√b, a from 2 to 4, b one of
// 2, 3, 5, 6. NumArr(1..4) = a, b, a², a²b.
void GenSquareFactorExample();
void SquareFactorDrill();
// Item 2, 例3②: √(a²×b²×c) = ab√c for three different primes drawn by the
// table walk. NumArr(1..4) = a, b, c, ab; NumText(11), NumText(12) = a², b².
void GenTwoSquaresExample();
void TwoSquaresDrill();
// Item 3, 例3③: √N with N = a²b²c, its factor ladder as a hint and the
// answer ab√c; the last example worked out by prime factorisation.
// NumArr(1..5) = a, b, c, ab, N; NumText(11), NumText(12) = a², b².
void GenPrimeFactorExample();
void PrimeFactorDrill();

// Item 4: the three rules for the form a√b, and the pointer to 問3.
void ShowSimplifyFormRules();
// Item 5: the answers to 問3, √12 to √96, with the ladders of 72 and 96.
void ShowProblem3Answers();

// Item 6: 例4① (the root of a fraction), then 例4② and 例4③ (roots of
// decimals) on the same screen, and the pointer to 問4.
void FractionDecimalDrills();
// 例4①: √(a/b²) = √a/√(b²) = √a/b; NumArr(1..3) = a, b, b².
void GenFractionRootExample();
void FractionRootDrill();
// 例4②: √(a²/100) = a/10; NumArr(1, 2, 3, 5) = a, a/10, a²/100, a²,
// NumText(2), NumText(3) with their leading zero, NumText(4) = a/10 reduced.
void GenTenthSquareExample();
// 例4③: √0.0a or √0.000a = √a/m; NumArr(1, 2, 5) = a, m, m², NumText(3) the decimal.
void GenSmallDecimalExample();
void DecimalRootDrills();

// Item 7: the answers to 問4.
void ShowProblem4Answers();
