// Number and fraction helpers: fractions and their GCD, fraction sums with
// worked steps, √n as a√b, signs, divisors, prime factors and the
// short-division ladder. Inputs and results are fields of FractionWork,
// RootWork, PrimeFactorTable and TextPen.WorkText.
#pragma once

#include "shell/records.h"

float FnMod(float x, float y);  // x - y * INT(x / y)
void GcdLcm();
void ReduceFraction();
void AddFractions();
void SimplifyRoot();
void FlipSign();
void StripLeadingSign();
void StripLeadingPlus();
void ListDivisorPairs();
void FactorIntoPrimes();
void DrawLadderDivision();
