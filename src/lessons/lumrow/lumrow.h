// Lumrow: adding and subtracting roots, distribution and product formulas,
// values of expressions, and the textbook's basic and chapter problems.
#pragma once

#include "shell/main_menu.h"

void LumrowMainMenu();
// Runs Lumrow from its start-up to its end; returns the exit status.
int LumrowMain();

// The units, as the main menu enters them (RunUnit).
extern const UnitDefinition UnitAddSub;
extern const UnitDefinition UnitDistribFormula;
extern const UnitDefinition UnitValueOfExpressions;
extern const UnitDefinition UnitBasicProblemsP62;
extern const UnitDefinition UnitUsingSquareRoots;
extern const UnitDefinition UnitChapterProblemsA;
extern const UnitDefinition UnitChapterProblemsB;
