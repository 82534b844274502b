// Unit 2 of Lumrow: the distributive law and the product formulas.
#pragma once

#include <string>

// The item line of the unit's sub-menu.
extern const std::string kDistribFormulaMenuLine;

void ShowDistribFormulaGoals();

// The coefficient texts of an example from NumArr(1..20) and AuxArr(1..20):
// NumText(i) before a root or a letter (1 and 0 empty, -1 a bare "-"),
// NumText(20+i) the same after another term (with "+"; only the sign for
// 1 and -1), AuxText(i) plain (0 empty), AuxText(20+i) with "+" when positive.
void FormatCoefficients();

// The product-formula drills (item 6) and their generators.
void ProductFormulaDrills();
void GenDifferenceOfSquares();
void GenSquareOfRootSum();
void GenRootBinomialProduct();

// The drill on combined expressions (item 9).
void CombinedExpressionDrill();

// The worked textbook answers (items 7, 8 and 10).
void ShowDistribFormulaQuestion2Answers();
void ShowDistribFormulaQuestion3Answers();
void ShowDistribFormulaQuestion4Answers();
