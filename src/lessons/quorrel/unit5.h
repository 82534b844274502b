// Quorrel unit 5, 乗除工夫 (textbook page 56): shortcuts for multiplying and
// dividing roots. The goals, the sub-menu and its screens; every screen
// returns to the sub-menu with its picture left on the screen, and the
// sub-menu returns to the main menu on its last item.
#pragma once

#include <string>

// The sub-menu's item line (plain text: "a^2" shows its "^").
inline const std::string kMulDivTricksItemLine =
    " ①例７a√b　②例８a^2　③問８　④例９a√b　⑤例説明　⑥問９　⑦まとめ　⑧終了";
inline constexpr int kMulDivTricksBound = 8;

// The goals screen (UnitMulDivTricks itself is declared in quorrel.h).
void ShowMulDivTricksGoals();

// Item 1, 例7: -3√2×5√3 and √12×√20, fixed, with the rules ① and ②.
void ShowExample7();

// Item 2, 例8: √(ab)×√(ac) = a√(bc). GenCommonFactorProduct draws b and c
// (two of 3, 5, 7) and a (one of 2, 4, 8, 11 and the third of 3, 5, 7) into
// NumArr(2), NumArr(3), NumArr(1), then ab, ac, bc into NumArr(4..6), and
// sets TaskText(4), TaskText(5) = √(ab), √(ac).
void GenCommonFactorProduct();
void Example8Drill();

// Item 3: the worked answers to 問8 on two pages. Item 6: those to 問9.
void ShowProblem8Answers();
void ShowProblem9Answers();

// Item 4: the drills 例9 √b÷√a, 課5 (1) √b÷(-√a) and 課5 (2) √b÷√(k²a).
// 例9 and 課5 (1) draw their numbers as 課1② does (GenRootOverRoot,
// unit4.h). GenScaledRootQuotient (課5 (2)): three different primes a (2,
// 3), k and b in NumArr(1), AuxArr(1), NumArr(2), then ab in NumArr(3), k²a
// in AuxArr(2), ka in NumArr(4); TaskText(1..4) = √a, √b, √(ab), √(k²a).
void GenScaledRootQuotient();
void DivisionByRootDrills();

// Item 5: 例9 explained, √18÷(-√7) and 7√3÷√15, fixed.
void ShowExample9Explained();

// Item 7: the summary of the unit, on one page without key waits.
void ShowMulDivSummary();
