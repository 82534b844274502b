// Quorrel: products and quotients of roots, the form a√b, approximate
// values, rationalising denominators and shortcuts for multiplying and
// dividing roots.
#pragma once

#include "shell/main_menu.h"

void QuorrelMainMenu();
// Runs Quorrel from its start-up to its end; returns the exit status.
int QuorrelMain();

// The units, as the main menu enters them (RunUnit).
extern const UnitDefinition UnitProductsQuotients;
extern const UnitDefinition UnitSimplifyForm;
extern const UnitDefinition UnitApproximateCalculation;
extern const UnitDefinition UnitRationalise;
extern const UnitDefinition UnitMulDivTricks;
