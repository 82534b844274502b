// Lumrow: adding and subtracting roots, distribution and product formulas,
// values of expressions, and the textbook's basic and chapter problems.
#pragma once

void LumrowMainMenu();
// Runs Lumrow from its start-up to its end; returns the exit status.
int LumrowMain();

// Unit entries. Each shows its goals (where it has them) and runs its
// sub-menu; it returns to the main menu when the last item is chosen.
void UnitAddSub();
void UnitDistribFormula();
void UnitValueOfExpressions();
void UnitBasicProblemsP62();
void UnitUsingSquareRoots();
void UnitChapterProblemsA();
void UnitChapterProblemsB();
