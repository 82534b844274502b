// Lumrow unit 3, values of expressions: the goals, the sub-menu and its
// screens. Every screen returns to the sub-menu when it ends; the sub-menu
// returns to the main menu on its last item.
#pragma once

#include <string>

// The sub-menu's item line, drawn as plain text ("√" is the character itself).
inline const std::string kValueOfExpressionsItemLine =
    " ①復習1　②課題  ③分配√a+√b　④公式４√a+√b　⑤乗法公式a+√b　⑥問5　⑦問6　⑧やって　⑨終了";

// The goals screen (UnitValueOfExpressions itself is declared in lumrow.h).
void ShowValueOfExpressionsGoals();

// Item 1: x^2+xy and x(x+y) for x = -13, y = 3.
void ShowSubstitutionReview();
// Item 2: x^2-xy and x(x-y) for x = √3+2, y = √3-2.
void ShowRootSubstitutionTask();

// Items 3 and 4: x = √a+√b, y = √a-√b for two different primes a, b.
// GenPrimePair draws a (2, 3 or 5) and b (another of 2, 3, 5, 7) and builds
// the texts: AuxArr(1..4) = a, b, ab, 2b with their AuxText, TaskText(1..5)
// and RadicalTexts(1).
void GenPrimePair();
void PrimePairWorkedExample();   // x^2-xy as x(x-y)
void PrimePairFormulaExample();  // x^2-y^2 as (x+y)(x-y)

// Item 5: the drill over the four product formulas, for a letter t = -a ± √p.
// GenValueDrillExample draws one example: DrawnKind (1 to 4, not the
// PreviousRadicand it found, which it then overwrites), NumArr(1..4) = a, b,
// the coefficient of t and the constant term, FigX(1) = p, AuxArr(1..5),
// RootText = the letter, and the texts NumText(1..4), AuxText(1..5, 12),
// TaskText(1..2).
void GenValueDrillExample();
// One example on a fresh page: the question, then (each after a key) the
// factorised form, the substitution and the three worked lines.
void ShowValueDrillExample();
void DrawValueDrillExpression();
void DrawValueDrillFactorised();
void DrawValueDrillSubstitution();
void ValueOfExpressionsDrill();

// Items 6 to 8: the textbook's questions 5 and 6, and rationalising 1/(√3+√2).
void ShowValueOfExpressionsQuestion5Answers();
void ShowValueOfExpressionsQuestion6Answers();
void ShowValueOfExpressionsRationalising();
