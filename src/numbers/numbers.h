// Number and fraction helpers: fractions and their GCD, fraction sums with
// worked steps, √n as a√b, signs, divisors, prime factors and the
// short-division ladder. Inputs and results are fields of FractionWork,
// RootWork, PrimeFactorTable and TextPen.WorkText.
#pragma once

#include <string>

#include "records/records.h"

float FnMod(float x, float y);  // x - y * INT(x / y)
void GcdLcm();
void ReduceFraction();
void AddFractions();
void SimplifyRoot();
// Whether n is a perfect square: SimplifyRoot leaves 1 under the root (for
// the whole numbers 1 to 40000 that it takes apart exactly). Leaves RootWork
// as SimplifyRoot leaves it.
bool IsPerfectSquare(float n);
void FlipSign();
void StripLeadingSign();
void StripLeadingPlus();
void ListDivisorPairs();
void FactorIntoPrimes();
void DrawLadderDivision();
// The front of the ladder: `number` factorised (FactorIntoPrimes) and its
// short-division ladder drawn with its first row at (x, y); with stepMode 1
// a key is awaited after each division and after each quotient. Leaves what
// the two routines leave.
void LadderAt(float number, float x, float y, float stepMode);

// Number texts of the lessons.
// The markup of the root of a text: "!" + radicand + "ﾝ" (√a for "a").
std::string Root(const std::string& radicand);
// The decimal text of a number without blanks: 3 "3", -0.5 "-.5", 13.69 "13.69".
std::string NumberText(float value);
// A coefficient written as a formula's first term, before a root or a
// letter: 1 as nothing, -1 as "-", any other value as its number text.
std::string FirstTermText(float coefficient);
// The same as a later term, always with its sign: 1 as "+", -1 as "-", a
// positive value with "+" before its text, any other value as its text.
std::string LaterTermText(float coefficient);
