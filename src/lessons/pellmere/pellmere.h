// Pellmere: the introduction to square roots. Squares on a grid, the meaning
// of a square root, (√a)² and √(a²), the order of roots, rational and
// irrational numbers, the basic problems of page 50 and approximate values.
#pragma once

#include "shell/main_menu.h"

void PellmereMainMenu();
// Runs Pellmere from its start-up to its end; returns the exit status.
int PellmereMain();

// The units, as the main menu enters them (RunUnit).
extern const UnitDefinition UnitIntroduction;
extern const UnitDefinition UnitMeaningOfRoots;
extern const UnitDefinition UnitSquareOfRoot;
extern const UnitDefinition UnitOrderOfRoots;
extern const UnitDefinition UnitRationalIrrational;
extern const UnitDefinition UnitBasicProblemsP50;
extern const UnitDefinition UnitRootApproximations;
