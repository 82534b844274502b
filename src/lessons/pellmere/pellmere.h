// Pellmere: the introduction to square roots. Squares on a grid, the meaning
// of a square root, (√a)² and √(a²), the order of roots, rational and
// irrational numbers, the basic problems of page 50 and approximate values.
#pragma once

void PellmereMainMenu();
// Runs Pellmere from its start-up to its end; returns the exit status.
int PellmereMain();

// Unit entries. Each shows its goals (where it has them) and runs its
// sub-menu; it returns to the main menu when the last item is chosen.
void UnitIntroduction();
void UnitMeaningOfRoots();
void UnitSquareOfRoot();
void UnitOrderOfRoots();
void UnitRationalIrrational();
void UnitBasicProblemsP50();
void UnitRootApproximations();
