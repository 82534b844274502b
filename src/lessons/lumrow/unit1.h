// Unit 1 of Lumrow: adding and subtracting roots.
#pragma once

#include <string>

// The item line of the unit's sub-menu.
extern const std::string kAddSubMenuLine;

// The goals screen, drawn once on each entry from the main menu.
void ShowAddSubGoals();
// The drill on adding and subtracting two terms with the same root (item 3).
void AddSubRootsDrill();
// One example of that drill: a radicand that differs from the previous one
// and two signed coefficients, with their texts in NumberWork:
//   AuxArr(1) p, NumArr(1) a, NumArr(2) b, NumArr(3) a + b;
//   NumText(1) a before the root, NumText(2) b after another term,
//   NumText(3) a + b before the root, NumText(11) a and NumText(12) b in full
//   (b with its sign), TaskText(1) the root, TaskText(3) the root of the
//   answer (empty when a + b is 0).
void GenTwoRootTerms();
