// Quorrel: products and quotients of roots, the form a√b, approximate
// values, rationalising denominators and shortcuts for multiplying and
// dividing roots.
#pragma once

void QuorrelMainMenu();
// Runs Quorrel from its start-up to its end; returns the exit status.
int QuorrelMain();

// Unit entries. Each shows its goals and runs its sub-menu; it returns to
// the main menu when the last item is chosen.
void UnitProductsQuotients();
void UnitSimplifyForm();
void UnitApproximateCalculation();
void UnitRationalise();
void UnitMulDivTricks();
